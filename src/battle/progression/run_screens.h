#pragma once

#include "base/delegate.h"
#include "base/seam.h"

namespace kestrow {

/// What a run's books and buffs tell the in-battle screen. Every call must be harmless while that screen is closed.
class RunHud {
 public:
  virtual ~RunHud() = default;

  virtual void ShowSkillTakeEffect(int skillId) = 0;
  virtual void ReInitBattleGoldViewAndDiamond(int gold, int diamonds) = 0;
  /// Leaving the app no longer pauses a battle.
  virtual void SetCanPauseFalse() = 0;
  virtual void HideHud() = 0;
};

/// The windows that a run opens.
class RunWindows {
 public:
  virtual ~RunWindows() = default;

  /// Raises `EVENT_GAME_BEGIN_GUIDE_FINISH` when the talk has run through.
  virtual void ShowOpeningTalk(int groupId) = 0;
  virtual void ShowSkillSelect() = 0;
  /// What the skipped steps added; raises `EVENT_JUMP_STAGE_FINISH` once the skills owed for them are picked.
  virtual void ShowJumpStageReward() = 0;
  virtual void ShowSettlement(Action onShown) = 0;
  /// The settlement of an event battle, which credits the points.
  virtual void ShowActivitySettlement(int points, Action onShown) = 0;
};

}  // namespace kestrow

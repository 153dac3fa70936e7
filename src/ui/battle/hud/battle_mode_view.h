#pragma once

#include <deque>

#include "battle/session/actors/hurt_types.h"
#include "battle/session/game_play_mode.h"
#include "engine/anim/clip_player.h"
#include "ui/battle/gauges/battle_fly_view.h"
#include "ui/battle/hud/panels/hud_panel.h"
#include "ui/battle/hud/panels/skill_panel.h"

namespace kestrow {

/// What an event mode adds to the battle screen: the points, the countdown, and a banner for each skill that is dropped
/// from the air. When the countdown is over it slows the battle down and ends the run.
class BattleModeView : public HudPanel {
 public:
  /// Stays hidden in a mode that is no event.
  void Show(GamePlayMode mode, int chapterId);

  int Point() const { return mPoint; }

 private:
  EventTable Handlers() override;
  void OnEnemyKilled(EnemyType type, float score);
  void OnEnemyRunAway(Ref<Node>, int id, EnemyType type);
  void UpdatePoint(int change, int iconCount);

  void OnGamePlayCountDownStart(std::optional<int> seconds);
  void OnGamePlayCountDownTime(int seconds);
  void OnGamePlayCountDownFinish();
  void UpdateCountdownTime(int seconds);
  void ShowCountdown321(int seconds);

  void OnGetSkill(int skillId);
  Routine PlayGetSkill();

  Widget<BattleActivityPointView> PointView{this, "PointView"};
  Widget<Node> CountdownRoot{this, "CountdownRoot"};
  Widget<Text> CountdownTimeText{this, "CountdownTimeText"};
  Widget<ClipPlayer> Countdown321Root{this, "Countdown321Root"};
  Widget<Text> Countdown321Text{this, "Countdown321Text"};
  Widget<Node> CountdownFinishText{this, "CountdownFinishText"};
  Widget<SkillBanner> GetSkillRoot{this, "GetSkillRoot"};

  int mPoint = 0;
  bool mIsFinish = false;
  std::deque<int> mGetSkillIds;
};

}  // namespace kestrow

#pragma once

#include "core/windows/ui_window.h"
#include "engine/anim/tween.h"

namespace kestrow {

struct BattleReviveBhvr;

/// Offers a revive for a video and counts down from 5; when the count runs out, the run ends. The count stands still
/// while the video plays. Raises `EVENT_REVIVE_SUCCESS`.
class BattleReviveWin : public Window<BattleReviveBhvr> {
 public:
  std::string UIPath() const override { return "Builds/fuhuo/fuhuo"; }
  /// Closes an open offer without a revive or a run end of its own: the run has ended otherwise.
  void Withdraw();

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  Routine Continue();
  void StartTimeCount();
  Routine CountDown();
  void PauseCountTime();
  void OnClickReviveButton();
  void Revive();
  void CloseWin();

  /// The seconds that are still to be shown.
  int time = 0;
  Tween mFill;
};

}  // namespace kestrow

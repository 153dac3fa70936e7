#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct LevelUpBhvr;

/// Announces a new level with its rewards, which were granted with the exp, and offers to multiply them for a video.
class LevelUpWin : public Window<LevelUpBhvr> {
 public:
  std::string UIPath() const override { return "Builds/lvlup/lvlup"; }

  /// `onTaken` runs as the window closes. For equal levels nothing happens at all.
  void ShowByPrevLevel(int prevLevel, int nextLevel, Action onTaken = {});

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;
  void OnClickGet();

  int mPrevLevel = 0;
  int mNextLevel = 0;
  Action mGetCallAction;
};

}  // namespace kestrow

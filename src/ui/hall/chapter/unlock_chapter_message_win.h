#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct UnlockChapterMessageBhvr;

/// Lists what a newly unlocked chapter brings.
class UnlockChapterMessageWin : public Window<UnlockChapterMessageBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/Messagenewreward"; }

  /// `onHidden` runs when the window has closed.
  void UnLockChapter(int chapterId, Action onHidden = {});

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  int mUnlockId = 0;
  Action mReturncb;
};

}  // namespace kestrow

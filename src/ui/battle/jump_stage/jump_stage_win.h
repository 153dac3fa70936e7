#pragma once

#include "base/delegate.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct JumpStageBhvr;

/// The offer, before a chapter battle, to start at the chapter's furthest skip point reached. Free the first time,
/// a video afterwards. Its action gets the step to start at, exactly once: 1 when it is closed, the skip point's step
/// once a skip is paid. When another battle begins first, as an event's can from a window over the offer, the offer
/// goes without an answer and gives back the energy that the chapter battle took.
class JumpStageWin : public Window<JumpStageBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tiaoguan/enter"; }

  void ShowWin(int chapterId, Delegate<void(int)> cb);

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;

  void OnClickJump();
  void OnClickClose();
  void Answer(int step);
  void Withdraw();

  int mChapterId = 0;
  Delegate<void(int)> mCb;
  bool mIsAnswered = false;
};

}  // namespace kestrow

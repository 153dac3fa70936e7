#pragma once

#include "core/time/timer.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct SignNewBhvr;

/// The seven-day sign-in: the round's seven cells, the signs so far, and a video button for the double sign or, once
/// signed single, for the extra. Closing it before signing is the single sign.
class SignNewWin : public Window<SignNewBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sign/signNew"; }
  /// The hall's queue of pop-ups opens it so.
  void ShowByPop() { Show(); }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;

  void RefreshUI();
  void SetSignButton();
  void ShowCloseAni();
  void CheckTDInfo();
  Vec3 GetItemPosition();

  void OnClickCloseButton();
  void OnClickSignButton();

  Timer mCloseTimer;
};

}  // namespace kestrow

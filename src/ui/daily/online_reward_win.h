#pragma once

#include "core/time/timer.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct OnlineRewardBhvr;

/// Today's time online, the date, and the five rewards for time online, each claimed at ×1, at ×2 by video, or once
/// more by video after the ×1.
class OnlineRewardWin : public Window<OnlineRewardBhvr> {
 public:
  std::string UIPath() const override { return "Builds/biji/biji"; }

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void RefreshUI();
  void ShowOnlineTime();
  void CheckTDInfo();
  void OnClickCloseButton();
  /// Some row offers a claim.
  bool IsAnyRowClaimable() const;

  Timer mTimer;
};

}  // namespace kestrow

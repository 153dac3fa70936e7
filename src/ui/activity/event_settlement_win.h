#pragma once

#include "base/delegate.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct ActivitySettlementBhvr;
enum class ActivityType;

/// The end of an event battle: the points counted up and credited, a video that doubles them once in the festival,
/// and the run's skills. Closing it returns to the hall.
class ActivitySettlementWin : public Window<ActivitySettlementBhvr> {
 public:
  std::string UIPath() const override { return "Builds/jiesuan/eventjiesuan"; }

  /// `onShown` tears the battle down once the window shows; with it, the window returns to the hall when it closes.
  void ShowByPoint(int point, Action onShown = {});

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void OnClickDouble();
  void OnClickClose();

  int mPoint = 0;
  ActivityType mActivityType{};
  bool mIsDoubled = false;
  /// Shown by the end of a battle, which it leaves for the hall.
  bool mIsEndOfRun = false;
};

}  // namespace kestrow

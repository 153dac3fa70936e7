#pragma once

#include <functional>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct KissBossShowBhvr;

/// After a won boss, or a free challenge: what the idle stage paid an hour before and pays now, and the boss rewards.
/// Those were granted as the challenge began, and the window shows those very items. Closing flies the gear to the
/// equipment tab, then offers the new gear to compare, then runs the continuation.
class KissBossShowWin : public Window<KissBossShowBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/boss"; }

  /// `ShowType` 0 after a boss, 1 after a free challenge.
  void kissBossShow(int ShowType, std::function<void()> ac);
  /// What the last challenge granted as it began.
  static std::vector<BaseItem>& Granted();

  int CheckNum = 0;
  std::vector<BaseItem> Rewards;

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickCloseButton();

  std::function<void()> action;
};

}  // namespace kestrow

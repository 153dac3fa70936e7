#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

struct QuicklyRewardBhvr;

/// Shows a quick reward and pays it: the receive button and the close button both take it, once a showing, and count
/// it among the day's six.
class QuicklyRewardWin : public Window<QuicklyRewardBhvr>, public IdleClaimWindow {
 public:
  std::string UIPath() const override { return "Builds/fangzhi/kuaisushouyi"; }

  void ShowByRewards(std::vector<BaseItem> items, Action get = {});

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnHide() override;

  void DiamondText();
  void GetRecieveButton();
  void GetDoubleButton();
  /// Counts the reward and grants it `times` over; false when this showing has claimed already.
  bool Take(int times, size_t equipmentPlaces);

  std::vector<BaseItem> mItems;
  Action mGetAction;
  bool mIsClaimed = false;
};

}  // namespace kestrow

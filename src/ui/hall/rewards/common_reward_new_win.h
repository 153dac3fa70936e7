#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct CommonRewardNewBhvr;

/// Reveals rewards that have been granted already, one large card after another.
class CommonRewardNewWin : public Window<CommonRewardNewBhvr> {
 public:
  std::string UIPath() const override { return "Builds/commonreward/gongxihuode1"; }

  /// `closeAction` runs exactly once: when the pop-up has closed, however that came about, or before another action
  /// takes its place. With no items nothing opens and it runs at once.
  void ShowByReward(std::vector<BaseItem> items, Action closeAction = {});

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnBeginPlayHideAni() override { mIsClosing = true; }
  void OnCloseAniComplete() override;

  void ShowByIndex();
  void ShowQualityText(int equipId);
  void RemoveItem();
  void OnClickGetButton();

  std::vector<BaseItem> mItems;
  /// Of the card on show.
  size_t mIndex = 0;
  Action mCloseAction;
  bool mIsClosing = false;
};

}  // namespace kestrow

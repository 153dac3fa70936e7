#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"

namespace kestrow {

struct CommonRewardBhvr;

/// Lists rewards that have been granted already. Its Get button runs `get` and flies each reward to its counter.
class CommonRewardWin : public Window<CommonRewardBhvr> {
 public:
  std::string UIPath() const override { return "Builds/commonreward/gongxihuode"; }

  void ShowByReward(std::vector<BaseItem> items, Action get = {});

 private:
  void OnSetBehavior() override;
  void OnClickGetButton();

  std::vector<BaseItem> mItems;
  Action mGetAction;
};

}  // namespace kestrow

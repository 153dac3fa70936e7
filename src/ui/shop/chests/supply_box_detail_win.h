#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {

struct SupplyBoxDetailBhvr;

/// What a chest may give: its gear, the plainest first.
class SupplyBoxDetailWin : public Window<SupplyBoxDetailBhvr> {
 public:
  std::string UIPath() const override { return "Builds/videoshop/videoshopdetail 1"; }

  void ShowByType(ChestBoxType kind);
  std::vector<BaseItem> GetRewards() const;

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  ChestBoxType mType = ChestBoxType::Invalid;
};

}  // namespace kestrow

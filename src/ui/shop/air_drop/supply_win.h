#pragma once

#include <vector>

#include "core/windows/ui_window.h"
#include "data/items/base_item.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {

struct SupplyBhvr;

/// The icon of an air drop of that kind.
std::string_view SupplyIcon(ChestBoxType kind);

/// An air drop's contents, rolled already: an orange chest taken free, or a red one taken by video. It can be closed
/// only after 2 s; a drop that is closed untaken waits for the next press.
class SupplyWin : public Window<SupplyBhvr> {
 public:
  std::string UIPath() const override { return "Builds/Hall/kongtouchest"; }

  void ShowByEnter();

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void OnClickFreeButton() { BuySupplyComplete(); }
  void OnClickWatchButton();
  void BuySupplyComplete();
  static void AddSupplyItemList(const std::vector<BaseItem>& rewards);
  void OnClickClose();

  ChestBoxType curType = ChestBoxType::Invalid;
  bool _isCanHide = false;
  std::vector<BaseItem> _baseItems;
};

}  // namespace kestrow

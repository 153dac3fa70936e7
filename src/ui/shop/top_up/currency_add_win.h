#pragma once

#include "core/windows/ui_window.h"
#include "data/items/item_type.h"

namespace kestrow {

struct CurrencyAddBhvr;

/// The shop's gold or diamond section on its own, over whatever is open, with a close button.
class CurrencyAddWin : public Window<CurrencyAddBhvr> {
 public:
  std::string UIPath() const override { return "Builds/shop/currencyView"; }

  void ShowAddGold();
  void ShowAddDiamond();

 private:
  void OnSetBehavior() override;
  void OnShow() override;

  ItemType mType = ItemType::Gold;
};

}  // namespace kestrow

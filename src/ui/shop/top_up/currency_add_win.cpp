/*
 * Shows either the gold or the diamond section by itself. The type is stored before `Show`,
 * because `OnShow` switches the sections by it; a plain `Show` repeats the last type, gold at
 * first.
 */
#include "ui/shop/top_up/currency_add_win.h"

#include "engine/ui/widgets.h"
#include "ui/shop/top_up/shop_currency_sections.h"

namespace kestrow {

struct CurrencyAddBhvr : UIBehavior {
  // The member carries its type's name, so the type needs the `kestrow::` prefix.
  Widget<kestrow::ShopGoldView> ShopGoldView{this, "ShopGoldView"};
  Widget<kestrow::ShopDiamondView> ShopDiamondView{this, "ShopDiamondView"};
};

KESTROW_COMPONENT(CurrencyAddBhvr);
KESTROW_WINDOW(CurrencyAddWin, CurrencyAdd);

void CurrencyAddWin::OnSetBehavior() {
  mUIRes()->ShopGoldView->ShowCloseBtn();
  mUIRes()->ShopDiamondView->ShowCloseBtn();
}

void CurrencyAddWin::ShowAddGold() {
  mType = ItemType::Gold;
  Show();
}

void CurrencyAddWin::ShowAddDiamond() {
  mType = ItemType::Diamond;
  Show();
}

void CurrencyAddWin::OnShow() {
  Window::OnShow();
  mUIRes()->ShopGoldView.SetActive(mType == ItemType::Gold);
  mUIRes()->ShopDiamondView.SetActive(mType == ItemType::Diamond);
}

}  // namespace kestrow

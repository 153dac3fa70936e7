/*
 * Fills the diamond section by giving each pack view the next place number, from which the view
 * finds its `CfgGems` row and draws it.
 */
#include "ui/shop/top_up/shop_currency_sections.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/player_shop_currency_proxy.h"

namespace kestrow {

/// One diamond pack, bound to the `CfgGems` row at its place in the section.
class DiamondItemView : public View {
 public:
  void ShowByIndex(int index) {
    mIndex = index;
    mId = PlayerShopCurrencyProxy::GetGemsIdByIndex(mIndex);
    const GemsData* row = Tables().CfgGems.Find(mId);
    // A place without a row hides its view: with 6 views and 4 rows, the last two disappear. A
    // later call that finds a row shows the view again.
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    TitleText->SetText(LanguageUtil::GetLanguage(row->itemName));
    UITools::FillIcon(row->itemIcon, ItemImage.Get());
    NumText->SetText(Format(LanguageUtil::GetLanguage("SignRewardCount_01"), row->gems));
  }

 private:
  int mIndex = 0;
  int mId = 0;
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> ItemImage{this, "ItemImage"};
  Widget<Text> NumText{this, "NumText"};
};

void ShopDiamondView::RefreshView() {
  TitleText->SetText(LanguageUtil::GetLanguage("ShopTitle_03"));
  int index = 0;
  // Hidden views are included; otherwise one hidden for want of a row could never return.
  for (const Ref<DiamondItemView>& row : GetNode()->GetComponentsInChildren<DiamondItemView>(Search::InactiveToo)) {
    row->ShowByIndex(index++);
  }
}

KESTROW_COMPONENT(DiamondItemView);
KESTROW_COMPONENT(ShopDiamondView);

}  // namespace kestrow

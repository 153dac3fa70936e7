/*
 * Draws the gold packs and hands purchases to the shop proxy. `ShopGoldView` numbers the pack
 * views in order, and each view turns its place into a `CfgCoins` row, whose cost decides between
 * a diamond price and a video button. Redraws come by two ways: the section renumbers and redraws
 * all its packs on the mini stage event, while an enabled pack redraws itself on the stage and
 * gold events.
 */
#include "ui/shop/top_up/shop_currency_sections.h"

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_shop_currency_proxy.h"

namespace kestrow {

/// One gold pack, bound to the `CfgCoins` row at its place in the section.
class GoldItemView : public View {
 public:
  void ShowByIndex(int index) {
    mIndex = index;
    SetView();
  }

 private:
  // One table serves both registering and unregistering, so the two cannot drift apart.
  EventTable Handlers() {
    return {{EventName::EVENT_STAGE_CHANGE, {this, &GoldItemView::SetView}},
            {EventName::EVENT_REFRESH_GOLD_VIEW, {this, &GoldItemView::SetView}}};
  }
  void OnEnable() override {
    BuyButton->OnClick.Add(this, &GoldItemView::OnClickButton);
    FreeButton->OnClick.Add(this, &GoldItemView::OnClickFreeButton);
    ItemButton->OnClick.Add(this, &GoldItemView::OnClickItemButton);
    FreeGrayButton->OnClick.Add(this, [] { UITools::ShowToastByKey("FreeDiamindLimit"); });
    Events().Register(Handlers());
  }
  void OnDisable() override {
    // Handlers are added at each enabling; without this, a pack enabled twice would buy twice at
    // one tap.
    for (const auto* button : {&BuyButton, &FreeButton, &ItemButton, &FreeGrayButton}) (*button)->OnClick.Clear();
    Events().Unregister(Handlers());
  }

  void SetView() {
    PlayerShopCurrencyProxy& shop = *DB().PlayerShopCurrencyProxy;
    mId = PlayerShopCurrencyProxy::GetCoinsIdByIndex(mIndex);
    const CoinsData* row = Tables().CfgCoins.Find(mId);
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    // The cost marks the free pack, not its place in the section.
    mIsFree = row->cost == 0;
    TitleText->SetText(LanguageUtil::GetLanguage(row->itemName));
    UITools::FillIcon(row->itemIcon, ItemImage.Get());
    NumText->SetText(
        Format(LanguageUtil::GetLanguage("SignRewardCount_01"), FormatGrouped(shop.GetGoldNumBySecond(row->times))));
    // Exactly one of the three buttons shows. A pack with a cost gets the buy button; one costing
    // 0 gets the free button while videos are left, then the grey one.
    const bool canFree = shop.CheckCanBuyFreeGold(mIndex);
    BuyButton.SetActive(!mIsFree);
    FreeButton.SetActive(mIsFree && canFree);
    FreeGrayButton.SetActive(mIsFree && !canFree);
    // A free pack leaves the price text alone, as the button holding it is hidden.
    if (!mIsFree) PriceText->SetText(Format(LanguageUtil::GetLanguage("SignRewardCount_01"), FormatGrouped(row->cost)));
    // Like the shop's other video buttons: the video pays for it, and this many are left today.
    const std::string left = LanguageUtil::GetLanguage("ShopFree") + " " +
                             Format("({0}/{1})", shop.GetDailyGoldLeftBuyNum(), AppConst::MaxDailyFreeGoldNum);
    FreeTimeText->SetText(left);
    FreeTimeOnGrayBtnText->SetText(left);
  }

  // The ways to buy differ only in the position handed on with the purchase.
  void OnClickButton() { Buy(BuyButton.GetNode()->Position()); }
  void OnClickFreeButton() { Buy(FreeButton.GetNode()->Position()); }
  /// The card does what its shown button does.
  void OnClickItemButton() {
    // The card stays open to taps when the grey button shows, so the limit is checked here too,
    // with the same toast.
    if (mIsFree && !DB().PlayerShopCurrencyProxy->CheckCanBuyFreeGold(mIndex)) {
      return UITools::ShowToastByKey("FreeDiamindLimit");
    }
    Buy(ItemImage->GetNode()->Position());
  }
  void Buy(const Vec3& from) { DB().PlayerShopCurrencyProxy->BuyGold(mId, mIndex, from); }

  int mIndex = 0;
  int mId = 0;
  bool mIsFree = false;
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> ItemImage{this, "ItemImage"};
  Widget<Text> NumText{this, "NumText"};
  Widget<Text> PriceText{this, "GoldBuyButton/PriceText"};
  Widget<Text> FreeTimeText{this, "GoldFreeButton/FreeTimeText"};
  Widget<Text> FreeTimeOnGrayBtnText{this, "GoldFreeGrayButton/FreeTimeOnGrayBtnText"};
  Widget<Button> BuyButton{this, "GoldBuyButton"};
  Widget<Button> FreeButton{this, "GoldFreeButton"};
  Widget<Button> FreeGrayButton{this, "GoldFreeGrayButton"};
  Widget<Button> ItemButton{this, ""};
};

void ShopGoldView::OnEnable() {
  // The base call also draws the packs, through the virtual `RefreshView`; without it they would
  // wait for the first stage event.
  CurrencySection::OnEnable();
  Events().Register(EventName::EVENT_MINI_STAGE_CHANGE, {this, &ShopGoldView::RefreshView});
}

void ShopGoldView::OnDisable() {
  CurrencySection::OnDisable();
  Events().Unregister(EventName::EVENT_MINI_STAGE_CHANGE, {this, &ShopGoldView::RefreshView});
}

void ShopGoldView::RefreshView() {
  TitleText->SetText(LanguageUtil::GetLanguage("ShopTitle_04"));
  int index = 0;
  // Hidden packs are included, so that each keeps its place number and one without a row can show
  // again once it has one.
  for (const Ref<GoldItemView>& row : GetNode()->GetComponentsInChildren<GoldItemView>(Search::InactiveToo)) {
    row->ShowByIndex(index++);
  }
}

KESTROW_COMPONENT(GoldItemView);
KESTROW_COMPONENT(ShopGoldView);

}  // namespace kestrow

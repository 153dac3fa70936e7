// The shop's gear section: the four offers with their prices and sold marks, and the countdown to their renewal.

#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/ui/widgets.h"
#include "platform/shop/player_shop_equipment_proxy.h"

namespace kestrow {

/// One offer: the piece in its quality's frame, and a watch button (slot 0), a price, or the sold mark.
class EquipmentItemView : public View {
 public:
  void ShowByIndex(int index) {
    // Kept for Buy, which sends the same slot number that the cell was drawn with.
    mIndex = index;
    SetView();
  }

 private:
  void OnEnable() override {
    for (const auto* button : {&BuyButton, &WatchButton, &ItemButton})
      (*button)->OnClick.Add(this, &EquipmentItemView::Buy);
  }
  void OnDisable() override {
    for (const auto* button : {&BuyButton, &WatchButton, &ItemButton, &BuyGrayButton}) (*button)->OnClick.Clear();
  }

  void SetView() {
    const PlayerShopEquipmentProxy& offers = *DB().PlayerShopEquipmentProxy;
    mId = offers.GetmPlayerShopEquipmentListByIndex(mIndex);
    // An id of zero or below is not looked up, and an id without a table row ends the same way: a
    // null row, which shows the empty face.
    const EquipmentData* row = mId > 0 ? Tables().CfgEquipment.Find(mId) : nullptr;
    EmptyItem.SetActive(!row);
    Filled.SetActive(row != nullptr);
    if (!row) {
      TitleText->SetText(LanguageUtil::GetLanguage("FashionTitle_01"));
      return;
    }
    TitleText->SetText(LanguageUtil::GetLanguage(row->nameKey));
    UITools::FillQualityImage(ColorImage.Get(), LogicUtil::GetEquipQuality(mId));
    UITools::FillIcon(row->icon, ItemImage.Get());
    const bool isSold = offers.IsSold(mIndex);
    // One of the three shows at a time. Unsold, slot 0 gets the watch button and slot 2, say, the
    // buy button; once sold, either slot shows only the mark.
    BuyButton.SetActive(mIndex != 0 && !isSold);
    WatchButton.SetActive(mIndex == 0 && !isSold);
    BuyGrayButton.SetActive(isSold);
    PriceText->SetText(
        Format(LanguageUtil::GetLanguage("SignRewardCount_01"), FormatGrouped(offers.GetPriceByIndex(mIndex))));
  }

  // Sends the id read by the last SetView, so the cell has to be redrawn when the offers change.
  // The position is the buy button's whichever button was pressed, even in slot 0, where that
  // button is hidden.
  void Buy() { DB().PlayerShopEquipmentProxy->BuyEquipment(mId, mIndex, BuyButton.GetNode()->Position()); }

  int mIndex = 0;
  int mId = 0;
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> ItemImage{this, "ItemImage"};
  Widget<Image> ColorImage{this, "ColorImage"};
  Widget<Text> PriceText{this, "OfferBuyButton/PriceText"};
  Widget<Button> BuyButton{this, "OfferBuyButton"};
  Widget<Button> WatchButton{this, "OfferWatchButton"};
  Widget<Button> BuyGrayButton{this, "OfferSoldMark"};
  Widget<Button> ItemButton{this, ""};
  Widget<Node> EmptyItem{this, "EmptyItem"};
  Widget<Node> Filled{this, "Filled"};
};

/// The section: its title, the offers, and a countdown that runs by itself until the offers' renewal redraws it.
class ShopEquipmentView : public View {
 private:
  void OnEnable() override {
    // Drawn at once, since renewals that came while the section was disabled were not heard; this
    // also rereads the time left and restarts the countdown that OnDisable cancelled.
    RefreshView();
    Events().Register(EventName::EVENT_REFRESH_EQUIPMENT_VIEW, {this, &ShopEquipmentView::RefreshView});
  }
  void OnDisable() override {
    Events().Unregister(EventName::EVENT_REFRESH_EQUIPMENT_VIEW, {this, &ShopEquipmentView::RefreshView});
    mTimer.Cancel();
  }

  void RefreshView() {
    TitleText->SetText(LanguageUtil::GetLanguage("OrnamentTitle_02"));
    int index = 0;
    // The cells take their slots from the order of this search. Inactive ones count too: were the
    // second of four skipped, the third would show slot 1 and those after it would shift as well.
    for (const Ref<EquipmentItemView>& row :
         GetNode()->GetComponentsInChildren<EquipmentItemView>(Search::InactiveToo)) {
      row->ShowByIndex(index++);
    }
    SetLeftTime();
  }

  void SetLeftTime() {
    mLeftRefreshTime = DB().PlayerShopEquipmentProxy->GetLeftRefreshTime();
    RefreshTimeText.SetActive(mLeftRefreshTime > 0);
    // A timer still running from an earlier refresh ends by itself: its next tick takes the count
    // below zero, and OnTick cancels it.
    if (mLeftRefreshTime <= 0) return;
    SetTimeText(mLeftRefreshTime);
    // Each refresh starts a new loop, so the old one has to go first; two of them would both lower
    // the same count and take two seconds off for each one that passes.
    mTimer.Cancel();
    mTimer = TimerManager::Instance().Register(1, {this, &ShopEquipmentView::OnTick},
                                               {.isLooped = true, .useRealTime = true, .owner = this});
  }

  void SetTimeText(int seconds) {
    RefreshTimeText->SetText(Format(LanguageUtil::GetLanguage("OrnamentTips_02"),
                                    DateTimeUtil::SecondToStringNoDay(seconds, DateTimeUtil::TimeLanguage::Symbol,
                                                                      DateTimeUtil::TimePrecision::Second)));
  }

  void OnTick() {
    --mLeftRefreshTime;
    // Zero is still shown. From 3, the text reads 3 at once, then 2, 1 and 0 on the ticks, and the
    // fourth tick reaches -1 and stops the timer. The text then stays at zero until a refresh
    // event redraws the section.
    if (mLeftRefreshTime >= 0) return SetTimeText(mLeftRefreshTime);
    mTimer.Cancel();
  }

  int mLeftRefreshTime = 0;
  Timer mTimer;
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Text> RefreshTimeText{this, "RefreshTimeText"};
};

KESTROW_COMPONENT(EquipmentItemView);
KESTROW_COMPONENT(ShopEquipmentView);

}  // namespace kestrow

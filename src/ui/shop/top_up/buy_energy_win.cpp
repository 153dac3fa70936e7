/*
 * Offers one energy pack for diamonds or for a video, and shows the current energy and the videos
 * left today. `InitView` fills in the pack's own details at each showing, while `refreshEneryView`
 * redraws what a purchase can change and also answers the refresh event. The buy buttons only call
 * the shop proxy and redraw nothing themselves, so an open window relies on that event to show the
 * new numbers.
 */
#include "ui/shop/top_up/buy_energy_win.h"

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "engine/ui/widgets.h"
#include "platform/ads/video_type.h"
#include "platform/shop/player_shop_currency_proxy.h"

namespace kestrow {

struct BuyEnergyBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> DiamondBuyButton{this, "DiamondBuyButton"};
  Widget<Button> WatchVideoButton{this, "WatchVideoButton"};
  Widget<Node> WatchVideoGrayObj{this, "WatchVideoGrayObj"};
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> IconImage{this, "IconImage"};
  Widget<Text> EnergyNumText{this, "EnergyNumText"};
  Widget<Text> CurEnergyText{this, "CurEnergyText"};
  Widget<Text> DiamondPriceText{this, "DiamondPriceText"};
  Widget<Text> CurWatchNumText{this, "CurWatchNumText"};
};

KESTROW_COMPONENT(BuyEnergyBhvr);
KESTROW_WINDOW(BuyEnergyWin, BuyEnergy);

EventTable BuyEnergyWin::ListenEvents() {
  return {{EventName::EVENT_REFRESH_ENERGY_VIEW, {this, &BuyEnergyWin::refreshEneryView}}};
}

void BuyEnergyWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &BuyEnergyWin::Hide);
  mUIRes()->DiamondBuyButton->OnClick.Add([] { DB().PlayerShopCurrencyProxy->BuyEnergyByDiamond(); });
  mUIRes()->WatchVideoButton->OnClick.Add([] { DB().PlayerShopCurrencyProxy->BuyEnergyByWatchVideo(); });
}

void BuyEnergyWin::OnShow() {
  Window::OnShow();
  InitView();
  // Reported here and not in `CheckVideoButton`, which runs at each refresh and would count the
  // same showing again.
  if (DB().PlayerShopCurrencyProxy->CheckCanBuyEnergy()) StatisticsTools::TriggerAdButtonShow(EVideoType::FreeEnergy);
}

void BuyEnergyWin::InitView() {
  BuyEnergyBhvr& view = *mUIRes();
  // Without a row for the pack, its name, amount, icon and price stay as they were; the energy and
  // the video button are still refreshed.
  if (const EnergyData* pack = Tables().CfgEnergy[DB().PlayerShopCurrencyProxy->EnergyId]) {
    view.TitleText->SetText(LanguageUtil::GetLanguage(pack->itemName));
    view.EnergyNumText->SetText(Format("+{0}", pack->energy));
    UITools::FillIcon(pack->itemIcon, view.IconImage.Get());
    view.DiamondPriceText->SetText(Format("{0}", pack->cost));
  }
  refreshEneryView();
}

void BuyEnergyWin::refreshEneryView() {
  const int energy = DB().PlayerBaseProxy->Energy();
  // Energy exactly at the maximum already takes the second text, as does energy above it.
  const char* key = energy < AppConst::MaxEnergy ? "EnergyTitle_04" : "EnergyTitle_05";
  mUIRes()->CurEnergyText->SetText(Format(LanguageUtil::GetLanguage(key), energy, AppConst::MaxEnergy));
  CheckVideoButton();
}

void BuyEnergyWin::CheckVideoButton() {
  const PlayerShopCurrencyProxy& shop = *DB().PlayerShopCurrencyProxy;
  const bool can = shop.CheckCanBuyEnergy();
  mUIRes()->WatchVideoButton.SetActive(can);
  mUIRes()->WatchVideoGrayObj.SetActive(!can);
  mUIRes()->CurWatchNumText->SetText(Format("{0}/{1}", shop.GetDailyEnergyLeftBuyNum(), AppConst::MaxDailyEnergyNum));
}

}  // namespace kestrow

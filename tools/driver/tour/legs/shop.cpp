/*
 * Goes through the shop's tabs, the windows for more currency, the opening of a chest and the air
 * drop. The chest is the one part that is played by taps; the other windows are opened ready to be
 * seen.
 */
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/hall_win.h"
#include "ui/shop/air_drop/supply_win.h"
#include "ui/shop/chests/supply_box_detail_win.h"
#include "ui/shop/chests/supply_reward_win.h"
#include "ui/shop/top_up/currency_add_win.h"

namespace kestrow::tour {

void ShopLeg(Tour& tour) {
  GetWindow<HallWin>()->ShowShopPage(ShopType::Supply);
  tour.Visit("shop/tab");
  GetWindow<HallWin>()->ShowShopPage(ShopType::Accessory);
  tour.Visit("shop/gear offers");
  GetWindow<CurrencyAddWin>()->ShowAddGold();
  tour.Visit("shop/add gold");
  GetWindow<CurrencyAddWin>()->ShowAddDiamond();
  tour.Visit("shop/add diamonds");
  // Gold comes twice, as 1500 and as 500, so the chest holds two rewards of one kind.
  GetWindow<SupplyRewardWin>()->ShowByChestIdList(
      {{kRifle, 1}, {AppConst::GoldId, 1500}, {kMaterial, 3}, {AppConst::GoldId, 500}}, ChestBoxType::VideoC, {});
  // The chest's window must stay open for the taps, so only the last sight of it is a Visit.
  tour.Look("shop/chest", 1.2f);
  tour.driver.Tap("BoxButton");
  tour.Look("shop/chest card", 1.5f);
  // Four more taps make five with the one above, for a chest of four rewards. Each is given 1.2
  // seconds to play out before the next.
  for (int tap = 0; tap < 4; ++tap) {
    tour.driver.Tap("BoxButton");
    tour.driver.Wait(1.2f);
  }
  tour.Visit("shop/chest result");
  GetWindow<SupplyWin>()->ShowByEnter();
  tour.Visit("shop/air drop", 2.2f);
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  GetWindow<SupplyBoxDetailWin>()->ShowByType(ChestBoxType::BranchChapterC_1);
  tour.Visit("shop/chest contents");
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

}  // namespace kestrow::tour

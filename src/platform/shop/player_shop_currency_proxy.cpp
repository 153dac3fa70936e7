#include "platform/shop/player_shop_currency_proxy.h"

#include <algorithm>

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/daily_count.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

using Reason = StatisticsTools::ResouceChangeReason;

DailyCount EnergyVideos() {
  PlayerSimpleData& record = PlayerRecord();
  return {DayRule::LocalDate, record.LastResetEnergyFreeTime, record.EnergyDailyBuyNum};
}

DailyCount GoldVideos() {
  PlayerSimpleData& record = PlayerRecord();
  return {DayRule::LocalDate, record.LastResetGoldFreeTime, record.GoldDailyBuyNum};
}

/// The id of the row at a position of a table, 0 past its end.
template <class Table>
int IdAt(const Table& table, int index) {
  return index >= 0 && index < std::ssize(table.Dic) ? table.Dic[static_cast<size_t>(index)].first : 0;
}

void GrantEnergy(int points) {
  LogicUtil::AddItem(AppConst::EnergyId, points, Reason::Shop, true, Vec3(0));
  Events().Trigger(EventName::EVENT_REFRESH_ENERGY_VIEW);
}

}  // namespace

KESTROW_PROXY(PlayerShopCurrencyProxy);

void PlayerShopCurrencyProxy::Init() {
  CheckEnergyFreeTime();
  CheckGoldFreeTime();
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerShopCurrencyProxy::OnZeroRefresh});
}

void PlayerShopCurrencyProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerShopCurrencyProxy::OnZeroRefresh});
}

void PlayerShopCurrencyProxy::OnZeroRefresh() {
  ResetEnergyFreeTimes();
  ResetGoldFreeTimes();
}

void PlayerShopCurrencyProxy::CheckEnergyFreeTime() {
  if (!IsToday(DayRule::LocalDate, PlayerRecord().LastResetEnergyFreeTime)) ResetEnergyFreeTimes();
}

void PlayerShopCurrencyProxy::CheckGoldFreeTime() {
  if (!IsToday(DayRule::LocalDate, PlayerRecord().LastResetGoldFreeTime)) ResetGoldFreeTimes();
}

void PlayerShopCurrencyProxy::ResetEnergyFreeTimes() {
  EnergyVideos().Reset();
  Events().Trigger(EventName::EVENT_REFRESH_ENERGY_VIEW);
}

void PlayerShopCurrencyProxy::ResetGoldFreeTimes() {
  GoldVideos().Reset();
  Events().Trigger(EventName::EVENT_REFRESH_GOLD_VIEW);
}

bool PlayerShopCurrencyProxy::CheckCanBuyFreeGold(int index) const {
  return PlayerRecord().GoldDailyBuyNum < AppConst::MaxDailyFreeGoldNum || index > 0;
}

int PlayerShopCurrencyProxy::GetDailyGoldLeftBuyNum() const {
  return std::max(AppConst::MaxDailyFreeGoldNum - PlayerRecord().GoldDailyBuyNum, 0);
}

void PlayerShopCurrencyProxy::AddBuyFreeGoldNum() { ++PlayerRecord().GoldDailyBuyNum; }

int PlayerShopCurrencyProxy::GetDailyEnergyLeftBuyNum() const {
  return std::max(AppConst::MaxDailyEnergyNum - PlayerRecord().EnergyDailyBuyNum, 0);
}

bool PlayerShopCurrencyProxy::CheckCanBuyEnergy() const {
  return PlayerRecord().EnergyDailyBuyNum < AppConst::MaxDailyEnergyNum;
}

bool PlayerShopCurrencyProxy::CheckEnergyIsOverMax(int num) const {
  return DB().PlayerBaseProxy->Energy() + num > AppConst::MaxCurrentEnergy;
}

bool PlayerShopCurrencyProxy::CheckIsShowBuyEnergy() const {
  const EnergyData* pack = Tables().CfgEnergy[EnergyId];
  return pack && !CheckEnergyIsOverMax(pack->energy);
}

void PlayerShopCurrencyProxy::BuyEnergyByDiamond() {
  const EnergyData* pack = Tables().CfgEnergy[EnergyId];
  if (!pack) return;
  if (!DB().PlayerBaseProxy->CanCostDiamond(static_cast<uint64_t>(std::max(pack->cost, 0)))) {
    UITools::ShowToastByKey("SC_10002");
    Events().Trigger(EventName::EVENT_SHAKE_DIAMOND);
    return;
  }
  if (CheckEnergyIsOverMax(pack->energy)) {
    UITools::ShowToastByKey("SC_10015");
    return;
  }
  LogicUtil::CostItem(AppConst::DiamondId, pack->cost, Reason::Shop,
                      StatisticsTools::ResouceChangeReasonDetail::SmallEnergePack);
  GrantEnergy(pack->energy);
}

void PlayerShopCurrencyProxy::BuyEnergyByWatchVideo() {
  if (!CheckCanBuyEnergy()) {
    UITools::ShowToastByKey("FreeDiamindLimit");
    return;
  }
  const EnergyData* pack = Tables().CfgEnergy[EnergyId];
  if (!pack) return;
  if (CheckEnergyIsOverMax(pack->energy)) {
    UITools::ShowToastByKey("SC_10015");
    return;
  }
  const int points = pack->energy;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeEnergy, [points] {
    ++PlayerRecord().EnergyDailyBuyNum;
    GrantEnergy(points);
  });
}

void PlayerShopCurrencyProxy::AddDiamondPack(int gemsId) {
  if (const GemsData* pack = Tables().CfgGems[gemsId])
    LogicUtil::AddItem(AppConst::DiamondId, pack->gems, Reason::Shop);
}

int PlayerShopCurrencyProxy::GetCoinsIdByIndex(int index) { return IdAt(Tables().CfgCoins, index); }
int PlayerShopCurrencyProxy::GetEnergyIdByIndex(int index) { return IdAt(Tables().CfgEnergy, index); }
int PlayerShopCurrencyProxy::GetGemsIdByIndex(int index) { return IdAt(Tables().CfgGems, index); }

}  // namespace kestrow

/*
 * Sells gold and energy for diamonds or for watched videos, and adds diamonds from gem rows. The
 * day's video counts live in the player record, so the checks, the purchases and the resets all
 * work on the same two numbers. A purchase first runs through its refusals, then charges diamonds
 * or starts a video, and grants only after that. Gold amounts aren't fixed: they are worked out at
 * the moment of the grant from the idle stage's row and the current bonuses. Init brings the
 * counts up to date before it subscribes to the zero refresh, which resets them while the game
 * runs.
 */
#include "platform/shop/player_shop_currency_proxy.h"

#include <algorithm>
#include <cmath>

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/daily_count.h"
#include "core/windows/ui_tools.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/reward_display.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/idle_rows.h"
#include "data/tables/shop_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/shop/idle_stage_price.h"

namespace kestrow {
namespace {

using Reason = StatisticsTools::ResouceChangeReason;

// Ties the energy count to the time of its last reset under the local-date rule, so that resetting
// one doesn't leave the other behind.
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
  // A negative index also gives 0, and the position follows the table's own order, not the ids.
  return index >= 0 && index < std::ssize(table.Dic) ? table.Dic[static_cast<size_t>(index)].first : 0;
}

/// The idle stage's row; none before the idle ladder has started.
const FangZhiStageData* StageRow() {
  // The result is also null when the table has no row for the current stage, so callers test just
  // this one pointer.
  const IdleStagePrice* stage = Seam<IdleStagePrice>::Find();
  return stage ? Tables().CfgFangZhiStage.Find(stage->GetCurrentFangZhiIndex()) : nullptr;
}

/// Seconds of income at a rate a second and a bonus share, in single precision, rounded up.
Decimal Worth(float perSecond, float rate, int second) {
  // The rate is a share on top of the base, so 0 leaves the income as it is. With 1.5 a second, a
  // rate of 0.25 and 10 seconds: 1.5 * 1.25 = 1.875, times 10 is 18.75, and the result is 19.
  const float perSecondWithBonus = perSecond * (rate + 1);
  const float amount = std::ceil(perSecondWithBonus * static_cast<float>(second));
  return Decimal(static_cast<double>(amount));
}

/// The analytics detail of a gold pack by its place in the section.
std::string_view GoldDetail(int index) {
  using Detail = StatisticsTools::ResouceChangeReasonDetail;
  // Position 0 and positions above 2 carry an empty detail.
  if (index == 1) return Detail::FangzhiGold24;
  if (index == 2) return Detail::FangzhiGold72;
  return {};
}

void GrantGold(const Decimal& gold, const Vec3& position) {
  LogicUtil::AddItem(AppConst::GoldId, gold, Reason::Shop);
  // The gold is already in the player's account here, so without a display just the flight is
  // missing.
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) display->Fly({AppConst::GoldId, gold}, position, {});
}

void GrantEnergy(int points) {
  LogicUtil::AddItem(AppConst::EnergyId, points, Reason::Shop, true, Vec3(0));
  // The event comes after the points are added, so a view that redraws on it reads the new energy.
  Events().Trigger(EventName::EVENT_REFRESH_ENERGY_VIEW);
}

}  // namespace

KESTROW_PROXY(PlayerShopCurrencyProxy);

void PlayerShopCurrencyProxy::Init() {
  // Covers a day that changed while the game was closed; the event registered below covers one
  // that changes while it runs.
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
  // Does nothing when the last reset was today, so repeated calls within a day keep the count.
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
  // An index above 0 passes whatever the count is. Index 0 passes only while the count is below
  // the daily maximum.
  return PlayerRecord().GoldDailyBuyNum < AppConst::MaxDailyFreeGoldNum || index > 0;
}

int PlayerShopCurrencyProxy::GetDailyGoldLeftBuyNum() const {
  // Clamped so that a stored count above the maximum shows 0 left and not a negative number.
  return std::max(AppConst::MaxDailyFreeGoldNum - PlayerRecord().GoldDailyBuyNum, 0);
}

void PlayerShopCurrencyProxy::AddBuyFreeGoldNum() { ++PlayerRecord().GoldDailyBuyNum; }

float PlayerShopCurrencyProxy::GetHangUpValueRatePerSecond() const {
  // A source that isn't there adds 0, so the rate can be asked for before all proxies exist. The
  // shares are summed, not multiplied: 0.10 and 0.20 give 0.30. Gold and experience both use this
  // one rate.
  const float collection = DB().PlayerTuJianProxy ? DB().PlayerTuJianProxy->GetCollectionAddition() : 0;
  const float talent =
      DB().PlayerTalentProxy ? DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::GoldAddPct) : 0;
  const IdleStagePrice* stage = Seam<IdleStagePrice>::Find();
  const std::array<float, 2> passive = stage ? stage->PassiveGoldAndExp() : std::array<float, 2>{};
  return collection + talent + passive[0] + passive[1];
}

Decimal PlayerShopCurrencyProxy::GetGoldNumBySecond(int second) const {
  const FangZhiStageData* row = StageRow();
  // Without a stage row the idle income is unknown, and the gold is a default Decimal.
  return row ? Worth(row->dropGold, GetHangUpValueRatePerSecond(), second) : Decimal();
}

Decimal PlayerShopCurrencyProxy::GetExpNumBySecond(int second) const {
  const FangZhiStageData* row = StageRow();
  return row ? Worth(row->dropExp, GetHangUpValueRatePerSecond(), second) : Decimal();
}

void PlayerShopCurrencyProxy::ShowJumpToDiamondConfirm() { UITools::ShowToastByKey("SC_10002"); }

// The index decides the daily limit and the analytics detail, while the row's cost decides between
// diamonds and video. Both have to describe the same pack, since neither is derived from the other
// here.
void PlayerShopCurrencyProxy::BuyGold(int coinsId, int index, const Vec3& position) {
  if (!CheckCanBuyFreeGold(index)) {
    UITools::ShowToastByKey("FreeDiamindLimit");
    return;
  }
  const CoinsData* row = Tables().CfgCoins[coinsId];
  if (!row) return;
  // The cost is raised to at least 0 before the cast, because a negative number would turn into a
  // huge unsigned price.
  if (!DB().PlayerBaseProxy->CanCostDiamond(static_cast<uint64_t>(std::max(row->cost, 0)))) {
    ShowJumpToDiamondConfirm();
    Events().Trigger(EventName::EVENT_SHAKE_DIAMOND);
    return;
  }
  if (row->cost != 0) {
    LogicUtil::CostItem(AppConst::DiamondId, row->cost, Reason::Shop, GoldDetail(index));
    // The row's `times` is a number of seconds of idle income, not a gold amount.
    GrantGold(GetGoldNumBySecond(row->times), position);
    return;
  }
  const int seconds = row->times;
  // The callback can run much later, so it holds copies of the seconds and the position and no
  // pointer to the table row or to this proxy.
  DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeGold, [seconds, position] {
    // Looked up again because the proxy may be gone when the video ends; then nothing is counted
    // or granted.
    PlayerShopCurrencyProxy* shop = DB().PlayerShopCurrencyProxy.Get();
    if (!shop) return;
    shop->AddBuyFreeGoldNum();
    // Worked out now and not when the video began, so a stage or bonus gained in between counts.
    GrantGold(shop->GetGoldNumBySecond(seconds), position);
    Events().Trigger(EventName::EVENT_REFRESH_GOLD_VIEW);
  });
}

int PlayerShopCurrencyProxy::GetDailyEnergyLeftBuyNum() const {
  return std::max(AppConst::MaxDailyEnergyNum - PlayerRecord().EnergyDailyBuyNum, 0);
}

bool PlayerShopCurrencyProxy::CheckCanBuyEnergy() const {
  return PlayerRecord().EnergyDailyBuyNum < AppConst::MaxDailyEnergyNum;
}

bool PlayerShopCurrencyProxy::CheckEnergyIsOverMax(int num) const {
  // Landing exactly on the ceiling is allowed. With a ceiling of 100, 90 energy and a pack of 10
  // fit, while 91 and 10 don't.
  return DB().PlayerBaseProxy->Energy() + num > AppConst::MaxCurrentEnergy;
}

bool PlayerShopCurrencyProxy::CheckIsShowBuyEnergy() const {
  const EnergyData* pack = Tables().CfgEnergy[EnergyId];
  return pack && !CheckEnergyIsOverMax(pack->energy);
}

// Diamonds are tested before the ceiling, so a player who fails both sees the diamond message.
// Both tests come before the charge, so a refusal costs nothing. The daily video count plays no
// part in this path.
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
  // The row and the ceiling are checked before the video starts, so nobody watches one for a pack
  // that would be refused at this point.
  const EnergyData* pack = Tables().CfgEnergy[EnergyId];
  if (!pack) return;
  if (CheckEnergyIsOverMax(pack->energy)) {
    UITools::ShowToastByKey("SC_10015");
    return;
  }
  const int points = pack->energy;
  DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeEnergy, [points] {
    // Counted before the grant, because GrantEnergy triggers the energy view's refresh, which
    // should find the new count.
    ++PlayerRecord().EnergyDailyBuyNum;
    GrantEnergy(points);
  });
}

void PlayerShopCurrencyProxy::AddDiamondPack(int gemsId) {
  // An id without a row grants nothing.
  if (const GemsData* pack = Tables().CfgGems[gemsId])
    LogicUtil::AddItem(AppConst::DiamondId, pack->gems, Reason::Shop);
}

int PlayerShopCurrencyProxy::GetCoinsIdByIndex(int index) { return IdAt(Tables().CfgCoins, index); }
int PlayerShopCurrencyProxy::GetEnergyIdByIndex(int index) { return IdAt(Tables().CfgEnergy, index); }
int PlayerShopCurrencyProxy::GetGemsIdByIndex(int index) { return IdAt(Tables().CfgGems, index); }

}  // namespace kestrow

/*
 * Keeps the player's gold, diamonds, experience and energy, writes their changes into the player
 * record at once and announces them by event. `Init` repairs stored values, derives the level,
 * catches up on energy and starts two timers, one for midnight and one for energy recovery. Grants
 * of gold, diamonds and energy can be counted in a Temp amount until the matching ShowFollowUp
 * call lowers it. Experience decides the level, and each level gained pays its rewards through
 * `AddItem`, which leads back into the grants here.
 */
#include "data/items/player_base_proxy.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/text/format.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"

namespace kestrow {
namespace {

/// A damaged amount becomes 0, in the record too.
Decimal ReadAmount(std::string_view field, std::string& text) {
  if (const auto amount = Decimal::TryParse(text); amount && *amount >= 0) return *amount;
  // Reported before the overwrite, while `text` still holds the damaged value.
  ReportDamagedText(field, text);
  text = "0";
  return 0;
}

/// The least experience that a level needs, or nothing for a level that the table lacks.
std::optional<Decimal> LeastExpOf(uint32_t level) {
  const auto& levels = Tables().CfgPlayerLevel;
  if (!levels.Has(static_cast<int>(level))) return std::nullopt;
  // `nextLevelExp` is the total at which a level ends, so a level begins where the row before it
  // ends, and the first one begins at 0.
  const PlayerLevelData* previous = levels.Find(static_cast<int>(level) - 1);
  return previous ? previous->nextLevelExp : Decimal(0);
}

}  // namespace

// With rows ending at 100, 250 and 450, a total of 180 stops at level 2 with 80 of 150. A total of
// exactly 100 is already level 2, with 0. This relies on `Dic` giving its rows in rising order of
// level. At the last level the progress fields keep their defaults.
LogicUtil::ExpResult LogicUtil::ComputeLevelByExp(const Decimal& totalExp) {
  const auto& levels = Tables().CfgPlayerLevel;
  int level = 1;
  Decimal start;
  Decimal end;
  for (const auto& [id, row] : levels.Dic) {
    level = id;
    start = std::exchange(end, row.nextLevelExp);
    if (end > totalExp) break;
  }
  if (!levels.Has(level + 1)) return {.level = static_cast<uint32_t>(level), .isMaxLevel = true};
  return {.level = static_cast<uint32_t>(level), .exp = totalExp - start, .nextLevelExp = end - start};
}

KESTROW_PROXY(PlayerBaseProxy);

void PlayerBaseProxy::Init() {
  PlayerSimpleData& record = PlayerRecord();
  mGold = ReadAmount("GoldStr", record.GoldStr);
  mTotalGold = ReadAmount("TotalGoldStr", record.TotalGoldStr);
  mCharExp = ReadAmount("CharExpStr", record.CharExpStr);
  // The level outlives damage to its experience, which becomes the least that the level needs.
  if (const auto least = LeastExpOf(record.CharLevel); least && mCharExp < *least) {
    mCharExp = *least;
    record.CharExpStr = mCharExp.ToString();
  }
  if (record.Energy < 0) ReportDamagedText("Energy", ToText(std::exchange(record.Energy, 0)));
  // This overwrites `CharLevel` from the experience, so the repair above has to come first;
  // otherwise damaged experience would pull the stored level down.
  ComputeLevel();
  BeginZeroRefresh();
  ComputeEnergyRecover();
  mRecoverTickTimer = TimerManager::Instance().Register(1, {this, &PlayerBaseProxy::TickEnergy}, {.isLooped = true});
}

void PlayerBaseProxy::Uninit() {
  // `BeginZeroRefresh` replaces this handle each time it arms itself again, so it names the timer
  // that is still pending.
  TimerManager::Instance().CancelTimer(mZeroRefreshTimer);
  TimerManager::Instance().CancelTimer(mRecoverTickTimer);
}

// Spending can use gold that is still held back. With 150 owned, 50 of it held, a cost of 120
// leaves 30 against 50, which shows as 0 rather than -20.
Decimal PlayerBaseProxy::Gold() const { return std::max<Decimal>(mGold - mGoldTemp, 0); }

void PlayerBaseProxy::AddGold(const Decimal& amount, bool isFollowUp) {
  if (amount <= 0 || mGold == Decimal::Max()) return;
  const Decimal whole = amount.Floor();
  mGold = SaturatingAdd(mGold, whole);
  // Counts all gold ever added; `CostGold` leaves it alone.
  mTotalGold = SaturatingAdd(mTotalGold, whole);
  PlayerRecord().GoldStr = mGold.ToString();
  PlayerRecord().TotalGoldStr = mTotalGold.ToString();
  if (isFollowUp) {
    mGoldTemp = SaturatingAdd(mGoldTemp, whole);
  } else {
    Events().Trigger(EventName::EVENT_GAME_MAIN_GOLD, whole, true);
  }
}

void PlayerBaseProxy::ShowFollowUpGold(const Decimal& amount) {
  // The hold is lowered before the event, so a listener that reads `Gold()` sees the new amount.
  // The clamp keeps the hold from going below 0.
  mGoldTemp -= std::clamp<Decimal>(amount, 0, mGoldTemp);
  Events().Trigger(EventName::EVENT_GAME_MAIN_GOLD, amount, true);
}

void PlayerBaseProxy::CostGold(const Decimal& cost) {
  if (cost <= 0) return;
  mGold -= std::min(cost.Floor(), mGold);
  PlayerRecord().GoldStr = mGold.ToString();
  Events().Trigger(EventName::EVENT_GAME_MAIN_GOLD, cost.Floor(), false);
}

// The amounts are unsigned, so the smaller one is subtracted to keep a hold larger than the store
// from wrapping round.
uint64_t PlayerBaseProxy::Diamond() const { return RealDiamond() - std::min(mDiamondTemp, RealDiamond()); }
uint64_t PlayerBaseProxy::RealDiamond() const { return PlayerRecord().Gem; }

void PlayerBaseProxy::AddDiamond(uint64_t amount, bool isFollowUp) {
  if (amount == 0) return;
  PlayerSimpleData& record = PlayerRecord();
  record.Gem = SaturatingAdd(record.Gem, amount);
  record.TotalGem = SaturatingAdd(record.TotalGem, amount);
  if (isFollowUp) {
    mDiamondTemp = SaturatingAdd(mDiamondTemp, amount);
  } else {
    Events().Trigger(EventName::EVENT_GAME_MAIN_DIAMOND, amount, true);
  }
}

void PlayerBaseProxy::ShowFollowUpDiamond(uint64_t amount) {
  mDiamondTemp -= std::min(amount, mDiamondTemp);
  Events().Trigger(EventName::EVENT_GAME_MAIN_DIAMOND, amount, true);
}

void PlayerBaseProxy::CostDiamond(uint64_t cost) {
  if (cost == 0) return;
  PlayerRecord().Gem -= std::min(cost, RealDiamond());
  Events().Trigger(EventName::EVENT_GAME_MAIN_DIAMOND, cost, false);
}

void PlayerBaseProxy::AddExp(const Decimal& amount) {
  if (amount <= 0 || mLevel.isMaxLevel) return;
  mCharExp = SaturatingAdd(mCharExp, amount);
  PlayerRecord().CharExpStr = mCharExp.ToString();
  // Read before `ComputeLevel` replaces `mLevel`.
  const uint32_t previousLevel = Level();
  ComputeLevel();
  if (Level() > previousLevel) {
    // Rewards are paid before the event, so listeners to the level-up find them in the store.
    FillBetweenLevelReward(Level(), previousLevel);
    Events().Trigger(EventName::EVENT_GAME_LEVEL_UP, Level(), previousLevel);
  }
  Events().Trigger(EventName::EVENT_GAME_MAIN_EXP);
}

void PlayerBaseProxy::ComputeLevel() {
  mLevel = LogicUtil::ComputeLevelByExp(mCharExp);
  PlayerRecord().CharLevel = mLevel.level;
}

void PlayerBaseProxy::FillBetweenLevelReward(uint32_t level, uint32_t previousLevel) {
  const auto reason = StatisticsTools::ResouceChangeReason::LevelUp;
  // Going from level 3 to 5 pays rows 4 and 5; row 3 is left out because that level was already
  // reached.
  for (uint32_t reached = previousLevel + 1; reached <= level; ++reached) {
    const PlayerLevelData& row = Tables().CfgPlayerLevel.At(static_cast<int>(reached));
    LogicUtil::AddItem(AppConst::GoldId, row.coins, reason);
    LogicUtil::AddItem(AppConst::DiamondId, row.gems, reason);
    LogicUtil::AddItem(AppConst::EnergyId, row.energy, reason);
  }
}

int PlayerBaseProxy::Energy() const { return PlayerRecord().Energy; }
bool PlayerBaseProxy::IsMaxEnergy() const { return Energy() >= AppConst::MaxEnergy; }

int PlayerBaseProxy::GetFullEnergyTime() const {
  if (IsMaxEnergy() || mNextRecoverEnergyTimeDelta == 0) return 0;
  // The next point has its own countdown and the others take a full interval each. With 5 points
  // missing, 100 left and an interval of 300, the result is 100 + 4 * 300 = 1300.
  const double laterPoints = AppConst::MaxEnergy - Energy() - 1;
  return TruncToInt(mNextRecoverEnergyTimeDelta + laterPoints * AppConst::EnergyRecoverInterval);
}

void PlayerBaseProxy::AddEnergy(int amount, bool isFollowUp) {
  if (amount <= 0 || Energy() >= AppConst::MaxCurrentEnergy) return;
  const int before = Energy();
  PlayerRecord().Energy = std::min(SaturatingAdd(Energy(), amount), AppConst::MaxCurrentEnergy);
  // Recovery stops at `MaxEnergy`, though grants may go on to `MaxCurrentEnergy`. A time of 0
  // means that no recovery is pending.
  if (IsMaxEnergy()) SetNextRecoverEnergyTime(0);
  if (isFollowUp) {
    // Holds only what fitted under the cap: a grant of 30 with room for 10 adds 10.
    mEnergyTemp = SaturatingAdd(mEnergyTemp, Energy() - before);
  } else {
    Events().Trigger(EventName::EVENT_GAME_MAIN_ENERGY);
  }
}

void PlayerBaseProxy::ShowFollowUpEnergy(int amount) {
  mEnergyTemp -= std::clamp(amount, 0, mEnergyTemp);
  Events().Trigger(EventName::EVENT_GAME_MAIN_ENERGY);
}

void PlayerBaseProxy::CostEnergy(int cost) {
  if (cost <= 0 || Energy() == 0) return;
  PlayerRecord().Energy -= std::min(cost, Energy());
  // A countdown that is already running is kept, so that further spending doesn't push the next
  // point back.
  if (mNextRecoverEnergyTime == 0 && !IsMaxEnergy()) {
    SetNextRecoverEnergyTime(DateTimeUtil::GetTimeNow() + AppConst::EnergyRecoverInterval);
  }
  Events().Trigger(EventName::EVENT_GAME_MAIN_ENERGY);
}

void PlayerBaseProxy::ComputeEnergyRecover() {
  const double now = DateTimeUtil::GetTimeNow();
  const double stored = DB().PlayerKVProxy->GetDouble(KVKey::NextRecoverEnergyTime);
  if (IsMaxEnergy()) return SetNextRecoverEnergyTime(0);
  SetNextRecoverEnergyTime(stored != 0 ? stored : now + AppConst::EnergyRecoverInterval);
  // With an interval of 300, a stored time of 1000 and 1700 now, the points due at 1000, 1300 and
  // 1600 are added and the next is due at 1900. Counting `missing` ends the loop at full energy,
  // where the time becomes 0 and the time test would still pass.
  for (int missing = AppConst::MaxEnergy - Energy(); missing > 0 && now >= mNextRecoverEnergyTime; --missing) {
    RecoverOnePoint();
  }
}

void PlayerBaseProxy::TickEnergy() {
  if (IsMaxEnergy()) return;
  const double now = DateTimeUtil::GetTimeNow();
  if (now > mNextRecoverEnergyTime) RecoverOnePoint();
  // Energy is tested again because the point just added may have filled it, which sets the time to
  // 0.
  mNextRecoverEnergyTimeDelta = IsMaxEnergy() ? 0 : mNextRecoverEnergyTime - now;
  Events().Trigger(EventName::EVENT_GAME_MAIN_ENERGY_TIMER);
}

void PlayerBaseProxy::RecoverOnePoint() {
  // The time moves on before the point is added, because `AddEnergy` resets it to 0 at full energy
  // and that must stand. Counting from the old due time, not from now, loses no part of an
  // interval.
  SetNextRecoverEnergyTime(mNextRecoverEnergyTime + AppConst::EnergyRecoverInterval);
  AddEnergy(1);
}

void PlayerBaseProxy::SetNextRecoverEnergyTime(double time) {
  mNextRecoverEnergyTime = time;
  mNextRecoverEnergyTimeDelta = time == 0 ? 0 : time - DateTimeUtil::GetTimeNow();
  DB().PlayerKVProxy->Set(KVKey::NextRecoverEnergyTime, FormatRoundTrip(time));
}

void PlayerBaseProxy::BeginZeroRefresh() {
  // The extra second puts the call after midnight, so that the next "tomorrow" is reckoned from
  // the new day.
  const double seconds = std::abs(DateTimeUtil::GetLocalTimeDiff(DateTimeUtil::GetLocalTomorrowZeroTime())) + 1;
  const Action atMidnight(this, [this] {
    // The timer runs once, so it is armed again here, before the listeners run.
    BeginZeroRefresh();
    Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  });
  mZeroRefreshTimer = TimerManager::Instance().Register(static_cast<float>(seconds), atMidnight, {.useRealTime = true});
}

}  // namespace kestrow

/*
 * Computes, stores and paces the quick rewards. QuicklyRecieve builds the list in memory, Qrecieve
 * writes it to the store and GetQRecieve reads it back, so that the list shown stays the same
 * until it is computed anew. GetQuicklyTime loads the day's count and the time of the last reward,
 * and SetQuicklyTime moves both on when one is taken.
 */
#include "battle/idle/income/player_fang_zhi_proxy.h"

#include <cmath>
#include <vector>

#include "base/text/format.h"
#include "battle/idle/income/fang_zhi_list.h"
#include "battle/idle/income/income_shared.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/config/app_const.h"
#include "core/util/date_time_util.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/idle_rows.h"

// The quick rewards: three hours' worth at once, six a day.

namespace kestrow {

using namespace idle_income;

namespace {

constexpr int kQuicklyRolls = 120;

}  // namespace

void PlayerFangZhiProxy::GetQuicklyTime() {
  const double now = Now();
  if (Store().Get(KVKey::LastGetQuicklyRecieveTime).empty()) {
    // On a first run the spacing counts from now, so the first quick reward also waits for it.
    Store().Set(KVKey::LastGetQuicklyRecieveTime, FormatRoundTrip(now));
  } else {
    mGetQucklyTimer = Store().GetDouble(KVKey::LastGetQuicklyRecieveTime);
  }
  const bool isCounted =
      now < mGetQucklyTimer || DateTimeUtil::GetIsSameLocalDay(DateTimeUtil::GetUTCDateTime(mGetQucklyTimer));
  if (!Store().Get(KVKey::TodayGetQuicklyRecieveCount).empty() && isCounted) {
    getCount = Store().GetInt(KVKey::TodayGetQuicklyRecieveCount);
  } else {
    getCount = 0;
    Store().Set(KVKey::TodayGetQuicklyRecieveCount, "0");
  }
}

std::vector<BaseItem> PlayerFangZhiProxy::QuicklyRecieve() {
  mSDRecieve.clear();
  const FangZhiStageData& row = StageRow();
  const auto span = static_cast<float>(AppConst::FangZhiQuicklyRewards);
  // Only the stage's rates count here, without any bonus: 1.5 gold a second for three hours gives
  // 16,200.
  mSDRecieve = {{AppConst::GoldId, Whole(row.dropGold * span)}, {AppConst::ExpId, Whole(row.dropExp * span)}};
  for (const BaseItem& material : DropQuicklyBags(AppConst::FangZhiQuicklyRewards)) {
    mSDRecieve.push_back({material.id, material.value.Ceiling()});
  }
  mSDRecieve = LogicUtil::GetFangZhiList(mSDRecieve);
  const std::vector<BaseItem> rolled = LogicUtil::GetFangZhiList(GetTotalEquips(kQuicklyRolls, false));
  // Equipment is arranged separately and appended, so it stays behind gold, exp and materials.
  mSDRecieve.insert(mSDRecieve.end(), rolled.begin(), rolled.end());
  return mSDRecieve;
}

std::vector<BaseItem> PlayerFangZhiProxy::GetSixHourRecieve() { return QuicklyRecieve(); }

void PlayerFangZhiProxy::Qrecieve() { Store().Set(KVKey::GetQuicklyRecieve, WriteRewards(mSDRecieve)); }

std::vector<BaseItem> PlayerFangZhiProxy::GetQRecieve() {
  const std::string stored = Store().Get(KVKey::GetQuicklyRecieve);
  // Only a missing text leads to a new computation. An empty list is stored as "0", which reads
  // back as empty without new rolls.
  if (stored.empty()) return QuicklyRecieve();
  mSDRecieve = ReadRewards(KVKey::GetQuicklyRecieve, stored);
  return mSDRecieve;
}

void PlayerFangZhiProxy::GetLevel() { GetLvlIndex = Mini().GetCurrentFangZhiIndex(); }

void PlayerFangZhiProxy::SetQuicklyTime() {
  ++getCount;
  Store().Set(KVKey::LastGetQuicklyRecieveTime, FormatRoundTrip(Now()));
  Store().Set(KVKey::TodayGetQuicklyRecieveCount, ToText(getCount));
}

double PlayerFangZhiProxy::GetLastQuicklyTime() const {
  return Now() - Store().GetDouble(KVKey::LastGetQuicklyRecieveTime);
}

bool PlayerFangZhiProxy::fQuicklyRewards() const { return PlayerRecord().PrevPickFangZhiReward > Now(); }

bool PlayerFangZhiProxy::CanTakeQuickly() const {
  // Whole seconds count: after 299.9 seconds this is 299, and the reward still waits.
  const double since = std::trunc(GetLastQuicklyTime());
  return getCount < kQuicklyPerDay && (since < 0 || since >= kQuicklySpacing) && !fQuicklyRewards();
}

double PlayerFangZhiProxy::QuicklyCountDown() const {
  const double since = std::trunc(GetLastQuicklyTime());
  // A last reward ahead of the clock gives 0, in line with CanTakeQuickly.
  return since < 0 ? 0 : std::max(AppConst::ReceiveCountDown - since, 0.0);
}

bool PlayerFangZhiProxy::mAllGet() {
  const bool isAllTaken = Store().GetInt(KVKey::TodayGetQuicklyRecieveCount) > 4 || GetLastQuicklyTime() < 300;
  return CombineGoldAndEnergyReward().empty() && isAllTaken;
}

}  // namespace kestrow

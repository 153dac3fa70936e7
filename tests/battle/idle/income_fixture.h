/*
 * Gives the idle income tests a clock they can move, a restart after an absence, and a claim that
 * makes the same calls in the same order each time. The sums over a reward list let a test compare
 * amounts whatever the order of the entries or however often an id occurs.
 */
#pragma once

#include <cmath>
#include <ostream>
#include <vector>

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/util/date_time_util.h"
#include "data/items/item_type.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/idle_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {

constexpr double kHour = 3600;

inline void PrintTo(const BaseItem& item, std::ostream* out) { *out << item.ToString(); }

// Rounds a fraction up: 12.1 becomes 13, while 12.0 stays 12.
inline Decimal Ceil(double amount) { return Decimal(static_cast<int64_t>(std::ceil(amount))); }

/// A new player's idle income, with the claim that the windows make.
class IdleIncomeTest : public PlayerDataTest {
 protected:
  static PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }
  static PlayerKVProxy& Store() { return *DB().PlayerKVProxy; }
  static double Now() { return DateTimeUtil::GetTimeNow(); }
  static void SetClock(double time) { DateTimeUtil::SetGameBeginRealTime(time); }
  static const FangZhiStageData& Stage(int index) { return Tables().CfgFangZhiStage.At(index); }

  /// Saves, leaves for `seconds` and starts again.
  void Away(double seconds) {
    // The save comes before the clock moves, so the restarted proxies find a state that is
    // `seconds` old.
    DB().Serialize();
    SetClock(Now() + seconds);
    RestartProxies();
  }

  /// A claim as the windows make it.
  static std::vector<BaseItem> Claim() {
    std::vector<BaseItem> list = Income().CombineGoldAndEnergyReward();
    Income().SetIsFirstGet();
    Income().IsTure();
    Income().PickAllReward(list);
    return list;
  }

  static Decimal AmountOf(const std::vector<BaseItem>& list, int id) {
    Decimal sum;
    for (const BaseItem& item : list) sum += item.id == id ? item.value : Decimal();
    return sum;
  }

  static int EquipmentIn(const std::vector<BaseItem>& list) {
    // An entry counts by its value, so one piece of equipment with value 2 adds two.
    int count = 0;
    for (const BaseItem& item : list)
      count += LogicUtil::GetTypeById(item.id) == ItemType::Equip ? item.value.ToInt() : 0;
    return count;
  }
};

}  // namespace kestrow

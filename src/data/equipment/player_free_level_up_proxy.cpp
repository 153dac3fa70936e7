/*
 * Keeps a count of free strengthen levels for each kind, stored as a number and the time of the
 * last use. Nothing is reset when the day changes: a count whose time is not today simply reads as
 * zero. All state lies in the key-value store, and the remaining allowance is worked out from it
 * on each call.
 */
#include "data/equipment/player_free_level_up_proxy.h"

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/save/player_kv_proxy.h"

namespace kestrow {
namespace {

struct Allowance {
  std::string_view countKey;
  std::string_view timeKey;
  int dailyLimit;
};

Allowance AllowanceOf(FreeLevelUpKind kind) {
  if (kind == FreeLevelUpKind::Gold) {
    return {KVKey::FreeLevelUpGoldCount, KVKey::FreeLevelUpGoldTime, AppConst::FreeLevelUpGoldMaxCount};
  }
  return {KVKey::FreeLevelUpStuffCount, KVKey::FreeLevelUpStuffTime, AppConst::FreeLevelUpStuffMaxCount};
}

}  // namespace

KESTROW_PROXY(PlayerFreeLevelUpProxy);

int PlayerFreeLevelUpProxy::GetFreeUsedCount(FreeLevelUpKind kind) const {
  const Allowance allowance = AllowanceOf(kind);
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  const double lastUse = store.GetDouble(allowance.timeKey);
  const bool isToday = lastUse != 0 && IsToday(DayRule::LocalDate, lastUse);
  return isToday ? std::max(store.GetInt(allowance.countKey), 0) : 0;
}

int PlayerFreeLevelUpProxy::GetFreeCanUseCount(FreeLevelUpKind kind) const {
  return AllowanceOf(kind).dailyLimit - GetFreeUsedCount(kind);
}

void PlayerFreeLevelUpProxy::UseFreeCount(FreeLevelUpKind kind) {
  const Allowance allowance = AllowanceOf(kind);
  // The count has to be saved before the time, because GetFreeUsedCount judges it by the old time.
  // With the time first, a count of 3 from yesterday would pass for today's and become 4 instead
  // of 1.
  DB().PlayerKVProxy->Set(allowance.countKey, ToText(SaturatingAdd(GetFreeUsedCount(kind), 1)));
  DB().PlayerKVProxy->Set(allowance.timeKey, FormatRoundTrip(DateTimeUtil::GetTimeNow()));
}

}  // namespace kestrow

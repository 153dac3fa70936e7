/*
 * Gives each row of three reward ladders a status, worked out from the player's current values and
 * the stored claims. DoData builds the lists once at Init; after that, a level, equipment or stage
 * event makes Recheck work out one ladder's statuses again in place. ChangeStatus is the way a
 * claim enters the store, and both it and Recheck end by raising `EVENT_LEGEND_CHANGED`. The
 * progress and index searches depend on the lists running from the highest condition down.
 */
#include "battle/progression/player_legend_proxy.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/ordered_map.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/events/event_manager.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerLegendProxy);

namespace {

std::string_view RecordKey(LegendType type) {
  switch (type) {
    case LegendType::Level: return KVKey::LegendLevelRecord;
    case LegendType::Equip: return KVKey::LegendEquipRecord;
    default: return KVKey::LegendChapterRecord;
  }
}

// Doing and Complete are worked out afresh from the current values, so they have no place in the
// store.
bool IsClaimState(int status) {
  return status == static_cast<int>(LegendRewardStatus::GetOrigin) ||
         status == static_cast<int>(LegendRewardStatus::GetDouble);
}

/// The claims stored for a kind; an entry that is no claim is skipped and reported.
OrderedMap<int, int> ReadClaims(LegendType type) {
  const std::string_view key = RecordKey(type);
  OrderedMap<int, int> claims;
  for (const auto& [id, status] : ReadStoredMap(key, DB().PlayerKVProxy->Get(key))) {
    if (IsClaimState(status)) {
      claims.emplace(id, status);
    } else {
      ReportDamagedText(key, std::to_string(id) + "," + std::to_string(status));
    }
  }
  return claims;
}

// Writes id and status pairs: row 12 taken once and row 15 taken in full become "12,3|15,4".
void WriteClaims(LegendType type, const OrderedMap<int, int>& claims) {
  std::string text;
  for (const auto& [id, status] : claims) {
    if (!text.empty()) text += '|';
    text += std::to_string(id) + "," + std::to_string(status);
  }
  // Unchanged text is not set again, so the write-back in DoData costs nothing when each stored
  // entry was a claim.
  if (DB().PlayerKVProxy->Get(RecordKey(type)) != text) DB().PlayerKVProxy->Set(RecordKey(type), text);
}

// GetOrigin still counts, because the second helping by video is open after the free one.
bool IsClaimable(LegendRewardStatus status) {
  return status == LegendRewardStatus::Complete || status == LegendRewardStatus::GetOrigin;
}

}  // namespace

void PlayerLegendProxy::Init() {
  Events().Register(EventName::EVENT_GAME_LEVEL_UP, {this, &PlayerLegendProxy::OnCheckLevelDatas});
  Events().Register(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, {this, &PlayerLegendProxy::OnCheckEquipDatas});
  Events().Register(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerLegendProxy::OnCheckChapterDatas});
  DoData();
}

void PlayerLegendProxy::Uninit() {
  Events().Unregister(EventName::EVENT_GAME_LEVEL_UP, {this, &PlayerLegendProxy::OnCheckLevelDatas});
  Events().Unregister(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, {this, &PlayerLegendProxy::OnCheckEquipDatas});
  Events().Unregister(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerLegendProxy::OnCheckChapterDatas});
}

std::vector<LegendItem>& PlayerLegendProxy::GetDatasByType(LegendType type) {
  switch (type) {
    case LegendType::Level: return mLevelDatas;
    case LegendType::Equip: return mEquipDatas;
    case LegendType::Chapter: return mChapterDatas;
    // The caller gets a reference it can write to, so the shared empty list is cleared each time
    // it is handed out.
    default: mNone.clear(); return mNone;
  }
}

std::pair<int, bool> PlayerLegendProxy::CurrentValue(LegendType type) const {
  switch (type) {
    case LegendType::Level: return {static_cast<int>(DB().PlayerBaseProxy->Level()), true};
    case LegendType::Equip: return {DB().PlayerTuJianProxy->CollctionCount(), true};
    default: {
      const PlayerChapterProxy& chapters = *DB().PlayerChapterProxy;
      const int current = chapters.EasyChapter();
      // The chapter value is the one the player is in, not one that is passed. In chapter 5,
      // condition 4 is met and condition 5 is not; if 5 is the last chapter and all is passed,
      // equality counts and condition 5 is met too.
      return {current, current == chapters.EasyMaxChapter() && chapters.IsEasyPassAllChapter()};
    }
  }
}

LegendRewardStatus PlayerLegendProxy::CheckStatus(const LegendItem& item, std::pair<int, bool> current,
                                                  const OrderedMap<int, int>& claims) {
  const auto [value, equalCounts] = current;
  // A claim stored for a row not yet reached counts for nothing.
  if (!(item.CompleteValue < value || (equalCounts && item.CompleteValue == value))) return LegendRewardStatus::Doing;
  const auto claim = claims.find(item.Id);
  // The cast holds because ReadClaims lets through only the two claim statuses.
  return claim == claims.end() ? LegendRewardStatus::Complete : static_cast<LegendRewardStatus>(claim->second);
}

void PlayerLegendProxy::DoData() {
  mLevelDatas.clear();
  mEquipDatas.clear();
  mChapterDatas.clear();
  // The order must follow the values of LegendType, since a kind finds its claims at its value
  // minus one: Chapter is 3 and reads index 2.
  const std::array claims = {ReadClaims(LegendType::Level), ReadClaims(LegendType::Equip),
                             ReadClaims(LegendType::Chapter)};
  // Written back at once, so that a skipped entry is reported once and not at every start.
  for (const LegendType type : {LegendType::Level, LegendType::Equip, LegendType::Chapter}) {
    WriteClaims(type, claims[static_cast<size_t>(type) - 1]);
  }
  for (const auto& [id, row] : Tables().CfgLegendReward.Dic) {
    const auto type = static_cast<LegendType>(row.conditionType);
    // This test must stay ahead of the lookup in `claims`, where a condition type outside 1 to 3
    // would index past the array.
    if (type != LegendType::Level && type != LegendType::Equip && type != LegendType::Chapter) continue;
    LegendItem item{.Id = row.id,
                    .Type = type,
                    .CompleteValue = row.conditionCount,
                    .RewardId = row.rewards,
                    .RewardCount = row.num};
    item.Status = CheckStatus(item, CurrentValue(type), claims[static_cast<size_t>(row.conditionType) - 1]);
    GetDatasByType(type).push_back(item);
  }
  // Turns table order round. The highest condition comes first as long as each kind's rows rise in
  // the table.
  for (std::vector<LegendItem>* list : {&mLevelDatas, &mEquipDatas, &mChapterDatas}) std::ranges::reverse(*list);
}

void PlayerLegendProxy::Recheck(LegendType type) {
  const OrderedMap<int, int> claims = ReadClaims(type);
  const std::pair<int, bool> current = CurrentValue(type);
  // Statuses change in place and the list keeps its size, so references to its items stay valid
  // across a recheck.
  for (LegendItem& item : GetDatasByType(type)) item.Status = CheckStatus(item, current, claims);
  Events().Trigger(EventName::EVENT_LEGEND_CHANGED);
}

// `item` should be the entry from GetDatasByType itself, as a copy would leave the list with the
// old status. `status` should be one of the two claims, since ReadClaims drops others on the next
// read. A full claim overwrites the free one under the same id, and the store is up to date before
// listeners hear of it.
void PlayerLegendProxy::ChangeStatus(LegendItem& item, LegendRewardStatus status) {
  item.Status = status;
  OrderedMap<int, int> claims = ReadClaims(item.Type);
  claims[item.Id] = static_cast<int>(status);
  WriteClaims(item.Type, claims);
  Events().Trigger(EventName::EVENT_LEGEND_CHANGED);
}

// Each row owns an equal share of the bar and its mark sits in the middle of that share. With
// conditions 10, 20, 30 and 40 and a level of 25, a share is 25: two rows give 50, the third adds
// 25 * 5 / 10 = 12.5, and taking off half a share leaves 50, so the bar is at 0.5.
float PlayerLegendProxy::GetProgress(LegendType type) {
  const std::vector<LegendItem>& items = GetDatasByType(type);
  if (items.empty()) return 0;
  const float share = 100.f / static_cast<float>(items.size());
  int value = CurrentValue(type).first;
  const bool isAllPassed = type == LegendType::Chapter && CurrentValue(type).second;
  // Brings the value down to the last chapter passed: a player in chapter 5 counts as 4, unless
  // all is passed.
  if (type == LegendType::Chapter && !isAllPassed) value -= 1;
  float sum = 0;
  // The first row's span starts at nothing; for chapters, at the chapter before the first.
  int previous = type == LegendType::Chapter ? items.back().CompleteValue - 1 : 0;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->Status != LegendRewardStatus::Doing) {
      sum += share;
      previous = item->CompleteValue;
      continue;
    }
    const int span = item->CompleteValue - previous;
    // Only the first unreached row adds a part of its share, and the walk ends there. The check on
    // `span` avoids a division by zero when two rows have the same condition.
    if (span > 0) sum += share * static_cast<float>(value - previous) / static_cast<float>(span);
    break;
  }
  // Below the middle of the first share the sum is negative, and the clamp shows it as an empty
  // bar.
  return std::clamp((sum - 0.5f * share) / 100.f, 0.f, 1.f);
}

int PlayerLegendProxy::GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType type) {
  const std::vector<LegendItem>& items = GetDatasByType(type);
  // The back of the list holds the lowest condition, so this walk offers rewards from the bottom
  // up, while the next one starts at the top. With Doing, GetDouble, GetDouble the first walk
  // finds nothing and the second gives 1.
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    if (IsClaimable(items[static_cast<size_t>(i)].Status)) return i;
  }
  for (int i = 0; i < std::ssize(items); ++i) {
    if (items[static_cast<size_t>(i)].Status == LegendRewardStatus::GetDouble) return i;
  }
  return -1;
}

bool PlayerLegendProxy::GetIsCanGetReward(LegendType type) {
  return std::ranges::any_of(GetDatasByType(type), [](const LegendItem& item) { return IsClaimable(item.Status); });
}

}  // namespace kestrow

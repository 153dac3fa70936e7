/*
 * Keeps the activities' points, reward rows and daily picks, in memory and as text in the
 * key-value store. `ReadData` rebuilds an activity's rows and clears its progress on a new day;
 * `RefreshTodayRewards` must follow it, as it picks the day's rows from those. `AddPoint` raises
 * the sums and lets `CheckStatus` complete rows, and `GetReward` marks a row as claimed; both
 * paths save through `WriteData` and raise the change event. The play counters and the list of
 * running activities work beside this, straight from the store and the tables.
 */
#include "data/activity/player_activity_proxy.h"

#include <algorithm>
#include <set>

#include "base/seam.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "core/util/math_util.h"
#include "data/activity/activity_day_rewards.h"
#include "data/chapter_progress.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/reward_rows.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

using KVKey = PlayerKVProxy::KVKey;

constexpr uint64_t kActivityStream = 0x3c1e'a7d2'5b09'f461;

PlayerKVProxy& KV() { return *DB().PlayerKVProxy; }

std::string Now() { return fmt::format("{}", DateTimeUtil::GetTimeNow()); }

bool IsToday(double time) { return DateTimeUtil::GetIsSameLocalDay(DateTimeUtil::GetUTCDateTime(time)); }

// Blank or unreadable text counts as 0.
int ToInt(std::string_view text) { return ParseOr(Trim(text), 0); }

/// Complete first, claimed last, the rest between; then by threshold.
int Rank(ActivityStatus status) {
  return status == ActivityStatus::Complete ? 0 : status == ActivityStatus::GetReward ? 2 : 1;
}

int EasyChapter() {
  const ChapterProgress* progress = Seam<ChapterProgress>::Find();
  return progress ? progress->EasyChapter() : AppConst::FirstChapterId;
}

/// How many fragments of a piece the player still lacks.
int MissingFragments(int fragmentId) {
  // A piece on record that needs 50 fragments and has 20 lacks 30. The result is negative when
  // more are held than needed, which the caller allows for. With no record the whole count from
  // the table is lacking, and an unknown piece gives 0.
  if (const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(fragmentId))
    return skin->FragmentMaxCount() - skin->FramgneCount();
  const EquipmentData* row = Tables().CfgEquipment.Find(LogicUtil::GetEquipIdByFragmentId(fragmentId));
  return row ? row->fragmentCount : 0;
}

}  // namespace

KESTROW_PROXY(PlayerActivityProxy);

PlayerActivityProxy::Choice& PlayerActivityProxy::Chosen() {
  // One choice is shared by the whole process, and `GetCurrentActive` reads its chapter.
  static Choice choice;
  return choice;
}

void PlayerActivityProxy::Init() {
  // The clock is mixed in, so the configured seed alone does not fix the picks. They stay the same
  // through a day because they are stored, not because they are drawn alike.
  mRandom.Seed(Engine::Config().seed ^ static_cast<uint64_t>(DateTimeUtil::GetTimeNow()) ^ kActivityStream);
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    const auto type = static_cast<ActivityType>(id);
    ReadData(type);
    // A festival activity gets its picks when `PushRunningActivity` announces it.
    if (!row.festivalActivity) RefreshTodayRewards(type);
  }
  CheckNoChange();
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerActivityProxy::OnZeroRefresh});
}

void PlayerActivityProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerActivityProxy::OnZeroRefresh});
}

void PlayerActivityProxy::OnZeroRefresh() {
  // Every activity starts its day as at a login, with the day's rows.
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    const auto type = static_cast<ActivityType>(id);
    ReadData(type);
    // Unlike `Init`, this takes in the festival activities already announced, whose picks would
    // otherwise remain those of the day before.
    if (!row.festivalActivity || mRuningActivitys.contains(type)) RefreshTodayRewards(type);
  }
  CheckNoChange();
  Events().Trigger(EventName::EVENT_ACTIVITY_CHANGED);
}

const PlayerActivityProxy::Keys& PlayerActivityProxy::KeysOf(ActivityType type) const {
  if (const auto found = mActivityKeys.find(type); found != mActivityKeys.end()) return found->second;
  // `ChunJie` uses the bare keys, and the others append their number, so that activities do not
  // overwrite each other's values.
  const std::string suffix = type == ActivityType::ChunJie ? "" : std::to_string(static_cast<int>(type));
  const auto key = [&suffix](std::string_view base) { return std::string(base) + suffix; };
  // The cache is filled from a const method. A `std::map` does not move its elements, so
  // references returned earlier stay valid as types are added.
  auto& keys = const_cast<std::map<ActivityType, Keys>&>(mActivityKeys)[type];
  // The order here must match the indices `Point`, `Record` and the rest, with which callers pick
  // a key.
  keys = {key(KVKey::ChunJieActivityPoint),        key(KVKey::ChunJieActivityRecord),
          key(KVKey::ChunJieActivityBestPoint),    key(KVKey::ChunJieActivityTodayPoint),
          key(KVKey::ChunJieActivityTodayTime),    key(KVKey::ChunjieActivityRefreshDataTime),
          key(KVKey::ChunjieActivityTodayRewards), key(KVKey::ActivityTodayIds)};
  return keys;
}

void PlayerActivityProxy::ReadData(ActivityType type) {
  const Keys& keys = KeysOf(type);
  std::map<int, ActivityStatus> statuses;
  for (const std::string& entry : Split(KV().Get(keys[Record]), '|', EmptyFields::Skip)) {
    const auto pair = Split(entry, ',');
    const int status = pair.size() == 2 ? ToInt(pair[1]) : 0;
    // From "12,2|15,9" row 12 keeps status 2, and row 15 is dropped because 9 is outside 1 to 3. A
    // row without a stored status starts as `Doing`.
    if (status >= 1 && status <= 3) statuses[ToInt(pair[0])] = static_cast<ActivityStatus>(status);
  }
  int point = ToInt(KV().Get(keys[Point]));
  const std::string refreshed = KV().Get(keys[RefreshDataTime]);
  // A stamp that is missing, unreadable or from another day makes the stored progress stale.
  const bool isStale = refreshed.empty() || !IsToday(ParseOr(refreshed, 0.0));
  if (isStale) {
    point = 0;
    const ActivityBaseData* base = Tables().CfgActivityBase.Find(static_cast<int>(type));
    if (base && base->isClearBest) KV().Set(keys[BestPoint], "0");
    statuses.clear();
  }
  mActivityPoints[type] = point;
  std::vector<ActivityItem>& rows = mActivityDatas[type];
  rows.clear();
  for (const auto& [id, row] : Tables().CfgActivity.Dic) {
    if (TypeOfRow(id) != type) continue;
    const auto stored = statuses.find(id);
    rows.push_back({.id = id,
                    .curValue = point,
                    .maxValue = row.conditionCount,
                    .Status = stored == statuses.end() ? ActivityStatus::Doing : stored->second});
  }
  // The cleared progress must be saved before the stamp below says today, or the next read would
  // take the old day's statuses for current ones. With no stamp at all, nothing is written back.
  if (isStale && !refreshed.empty()) WriteData(type);
  KV().Set(keys[RefreshDataTime], Now());
}

void PlayerActivityProxy::WriteData(ActivityType type) {
  std::vector<std::string> entries;
  for (const ActivityItem& row : mActivityDatas[type]) {
    entries.push_back(fmt::format("{},{}", row.id, static_cast<int>(row.Status)));
  }
  KV().Set(KeysOf(type)[Record], Join(entries, "|"));
  KV().Set(KeysOf(type)[Point], std::to_string(mActivityPoints[type]));
}

std::vector<ActivityItem> PlayerActivityProxy::GetDatas(ActivityType type) {
  std::vector<ActivityItem>& rows = mActivityDatas[type];
  if (type != ActivityType::Zombie) {
    // This sorts the kept rows themselves, not just the returned copy. A `Doing` row at 50, a
    // claimed one at 10 and a complete one at 30 come out as 30, 50, 10. `Zombie` rows stay in
    // table order.
    std::ranges::stable_sort(rows, {},
                             [](const ActivityItem& row) { return std::pair(Rank(row.Status), row.maxValue); });
  }
  return rows;
}

std::vector<ActivityItem> PlayerActivityProxy::GetCurStepActivity(ActivityType type) {
  std::set<int> ids;
  for (const std::string& id : Split(KV().Get(KeysOf(type)[TodayIds]), '|', EmptyFields::Skip)) ids.insert(ToInt(id));
  std::vector<ActivityItem> rows;
  for (const ActivityItem& row : GetDatas(type)) {
    if (ids.contains(row.id)) rows.push_back(row);
  }
  return rows;
}

std::vector<BaseItem> PlayerActivityProxy::GetTodayRewards(ActivityType type, int id) const {
  const std::optional<DayRewards> rewards = ReadDayRewards(KV().Get(KeysOf(type)[TodayRewards]));
  if (!rewards) return {};
  for (const auto& [rowId, items] : rewards->rows) {
    if (rowId == id) return items;
  }
  return {};
}

void PlayerActivityProxy::RefreshActivityIds(ActivityType type) {
  std::vector<ActivityItem> rows;
  const int chapter = EasyChapter();
  for (const ActivityItem& row : GetDatas(type)) {
    if (Tables().CfgActivity.At(row.id).chapterId == chapter) rows.push_back(row);
  }
  MathUtil::SortRandom(rows, mRandom);
  std::set<int> thresholds;
  std::vector<std::string> kept;
  for (const ActivityItem& row : rows) {
    // The rows are shuffled by now, so of two that share the threshold 100 the one that happens to
    // come first is kept: one random row for each threshold.
    if (thresholds.insert(row.maxValue).second) kept.push_back(std::to_string(row.id));
  }
  // An empty choice is written as "0", which reads back as the single id 0.
  KV().Set(KeysOf(type)[TodayIds], kept.empty() ? "0" : Join(kept, "|"));
}

void PlayerActivityProxy::RefreshTodayRewards(ActivityType type) {
  const std::optional<DayRewards> stored = ReadDayRewards(KV().Get(KeysOf(type)[TodayRewards]));
  // Picks already built today are kept, so calling this again on the same day changes nothing.
  if (stored && IsToday(stored->buildTime)) return;
  RefreshActivityIds(type);
  const std::vector<ActivityItem> today = GetCurStepActivity(type);

  std::map<int, std::vector<int>> pools;
  // Deals items from a shuffled copy of the class's materials, shared by all rows of the day. With
  // the materials 5 and 6, both are dealt before either comes again, since the pool is refilled
  // only when empty. A class that is unknown or has no materials gives 0, and the caller then adds
  // no item.
  const auto take = [this, &pools](int classId) {
    std::vector<int>& pool = pools[classId];
    if (pool.empty()) {
      if (const MaterialClassData* materials = Tables().CfgMaterialClass.Find(classId)) pool = materials->material;
      MathUtil::SortRandom(pool, mRandom);
    }
    if (pool.empty()) return 0;
    const int id = pool.front();
    pool.erase(pool.begin());
    return id;
  };
  DayRewards built{.buildTime = DateTimeUtil::GetTimeNow()};
  for (const ActivityItem& row : today) {
    const ActivityData& data = Tables().CfgActivity.At(row.id);
    std::vector<BaseItem> items;
    const std::pair<int, int> pairs[] = {
        {data.reward1, data.num1}, {data.reward2, data.num2}, {data.reward3, data.num3}, {data.reward4, data.num4}};
    for (const auto& [classId, amount] : pairs) {
      if (classId <= 0) continue;
      if (const int item = take(classId); item > 0) items.push_back({item, amount});
    }
    if (data.TreasureId >= 1) items.insert(items.begin(), {data.TreasureId, 1});
    built.rows.emplace_back(row.id, std::move(items));
  }

  // Fragments beyond what a piece still lacks come as diamonds, across all of the day's rows.
  std::map<int, int> missing;
  for (auto& [id, items] : built.rows) {
    std::vector<BaseItem> capped;
    for (const BaseItem& item : items) {
      if (LogicUtil::GetTypeById(item.id) != ItemType::EquipFragment) {
        capped.push_back(item);
        continue;
      }
      const auto [place, isNew] = missing.try_emplace(item.id, 0);
      // The lack is looked up once for each fragment id and then counted down through `left`, so
      // later rows see what earlier ones have used.
      if (isNew) place->second = MissingFragments(item.id);
      int& left = place->second;
      const int amount = item.value.ToInt();
      if (amount <= left) {
        capped.push_back(item);
        left -= amount;
        continue;
      }
      if (left > 0) capped.push_back({item.id, left});
      // With 5 still lacking, a reward of 8 becomes 5 fragments and the diamond value of 3, and
      // later fragments of that piece are converted whole. If `left` is negative, `max` makes it
      // count as 0, so no more than the reward itself is converted.
      capped.push_back({AppConst::DiamondId, LogicUtil::GetFragmentToDimaondValue(amount - std::max(left, 0))});
      left = 0;
    }
    items = std::move(capped);
  }
  KV().Set(KeysOf(type)[TodayRewards], WriteDayRewards(built));
}

void PlayerActivityProxy::AddPoint(ActivityType type, int point) {
  if (type == ActivityType::None) return;
  mActivityPoints[type] += point;
  // The best is the largest single addition, not the sum: after 30 and then 20 it is 30, while the
  // points have grown by 50.
  if (GetBestPoint(type) < point) KV().Set(KeysOf(type)[BestPoint], std::to_string(point));
  // Must come before `TodayTime` is written: this read sets an older day's sum back to 0, and a
  // fresh stamp would make that sum look like today's.
  const int today = GetTodayPoint(type);
  // Puts the chosen activity's sum for the day into `LastNum` as it stands before this addition.
  CheckNoChange();
  KV().Set(KeysOf(type)[TodayPoint], std::to_string(today + point));
  KV().Set(KeysOf(type)[TodayTime], Now());
  CheckStatus(type);
}

void PlayerActivityProxy::CheckStatus(ActivityType type) {
  const ActivityBaseData* base = Tables().CfgActivityBase.Find(static_cast<int>(type));
  const int value = base && base->isUseBest4Reward ? GetBestPoint(type) : mActivityPoints[type];
  for (ActivityItem& row : mActivityDatas[type]) {
    row.curValue = value;
    // Only a `Doing` row moves on, so a claimed row is not completed again, and a complete one
    // stays so even if the value is lower later.
    if (row.Status == ActivityStatus::Doing && row.maxValue <= value) row.Status = ActivityStatus::Complete;
  }
  WriteData(type);
  Events().Trigger(EventName::EVENT_ACTIVITY_CHANGED);
}

void PlayerActivityProxy::GetReward(int id) {
  const ActivityType type = TypeOfRow(id);
  for (ActivityItem& row : mActivityDatas[type]) {
    // Only the claim is recorded; no items are handed out here.
    if (row.id == id) row.Status = ActivityStatus::GetReward;
  }
  WriteData(type);
  Events().Trigger(EventName::EVENT_ACTIVITY_CHANGED);
}

int PlayerActivityProxy::GetPoint(ActivityType type) const {
  const auto found = mActivityPoints.find(type);
  return found == mActivityPoints.end() ? 0 : found->second;
}

int PlayerActivityProxy::GetBestPoint(ActivityType type) const { return ToInt(KV().Get(KeysOf(type)[BestPoint])); }

int PlayerActivityProxy::GetTodayPoint(ActivityType type) {
  if (type == ActivityType::None) return 0;
  const std::string written = KV().Get(KeysOf(type)[TodayTime]);
  // Reading can write: a stamp that is missing or from another day resets the stored sum.
  if (written.empty() || !IsToday(ParseOr(written, 0.0))) KV().Set(KeysOf(type)[TodayPoint], "0");
  return ToInt(KV().Get(KeysOf(type)[TodayPoint]));
}

int PlayerActivityProxy::CountPlays(std::string_view countKey, std::string_view timeKey) {
  const std::string last = KV().Get(timeKey);
  if (last.empty()) KV().Set(timeKey, Now());
  // Without a stamp the time is taken as now, so a count that is already stored is kept.
  const double lastTime = last.empty() ? DateTimeUtil::GetTimeNow() : ParseOr(last, 0.0);
  const std::string count = KV().Get(countKey);
  // A clock set back keeps the count.
  if (!count.empty() && (DateTimeUtil::GetTimeNow() < lastTime || IsToday(lastTime))) return ToInt(count);
  // The time stamp stays on the old day until the next play is recorded, so further calls before
  // that write 0 again.
  KV().Set(countKey, "0");
  return 0;
}

int PlayerActivityProxy::FreeTimes() {
  return CountPlays(KVKey::ChunjieActivityFreeTimes, KVKey::ChunjieActivetyLastTime);
}

void PlayerActivityProxy::ClickSetTimes() {
  // `FreeTimes` runs against the old stamp first, so a new day's first play is stored as 1 and not
  // added to the day before.
  KV().Set(KVKey::ChunjieActivityFreeTimes, std::to_string(FreeTimes() + 1));
  KV().Set(KVKey::ChunjieActivetyLastTime, Now());
}

int PlayerActivityProxy::CorpseFreeTimes() {
  return CountPlays(KVKey::ChunjieActiveCorpseFreeTimes, KVKey::ChunejieCorpseGameLastTime);
}

void PlayerActivityProxy::ClickSetCorpseTimes() {
  KV().Set(KVKey::ChunjieActiveCorpseFreeTimes, std::to_string(CorpseFreeTimes() + 1));
  KV().Set(KVKey::ChunejieCorpseGameLastTime, Now());
}

int PlayerActivityProxy::TodayWeekDay() {
  return DateTimeUtil::GetWeekDay(DateTimeUtil::GetUTCDateTime(DateTimeUtil::GetTimeNow()));
}

std::vector<int> PlayerActivityProxy::GetRunningActives() const {
  if (!DB().PlayerGuideProxy->isUnlockGuideType(GuideType::Activity)) return {};
  const int weekDay = TodayWeekDay();
  std::vector<int> running;
  for (const auto& [id, row] : Tables().CfgActivityBase.Dic) {
    // A festival activity runs once it has been announced, whatever the weekday; the others run on
    // the weekdays their row lists.
    const bool isRunning = row.festivalActivity ? mRuningActivitys.contains(static_cast<ActivityType>(id))
                                                : std::ranges::find(row.weekTime, weekDay) != row.weekTime.end();
    if (isRunning) running.push_back(id);
  }
  return running;
}

bool PlayerActivityProxy::IconShow() const { return KV().HasFlag(KVKey::IsShowUnlockActivity) && IsStartActive(); }

void PlayerActivityProxy::PushRunningActivity(ActivityType type, int noticeId) {
  // Announcing a type again keeps its first notice id, but still raises the event.
  mRuningActivitys.try_emplace(type, noticeId);
  RefreshTodayRewards(type);
  Events().Trigger(EventName::EVENT_ACTIVITY_RUNNING);
}

ActivityType PlayerActivityProxy::GetCurrentActive() const {
  // The activity follows from the chosen chapter alone; a chapter other than these two belongs to
  // none.
  const int chapter = Chosen().chapterId;
  if (chapter == AppConst::YearActivityChapterId) return ActivityType::ChunJie;
  if (chapter == AppConst::ZombieActivityChapterId) return ActivityType::Zombie;
  return ActivityType::None;
}

int PlayerActivityProxy::CheckNoChange() {
  const ActivityType type = GetCurrentActive();
  // Outside an activity chapter this is 0. Inside one, `GetTodayPoint` may first reset an older
  // day's sum.
  LastNum = type == ActivityType::None ? 0 : GetTodayPoint(type);
  return LastNum;
}

}  // namespace kestrow

/*
 * Keeps three lists of tasks that advance with the game's events and pay out when claimed. `Init`
 * reads the lists and their draw times from the player record, has `CheckTaskValid` redraw what
 * has run out, and only then starts listening; `Serialize` writes the same fields back. Handlers
 * turn an event into a condition and an amount, which `CheckIsTriggerTask` spreads over the lists.
 * A task that becomes claimable or claimed raises an event, and the proxy's own handler then sorts
 * that list, so a reference or index into a list may point at another task afterwards.
 */
#include "platform/shop/player_task_proxy.h"

#include <algorithm>
#include <stdexcept>

#include "base/seam.h"
#include "base/text/format.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "core/util/math_util.h"
#include "core/windows/red_dot.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

/// Hits above this are taken for a fault and count nothing.
constexpr int kMaxCountedHit = 999999;
// Compared with the hit's `EBehurtType` as an integer; the two below are compared with the enemy's
// `EnemyType`.
constexpr int kHeadShot = 1;
constexpr int kBoss = 2;
constexpr int kVehicle = 9;
/// Keeps the tasks' stream apart from others that start from the same seed.
constexpr uint64_t kTaskStream = 0x7a5c'0de5'1f3b'9e27;
/// 9998-01-01: the next month of any time before it is still on the calendar.
constexpr double kLastTime = 253370764800;
/// More than any list holds: every eligible row.
constexpr int kEveryRow = 100000;

// A row without a condition count is refused because its first count becomes the task's target. An
// unlock of 1 asks for a player level, 2 for a chapter, and any other value asks for nothing.
bool IsEligible(const TaskData& row, TaskType type) {
  if (row.taskType != static_cast<int>(type) || row.conditionCount.empty()) return false;
  // A negative `unlockValue` is raised to 0 first, since the cast to unsigned would turn it into a
  // huge level that no player reaches.
  if (row.unlock == 1) return DB().PlayerBaseProxy->Level() >= static_cast<uint32_t>(std::max(row.unlockValue, 0));
  if (row.unlock == 2) return Seam<ChapterProgress>::Get().EasyChapter() >= row.unlockValue;
  return true;
}

/// Stored lists: "id,progress,claimed" joined by "|"; "0" or nothing is an empty list.
TaskList ReadList(const UnsetText& stored, TaskType type) {
  TaskList list;
  if (!stored || *stored == "0") return list;
  for (const std::string& entry : Split(*stored, '|', EmptyFields::Skip)) {
    // An entry that does not parse costs only itself; the rest of the list is kept in its stored
    // order.
    if (auto task = TaskProgressData::Parse(entry, type)) {
      list.push_back(*task);
    } else {
      Log::Warning("Dropped the stored task \"{}\"", entry);
    }
  }
  return list;
}

// The "0" for an empty list is the mark that `ReadList` takes back as empty.
std::string WriteList(const TaskList& list) {
  if (list.empty()) return "0";
  std::vector<std::string> entries;
  for (const TaskProgressData& task : list) entries.push_back(task.Serialize());
  return Join(entries, "|");
}

double Clock(const DateTime& time) { return DateTimeUtil::ConvertToDouble(time); }

const std::vector<std::string_view> kTaskEvents = {EventName::EVENT_TASK_ACHIEVE, EventName::EVENT_TASK_COMPLETE};

bool HasReward(TaskType type) {
  // The red dots may ask before the proxy exists, and then no reward is waiting.
  if (!DB().PlayerTaskProxy) return false;
  const PlayerTaskProxy& tasks = *DB().PlayerTaskProxy;
  return tasks.CheckIsCanGetTaskReward(type) || (type == TaskType::Daily && tasks.IsCanGetDailySupplyBox());
}

}  // namespace

KESTROW_PROXY(PlayerTaskProxy);
// The task button tells of any reward waiting, and each tab of its own list's.
KESTROW_RED_DOT(Task, kTaskEvents,
                [] { return HasReward(TaskType::Week) || HasReward(TaskType::Month) || HasReward(TaskType::Daily); });
KESTROW_RED_DOT(TaskDaily, kTaskEvents, [] { return HasReward(TaskType::Daily); });
KESTROW_RED_DOT(TaskWeek, kTaskEvents, [] { return HasReward(TaskType::Week); });
KESTROW_RED_DOT(TaskMonth, kTaskEvents, [] { return HasReward(TaskType::Month); });

TaskProgressData::TaskProgressData(const TaskData& row, TaskType type)
    : id(row.id),
      mMaxValue(row.conditionCount.empty() ? 0 : row.conditionCount.front()),
      mConditionType(static_cast<TaskCondition>(row.conditionType)),
      Type(type) {}

// Takes exactly three fields, such as "12,3,0" for task 12 with 3 counted and not claimed. The
// target and the condition are not stored but come from the table's present row, so a changed row
// also changes tasks already drawn.
std::optional<TaskProgressData> TaskProgressData::Parse(std::string_view text, TaskType type) {
  const std::vector<std::string> fields = Split(text, ',');
  if (fields.size() != 3) return std::nullopt;
  const auto id = TryParse<int>(fields[0]);
  const auto progress = Decimal::TryParse(fields[1]);
  const auto claimed = TryParse<int>(fields[2]);
  const TaskData* row = id ? Tables().CfgTask.Find(*id) : nullptr;
  if (!row || !progress || !claimed || row->conditionCount.empty()) return std::nullopt;
  TaskProgressData task(*row, type);
  task.mProgress = *progress;
  task.mIsComplete = *claimed;
  return task;
}

const TaskData& TaskProgressData::Row() const { return Tables().CfgTask.At(id); }

// Progress is kept beyond the target and capped only by `Progress()`. With 90 counted of 100,
// adding 20 stores 110, `Progress()` gives 100, and the answer is true.
bool TaskProgressData::AddProgress(const Decimal& amount) {
  // A count that would pass the largest amount stays there.
  try {
    mProgress += amount;
  } catch (const std::overflow_error&) {
    mProgress = amount > 0 ? Decimal::Max() : Decimal::Min();
  }
  return Progress() >= mMaxValue;
}

// The flag is set before the event because the sort that the event sets off reads it. That sort
// moves tasks within the list, so after the trigger this object may hold a different task.
void TaskProgressData::Complete() {
  mIsComplete = 1;
  Events().Trigger(EventName::EVENT_TASK_COMPLETE, id, Type);
}

std::string TaskProgressData::Serialize() const { return Format("{0},{1},{2}", id, mProgress, mIsComplete); }

// `Init` and `Uninit` both build their table here, so what is registered and what is removed stay
// the same. Several events may feed one handler: three of them count as `BrokeGrenades` and two as
// `ThrowEnemyGrenades`.
EventTable PlayerTaskProxy::Handlers() {
  using namespace EventName;
  using Self = PlayerTaskProxy;
  return {
      {EVENT_GAME_MAIN_GOLD, {this, &Self::OnGoldChange}},
      {EVENT_GAME_MAIN_DIAMOND, {this, &Self::OnDiamondChange}},
      {EVENT_EQUIP_GET_NEW, {this, &Self::OnPushNewEquip}},
      {EVENT_EQUIP_STRENGTHEN, {this, &Self::OnStrengthenEquip}},
      {EVENT_EQUIP_PREPARE_TRANSFORM, {this, &Self::OnTransformEquip}},
      {EVENT_EQUIP_DECOMPOSE, {this, &Self::OnDecomposeEquip}},
      {EVENT_KILL_ENEMY, {this, &Self::OnKillEnemy}},
      {EVENT_HURT_ENEMY, {this, &Self::OnHurtEnemy}},
      {EVENT_CHAPTER_COMPLETE, {this, &Self::OnChapterComplete}},
      {EVENT_GAME_LEVEL_UP, {this, &Self::OnPlayerLevelUp}},
      {EVENT_BOOM_BE_HIT, {this, &Self::OnBrokeGrenades}},
      {EVENT_HIT_RPG, {this, &Self::OnBrokeGrenades}},
      {EVENT_HIT_EXPLODER, {this, &Self::OnBrokeGrenades}},
      {EVENT_BOOM_RE_THROW, {this, &Self::OnThrowEnemyGrenades}},
      {EVENT_THROW_BOOM, {this, &Self::OnThrowEnemyGrenades}},
      {EVENT_MISSION_COMPLETE, {this, &Self::OnStageComplete}},
      {VIDEO_FINISH, {this, &Self::OnWatchVideo}},
      {EVENT_OPEN_ONE_SUPPLY_BOX, {this, &Self::OnOpenSupplyBox}},
      {EVENT_COMPOSE_EQUIP, {this, &Self::OnComposeEquip}},
      {EVENT_TASK_ACHIEVE, {this, &Self::OnTaskDataChange}},
      {EVENT_TASK_COMPLETE, {this, &Self::OnTaskDataChange}},
  };
}

void PlayerTaskProxy::Init() {
  // A stream of its own, which the seed and the clock decide, so that drawing tasks moves no other feature's draws.
  mRandom.Seed(Engine::Config().seed ^ static_cast<uint64_t>(DateTimeUtil::GetTimeNow()) ^ kTaskStream);
  const PlayerSimpleData& record = PlayerRecord();
  DailyDatas = ReadList(record.DaliyTaskDataStr, TaskType::Daily);
  WeekDatas = ReadList(record.WeekTaskDataStr, TaskType::Week);
  MonthDatas = ReadList(record.MonthTaskDataStr, TaskType::Month);
  // A time that is missing, unreadable or off the calendar counts as never.
  const std::vector<std::string> times = Split(record.TaskRefreshTime.value_or(""), '|');
  const auto time = [&](size_t i) {
    const double value = i < times.size() ? ParseOr<double>(times[i], 0) : 0;
    // The comparison also turns away a NaN, which fails both tests. A time of 0 puts the next
    // refresh far in the past, so that list is drawn anew at once.
    return value >= 0 && value < kLastTime ? value : 0;
  };
  mDaliyRefreshTime = time(0);
  mWeekRefreshTime = time(1);
  mMonthRefreshTime = time(2);
  // Needs the lists and all three times in place, and runs before the handlers are registered, so
  // that no event counts towards a list about to be replaced.
  CheckTaskValid();
  Events().Register(Handlers());
}

void PlayerTaskProxy::Uninit() { Events().Unregister(Handlers()); }

void PlayerTaskProxy::Serialize() {
  PlayerSimpleData& record = PlayerRecord();
  record.DaliyTaskDataStr = WriteList(DailyDatas);
  record.WeekTaskDataStr = WriteList(WeekDatas);
  record.MonthTaskDataStr = WriteList(MonthDatas);
  // The order daily, week, month is the one that `Init` reads by index. "R" writes each double so
  // that it reads back as the same value.
  record.TaskRefreshTime = Format("{0:R}|{1:R}|{2:R}", mDaliyRefreshTime, mWeekRefreshTime, mMonthRefreshTime);
}

const TaskList* PlayerTaskProxy::ListOf(TaskType type) const {
  switch (type) {
    case TaskType::Daily: return &DailyDatas;
    case TaskType::Week: return &WeekDatas;
    case TaskType::Month: return &MonthDatas;
    default: return nullptr;
  }
}

// Shares the switch in `ListOf`. Casting the const away is allowed because this method is not
// const, so the lists it points to are not either.
TaskList* PlayerTaskProxy::GetDatasByType(TaskType type) { return const_cast<TaskList*>(ListOf(type)); }

void PlayerTaskProxy::CheckTaskValid() {
  const double now = DateTimeUtil::GetTimeNow();
  // An empty daily list stands for a player without tasks, so the weekly and monthly lists are
  // replaced too, even if they hold some.
  if (DailyDatas.empty()) {
    DailyDatas = CreateTaskDatas(TaskType::Daily);
    WeekDatas = CreateTaskDatas(TaskType::Week);
    MonthDatas = CreateTaskDatas(TaskType::Month);
    mDaliyRefreshTime = mWeekRefreshTime = mMonthRefreshTime = now;
    return;
  }
  // Draws one list anew and moves its time to now. Its old tasks go with their progress and any
  // reward not yet claimed.
  const auto refresh = [&](TaskType type, TaskList& list, double& time) {
    if (!IsDue(type)) return;
    list = CreateTaskDatas(type);
    time = now;
  };
  refresh(TaskType::Daily, DailyDatas, mDaliyRefreshTime);
  refresh(TaskType::Week, WeekDatas, mWeekRefreshTime);
  refresh(TaskType::Month, MonthDatas, mMonthRefreshTime);
}

// The comparison is strict: at the exact refresh moment the list still stands.
bool PlayerTaskProxy::IsDue(TaskType type) const { return DateTimeUtil::GetTimeNow() > GetNextRefreshTime(type); }

// Midnight UTC after the day of the draw, not 24 hours later: a list drawn at 23:00 UTC is due an
// hour later.
double PlayerTaskProxy::GetNextDailyRefreshTime() const {
  return Clock(DateTimeUtil::GetUTCDateTime(mDaliyRefreshTime).Date().AddDays(1));
}

double PlayerTaskProxy::GetNextWeekRefreshTime() const {
  const DateTime drawn = DateTimeUtil::GetUTCDateTime(mWeekRefreshTime);
  // Counts on from the day of the draw to the next day numbered 1: drawn on day 3 it is due 5 days
  // on, on day 7 the next day, and on day 1 a full week later.
  return Clock(drawn.Date().AddDays(8 - DateTimeUtil::GetWeekDay(drawn)));
}

// The first of the next month at midnight UTC. December needs the year raised as well: a list
// drawn on 15 December 2024 is due on 1 January 2025.
double PlayerTaskProxy::GetNextMonthRefreshTime() const {
  const DateTime drawn = DateTimeUtil::GetUTCDateTime(mMonthRefreshTime);
  const bool isDecember = drawn.Month() == 12;
  return Clock(DateTime(drawn.Year() + (isDecember ? 1 : 0), isDecember ? 1 : drawn.Month() + 1, 1));
}

double PlayerTaskProxy::GetNextRefreshTime(TaskType type) const {
  switch (type) {
    case TaskType::Daily: return GetNextDailyRefreshTime();
    case TaskType::Week: return GetNextWeekRefreshTime();
    default: return GetNextMonthRefreshTime();
  }
}

// Collects the eligible rows, draws from them by weight and shuffles the result. Both steps take
// their numbers from `mRandom`, so their order is part of what a given seed yields.
TaskList PlayerTaskProxy::CreateTaskDatas(TaskType type, int taskCount) {
  const int count = taskCount != 0            ? taskCount
                    : type == TaskType::Daily ? AppConst::DailyTaskCount
                    : type == TaskType::Week  ? AppConst::WeekTaskCount
                                              : AppConst::MonthTaskCount;
  std::vector<const TaskData*> candidates;
  for (const auto& [id, row] : Tables().CfgTask.Dic) {
    if (IsEligible(row, type)) candidates.push_back(&row);
  }
  std::vector<const TaskData*> taken = MathUtil::GetRandomList(
      candidates, count, [](const TaskData* row) { return row->weight; }, mRandom);
  MathUtil::SortRandom(taken, mRandom);
  TaskList list;
  for (const TaskData* row : taken) {
    // Holds the list to the count asked for.
    if (std::ssize(list) == count) break;
    list.emplace_back(*row, type);
  }
  return list;
}

// Asks for every eligible row in random order and takes the first that is not the present task.
// When no other row is eligible, the task stays as it is.
void PlayerTaskProxy::ReplaceSingleTask(TaskType type, int index) {
  TaskList* list = GetDatasByType(type);
  if (!list || index < 0 || index >= std::ssize(*list)) return;
  TaskProgressData& old = (*list)[static_cast<size_t>(index)];
  // A claimable task would lose its reward, and a claimed one would give the player another to
  // claim in its place.
  if (old.IsAchieve() || old.IsComplete()) return;
  for (const TaskProgressData& fresh : CreateTaskDatas(type, kEveryRow)) {
    if (fresh.id == old.id) continue;
    old = fresh;
    // Must leave here: `old` now holds the new id, and going on would overwrite it again with the
    // next row.
    return;
  }
}

// An index outside the list or a task that is not claimable changes nothing. The name, id and row
// are all used or fetched before `Complete`, as `task` may refer to another entry once the list is
// sorted.
void PlayerTaskProxy::Claim(TaskType type, int index, const Vec3& flyFrom) {
  TaskList* list = GetDatasByType(type);
  if (!list || index < 0 || index >= std::ssize(*list)) return;
  TaskProgressData& task = (*list)[static_cast<size_t>(index)];
  if (!task.IsAchieve()) return;
  // The list is sorted again once the task is claimed, so its rewards are read first.
  const TaskData& row = task.Row();
  // The name in the report is always asked for in Chinese, whatever language the player sees, with
  // the target filled in.
  const std::string name =
      Format(LanguageUtil::GetLanguage(row.taskDescribe, LanguageUtil::LanguageType::Chinese), task.MaxValue());
  StatisticsTools::TriggerBriscaTask(type, task.id, name);
  // Marked claimed before anything is granted, so whatever the rewards set off finds the task
  // already claimed.
  task.Complete();
  // Rewards and amounts are parallel lists, and the shorter one decides: three rewards with two
  // amounts grant the first two.
  const size_t pairs = std::min(row.rewards.size(), row.num.size());
  for (size_t i = 0; i < pairs; ++i) {
    LogicUtil::AddItem(row.rewards[i], row.num[i], StatisticsTools::ResouceChangeReason::Task, true, flyFrom);
  }
}

bool PlayerTaskProxy::CheckIsCanGetTaskReward() const {
  return CheckIsCanGetTaskReward(DailyDatas) || CheckIsCanGetTaskReward(WeekDatas) ||
         CheckIsCanGetTaskReward(MonthDatas);
}

bool PlayerTaskProxy::CheckIsCanGetTaskReward(const TaskList& list) {
  return std::ranges::any_of(list, &TaskProgressData::IsAchieve);
}

bool PlayerTaskProxy::CheckIsCanGetTaskReward(TaskType type) const {
  const TaskList* list = ListOf(type);
  return list && CheckIsCanGetTaskReward(*list);
}

// Daily comes before week and month when several have a reward. The daily supply box is not
// considered, so it alone still yields `None`.
TaskType PlayerTaskProxy::GetFirstViewType() const {
  for (const TaskType type : {TaskType::Daily, TaskType::Week, TaskType::Month}) {
    if (CheckIsCanGetTaskReward(type)) return type;
  }
  return TaskType::None;
}

std::pair<int, int> PlayerTaskProxy::GetAchieveOrCompleteCount(TaskType type) const {
  const TaskList* list = ListOf(type);
  if (!list) return {0, 0};
  const auto done =
      std::ranges::count_if(*list, [](const auto& task) { return task.IsAchieve() || task.IsComplete(); });
  return {static_cast<int>(done), static_cast<int>(list->size())};
}

bool PlayerTaskProxy::CanReplace(TaskType type) const {
  const auto [done, all] = GetAchieveOrCompleteCount(type);
  // The half is rounded down: a list of five needs two tasks done, a list of four also two.
  return done >= all / 2;
}

bool PlayerTaskProxy::IsTodayComplete() const {
  const auto [done, all] = GetAchieveOrCompleteCount(TaskType::Daily);
  return done == all;
}

bool PlayerTaskProxy::IsGetTodaySupplyBox() const {
  const std::string stored = DB().PlayerKVProxy->Get(PlayerKVProxy::KVKey::TaskDailySupplyBoxTime);
  // A stored time that does not parse counts as 0, which is long past and so leaves the box
  // unclaimed today.
  return IsToday(DayRule::LocalDate, ParseOr<double>(stored, 0));
}

bool PlayerTaskProxy::IsCanGetDailySupplyBox() const { return IsTodayComplete() && !IsGetTodaySupplyBox(); }

void PlayerTaskProxy::GetDailySupplyBox() {
  DB().PlayerKVProxy->Set(PlayerKVProxy::KVKey::TaskDailySupplyBoxTime, ToText(DateTimeUtil::GetTimeNow(), "R"));
  // No task has changed here; the event makes the red dots look again. The proxy's own handler
  // ignores the id and only sorts the daily list.
  Events().Trigger(EventName::EVENT_TASK_COMPLETE, 0, TaskType::Daily);
}

void PlayerTaskProxy::CheckIsTriggerTask(TaskCondition condition, const Decimal& amount) {
  // Every task of the lists as they stand gets its share before any is reported, since a report sorts its list.
  std::vector<std::pair<int, TaskType>> reached;
  for (TaskList* list : {&DailyDatas, &WeekDatas, &MonthDatas}) {
    for (TaskProgressData& task : *list) {
      // A claimable task is passed over, so it is reported once: at 8 of 10 an amount of 5 reaches
      // the target and is reported, and the next amount skips it.
      if (task.mConditionType != condition || task.IsAchieve()) continue;
      // A claimed task keeps counting, but only one that has just become claimable is reported.
      if (task.AddProgress(amount) && !task.IsComplete()) reached.emplace_back(task.id, task.Type);
    }
  }
  // Works from copied ids and types, since handlers may move the tasks about while the loop runs.
  for (const auto& [id, type] : reached) Events().Trigger(EventName::EVENT_TASK_ACHIEVE, id, type);
}

// Puts claimable tasks first (key -1), then those in progress (0), then claimed ones (1). The
// stable sort keeps the order within each group, so tasks do not jump about without cause.
void PlayerTaskProxy::OnTaskDataChange(int, TaskType type) {
  TaskList* list = GetDatasByType(type);
  if (!list) return;
  std::ranges::stable_sort(*list, std::less(), [](const TaskProgressData& task) {
    return (task.IsComplete() ? 1 : 0) - (task.IsAchieve() ? 1 : 0);
  });
}

void PlayerTaskProxy::OnGoldChange(const Decimal& amount, bool isGain) {
  if (isGain) CheckIsTriggerTask(TaskCondition::GainGold, amount);
}

void PlayerTaskProxy::OnDiamondChange(uint64_t amount, bool isGain) {
  if (isGain) CheckIsTriggerTask(TaskCondition::GainDiamond, amount);
}

// A kill may count twice: a boss advances both `KillTarget` and `KillBoss`.
void PlayerTaskProxy::OnKillEnemy(Ref<Node>, int, EBehurtType, EnemyType rank) {
  CheckIsTriggerTask(TaskCondition::KillTarget, 1);
  if (static_cast<int>(rank) == kVehicle) CheckIsTriggerTask(TaskCondition::DestroyCar, 1);
  if (static_cast<int>(rank) == kBoss) CheckIsTriggerTask(TaskCondition::KillBoss, 1);
}

void PlayerTaskProxy::OnHurtEnemy(int damage, EBehurtType shown) {
  // Leaves before the head shot is counted too: a hit of 999999 counts, one of 1000000 advances
  // neither condition.
  if (damage > kMaxCountedHit) return;
  CheckIsTriggerTask(TaskCondition::Hurt, damage);
  if (static_cast<int>(shown) == kHeadShot) CheckIsTriggerTask(TaskCondition::HitHead, 1);
}

void PlayerTaskProxy::OnPlayerLevelUp(uint32_t level, uint32_t previous) {
  // Widened to signed before subtracting, as a lower level would otherwise wrap round to a huge
  // amount. Going from 5 to 7 counts 2.
  CheckIsTriggerTask(TaskCondition::PlayerLevel, static_cast<int64_t>(level) - static_cast<int64_t>(previous));
}

}  // namespace kestrow

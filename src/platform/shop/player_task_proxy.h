#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/decimal.h"
#include "base/math.h"
#include "base/random.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "data/data_interface.h"

namespace kestrow {

struct TaskData;

/// What a task counts.
enum class TaskCondition {
  None,
  KillTarget,
  Hurt,
  HitHead,
  BrokeGrenades,
  ThrowEnemyGrenades,
  EquipCollection,
  EquipStrengthen,
  EquipDecompose,
  EquipTransform,
  PlayerLevel,
  ChapterComplete,
  GainGold,
  GainDiamond,
  DestroyCar,
  KillBoss,
  StageComplete,
  WatchVideo,
  OpenSupplyBox,
  MixEquip,
};

/// One task of a list: in progress, then claimable once its progress reaches the target, then claimed.
class TaskProgressData {
 public:
  /// From a row, with no progress.
  TaskProgressData(const TaskData& row, TaskType type);
  /// From the stored "id,progress,claimed"; nothing when it does not parse or names no row.
  static std::optional<TaskProgressData> Parse(std::string_view text, TaskType type);

  int id = 0;
  Decimal mProgress;
  int mIsComplete = 0;
  Decimal mMaxValue;
  TaskCondition mConditionType = TaskCondition::None;
  TaskType Type = TaskType::None;

  Decimal Progress() const { return mProgress < mMaxValue ? mProgress : mMaxValue; }
  const Decimal& MaxValue() const { return mMaxValue; }
  /// Claimable.
  bool IsAchieve() const { return Progress() >= mMaxValue && !IsComplete(); }
  /// Claimed.
  bool IsComplete() const { return mIsComplete == 1; }
  const TaskData& Row() const;

  /// Counts an amount; reports whether the task now stands at its target.
  bool AddProgress(const Decimal& amount);
  /// Marks it claimed and raises `EVENT_TASK_COMPLETE`.
  void Complete();
  std::string Serialize() const;
};

using TaskList = std::vector<TaskProgressData>;

/// The daily, weekly and monthly lists of tasks: drawn from the task table, advanced by the game's events, claimed for
/// their rewards, swapped by video once half a list is done, and drawn anew when their period has passed.
class PlayerTaskProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;
  void Serialize() override;

  TaskList DailyDatas, WeekDatas, MonthDatas;
  double mDaliyRefreshTime = 0, mWeekRefreshTime = 0, mMonthRefreshTime = 0;

  /// Null for `None`.
  TaskList* GetDatasByType(TaskType type);
  /// Draws anew each list whose period has passed; all three for a player who has no daily list.
  void CheckTaskValid();
  /// Whether the list's next refresh moment has passed: the test that `CheckTaskValid` and the open window share.
  bool IsDue(TaskType type) const;
  double GetNextDailyRefreshTime() const;
  double GetNextWeekRefreshTime() const;
  double GetNextMonthRefreshTime() const;
  double GetNextRefreshTime(TaskType type) const;

  /// A weighted draw of the rows the player may take; 0 stands for the list's own size.
  TaskList CreateTaskDatas(TaskType type, int taskCount = 0);
  /// Puts another eligible task in place of the one at `index`, while that one is still in progress.
  void ReplaceSingleTask(TaskType type, int index);
  /// Claims a claimable task: reports it, marks it claimed and grants its rewards, flying from `flyFrom`.
  void Claim(TaskType type, int index, const Vec3& flyFrom);

  bool CheckIsCanGetTaskReward() const;
  static bool CheckIsCanGetTaskReward(const TaskList& list);
  bool CheckIsCanGetTaskReward(TaskType type) const;
  TaskType GetFirstViewType() const;
  /// [claimable or claimed, all] of a list.
  std::pair<int, int> GetAchieveOrCompleteCount(TaskType type) const;
  /// Whether a list has done enough for its tasks in progress to be swapped.
  bool CanReplace(TaskType type) const;
  bool IsTodayComplete() const;
  bool IsGetTodaySupplyBox() const;
  bool IsCanGetDailySupplyBox() const;
  /// Records today's claim of the daily box; the caller grants the box.
  void GetDailySupplyBox();

  /// Counts an amount towards every task of the condition that is not claimable, daily, weekly, then monthly.
  void CheckIsTriggerTask(TaskCondition condition, const Decimal& amount);

 private:
  const TaskList* ListOf(TaskType type) const;
  EventTable Handlers();
  void OnTaskDataChange(int id, TaskType type);

  Random mRandom;

  void OnGoldChange(const Decimal& amount, bool isGain);
  void OnDiamondChange(uint64_t amount, bool isGain);
  void OnKillEnemy(Ref<Node>, int, EBehurtType, EnemyType rank);
  void OnHurtEnemy(int damage, EBehurtType shown);
  void OnPlayerLevelUp(uint32_t level, uint32_t previous);
  void OnBrokeGrenades() { CheckIsTriggerTask(TaskCondition::BrokeGrenades, 1); }
  void OnThrowEnemyGrenades() { CheckIsTriggerTask(TaskCondition::ThrowEnemyGrenades, 1); }
  void OnPushNewEquip() { CheckIsTriggerTask(TaskCondition::EquipCollection, 1); }
  void OnStrengthenEquip() { CheckIsTriggerTask(TaskCondition::EquipStrengthen, 1); }
  void OnTransformEquip() { CheckIsTriggerTask(TaskCondition::EquipTransform, 1); }
  void OnDecomposeEquip(int count) { CheckIsTriggerTask(TaskCondition::EquipDecompose, count); }
  void OnChapterComplete() { CheckIsTriggerTask(TaskCondition::ChapterComplete, 1); }
  void OnStageComplete() { CheckIsTriggerTask(TaskCondition::StageComplete, 1); }
  void OnWatchVideo() { CheckIsTriggerTask(TaskCondition::WatchVideo, 1); }
  void OnOpenSupplyBox() { CheckIsTriggerTask(TaskCondition::OpenSupplyBox, 1); }
  void OnComposeEquip(int count) { CheckIsTriggerTask(TaskCondition::MixEquip, count); }
};

}  // namespace kestrow

#pragma once

#include "core/analytics/statistics_tools.h"
#include "core/time/timer.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct TaskBhvr;

/// The daily, weekly and monthly tasks, one list at a time, with the time left until it renews and, on the daily tab,
/// the box that all the day's tasks open.
class TaskWin : public Window<TaskBhvr> {
 public:
  std::string UIPath() const override { return "Builds/task/task"; }

  /// Opens on that list; `None` opens on the first list that has a reward waiting.
  void ShowByType(TaskType type);

  TaskType ShownType() const { return mCurViewType; }
  /// Shows the rows of the list again, as they now stand.
  void RedrawRows();

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnOpenAniComplete() override;
  void OnHide() override;

  void RefreshTasks(TaskType type);
  void OnTick();
  void CheckAdShow();
  void UpdateDailySupplyBox();
  void OnTaskDataChange(int id, TaskType type);
  void OnClickGetSupplyBox();
  void OnClickClose();

  TaskType mToTaskType = TaskType::None;
  TaskType mCurViewType = TaskType::Daily;
  double mNextRefreshTime = 0;
  bool mIsAlreadyCheckAdShow = false;
  Timer mTimer;
};

}  // namespace kestrow

#include "core/analytics/statistics_tools.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "platform/shop/player_task_proxy.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow::tour {
namespace {

/// Reaches and claims the first half of the daily tasks, as a player who has played a while that day has, which lets
/// him swap each task still in progress for another by video.
void ClaimHalfOfTheDay() {
  PlayerTaskProxy& tasks = *DB().PlayerTaskProxy;
  // Each claim sorts the list, so the tasks are picked by their ids before any is claimed.
  std::vector<int> ids;
  for (size_t i = 0; i < tasks.DailyDatas.size() / 2; ++i) ids.push_back(tasks.DailyDatas[i].id);
  for (const int id : ids) {
    for (TaskProgressData& task : tasks.DailyDatas) {
      if (task.id != id) continue;
      task.AddProgress(task.MaxValue());
      task.Complete();
      break;
    }
  }
}

}  // namespace

void TasksLeg(Tour& tour) {
  GetWindow<TaskWin>()->ShowByType(TaskType::Daily);
  tour.Look("tasks/daily");
  tour.driver.Tap("MonthToggle");
  tour.Visit("tasks/monthly");
  ClaimHalfOfTheDay();
  GetWindow<TaskWin>()->ShowByType(TaskType::Daily);
  tour.Visit("tasks/daily half done");
  tour.Visit("shop/energy", ViewName::BuyEnergy);
}

}  // namespace kestrow::tour

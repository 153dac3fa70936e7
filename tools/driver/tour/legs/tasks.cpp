#include "core/analytics/statistics_tools.h"
#include "core/windows/panel_manager.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/shop/tasks/task_win.h"

namespace kestrow::tour {

void TasksLeg(Tour& tour) {
  GetWindow<TaskWin>()->ShowByType(TaskType::Daily);
  tour.Look("tasks/daily");
  tour.driver.Tap("MonthToggle");
  tour.Visit("tasks/monthly");
  tour.Visit("shop/energy", ViewName::BuyEnergy);
}

}  // namespace kestrow::tour

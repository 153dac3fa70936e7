/*
 * Starts an event, fills it with points and looks at the windows that belong to events. Each
 * window is opened with its arguments first, and the Visit that follows closes it again, so that
 * the next one stands alone.
 */
#include "core/windows/panel_manager.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/activity/event_choice_win.h"
#include "ui/activity/event_settlement_win.h"
#include "ui/hall/pop_ups/fang_zhi_guide_win.h"

namespace kestrow::tour {

void EventsLeg(Tour& tour) {
  tour.Visit("events/choice", ViewName::MiniGameChange);
  // The festival's window, with points enough for its first row.
  DB().PlayerActivityProxy->PushRunningActivity(ActivityType::ChunJie, 1);
  GetWindow<MiniGameChangeWin>()->Enter(1);
  DB().PlayerActivityProxy->AddPoint(ActivityType::ChunJie, 2400);
  // Look leaves the window open, so the Visit below sees the same window once more after another
  // settling, and then closes it.
  tour.Look("events/festival");
  tour.Visit("events/festival");
  GetWindow<MiniGameChangeWin>()->Enter(2);
  tour.Visit("events/zombie");
  GetWindow<ActivitySettlementWin>()->ShowByPoint(350);
  tour.Visit("events/settlement", 1.5f);
  GetWindow<FangZhiGuideWin>()->ShowByPos(Vec3(0), {}, {}, GuideType::Activity);
  tour.Visit("events/unlocked");
}

}  // namespace kestrow::tour

/*
 * Looks at the hall in two legs, as it opens and later through its tabs.
 */
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/chapter/unlock_chapter_message_win.h"
#include "ui/hall/hall_win.h"

namespace kestrow::tour {

void HallLeg(Tour& tour) {
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 11250, 12480);
  // The longer wait lets the change of power play before the look.
  tour.Visit("hall/power", 1.6f);
  tour.Visit("hall/chapters");
}

void HallTabsLeg(Tour& tour) {
  GetWindow<UnlockChapterMessageWin>()->UnLockChapter(kChapter);
  tour.Visit("hall/unlocked", 1.5f);
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Talent);
  tour.Visit("hall/talents");
  // Visit leaves the hall open on the talent tab, so the tab is turned back for the next leg.
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

}  // namespace kestrow::tour

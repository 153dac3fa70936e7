#include "base/seam.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "data/chapter_progress.h"
#include "data/game_db.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "ui/hall/hall_win.h"

namespace kestrow::tour {
namespace {

/// The wheel opens only past chapter 1005, further than the tour's player has come: while the tour looks at it, the
/// player is taken for one who has reached the chip tutorial's chapter.
struct WheelChapters : Tracked, ChapterProgress {
  int EasyChapter() const override { return 1006; }
  bool IsChapterComplete(int chapterId) const override { return chapterId < EasyChapter(); }
  bool CheckChapterIsUnlock(int chapterId) const override { return chapterId <= EasyChapter(); }
};

}  // namespace

void LuckDrawLeg(Tour& tour) {
  WheelChapters chapters;
  Seam<ChapterProgress>::Connect(&chapters);
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  GetWindow<HallWin>()->ShowShopPage(ShopType::LuckDraw);
  tour.Visit("shop/wheel");
  tour.Visit("shop/wheel odds", ViewName::LuckDraw);
  Seam<ChapterProgress>::Connect(DB().PlayerChapterProxy.Get());
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  GetWindow<HallWin>()->JumpChildView(HallChildViewType::Chapter);
}

}  // namespace kestrow::tour

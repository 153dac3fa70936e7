/*
 * Drives the hall's pop-up queue with five stub entries in place of the game's own, so that a test
 * decides which window is due and reads back which were checked and which opened. The fixture
 * swaps the stubs in when it is built and hands the saved entries back when it ends. Tests move
 * the queue by events for entering the hall, the hall being ready and a window hiding. The stubs
 * open nothing on screen, so a test must trigger each hide itself.
 */
#include <set>

#include "core/events/event_manager.h"
#include "data/guide/player_guide_proxy.h"
#include "support/game/player_data_test.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

using enum ViewName;

/// Five windows in the places of the hall's own, which pop up when the test says they are due, and say so.
class PopUpQueueTest : public PlayerDataTest {
 protected:
  struct Place {
    BeginBatch batch;
    int place;
    ViewName view;
  };
  static constexpr Place kPlaces[] = {{BeginBatch::EnterHall, 1, OfflineReward},
                                      {BeginBatch::EnterHall, 2, Sign},
                                      {BeginBatch::EnterHall, 3, Notice},
                                      {BeginBatch::HallReady, 1, SpringFestival},
                                      {BeginBatch::HallReady, 2, InComeLay}};

  PopUpQueueTest() {
    for (const Place& place : kPlaces) {
      const ViewName view = place.view;
      // SwapEntry hands back the entry it replaces. The stubs capture `this`, so they must be out
      // of the queue's table before the fixture is gone, which the destructor sees to.
      mGameEntries.push_back(PlayerBeginProxy::SwapEntry(place.batch, place.place,
                                                         BeginEntry{[this, view] {
                                                                      // Logged before the answer is given, so a window
                                                                      // that is not due still appears in `checked`.
                                                                      checked.push_back(view);
                                                                      return due.contains(view);
                                                                    },
                                                                    [this, view] { opened.push_back(view); }, view}));
    }
    // Chapter 1003 and step 4 of the chest tutorial let the queue run. With 1002, or with step 1,
    // a test below finds that nothing opens.
    mChapters.reached = 1003;
    DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 4);
    RestartProxies();
  }
  ~PopUpQueueTest() override {
    // The game's own entries go back, for the tests that run after these in the same process.
    for (size_t index = 0; index < std::size(kPlaces); ++index) {
      PlayerBeginProxy::SwapEntry(kPlaces[index].batch, kPlaces[index].place, mGameEntries[index]);
    }
  }

  static PlayerBeginProxy& Queue() { return *DB().PlayerBeginProxy; }
  static void Enter() { Events().Trigger(EventName::EVENT_GAME_ENTER_HALL); }
  static void Ready() { Events().Trigger(EventName::EVENT_GAME_HALL_READY); }
  static void Hide(ViewName view) { Events().Trigger(EventName::EVENT_GAME_UI_HIDE, view); }

  // Read at the moment of each check, so a test can change it between two events.
  std::set<ViewName> due;
  std::vector<ViewName> checked, opened;

 private:
  // Runs parallel to kPlaces: entry i came from place i and goes back there.
  std::vector<std::optional<BeginEntry>> mGameEntries;
};

TEST_F(PopUpQueueTest, WithNothingDueEveryCheckRunsInTurnAndTheRunEnds) {
  Enter();
  Ready();
  EXPECT_EQ(checked,
            (std::vector{OfflineReward, Sign, Notice, OfflineReward, Sign, Notice, SpringFestival, InComeLay}));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(Queue().IsBeginActive());
}

TEST_F(PopUpQueueTest, TheFirstDueWindowOpensAndEachHideOpensTheNextDue) {
  due = {OfflineReward, Notice};
  Enter();
  Ready();
  EXPECT_EQ(opened, std::vector{OfflineReward});
  EXPECT_TRUE(Queue().IsBeginActive());
  Hide(Hall);  // a window that is not queued moves nothing
  EXPECT_EQ(opened, std::vector{OfflineReward});
  Hide(OfflineReward);
  // Sign lies between the two but is not due, so the queue passes over it.
  EXPECT_EQ(opened, (std::vector{OfflineReward, Notice}));
  Hide(Notice);
  EXPECT_FALSE(Queue().IsBeginActive());
  EXPECT_EQ(std::ranges::count(checked, SpringFestival), 0);  // the hall-ready windows were not added in this run
}

TEST_F(PopUpQueueTest, BeforeTheShopOpensOrDuringATutorialNothingPopsUp) {
  due = {Sign};
  // The chapter is looked at before any window's own check, hence the empty `checked`.
  mChapters.reached = 1002;
  Enter();
  Ready();
  EXPECT_TRUE(checked.empty());

  mChapters.reached = 1003;
  DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 1);
  Ready();
  Ready();
  EXPECT_TRUE(opened.empty());
  Hide(Sign);  // the sign-in opened by hand leaves the queue, the others stay
  DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 4);
  // Sign is due again here, yet only Notice opens, which shows that the hide took Sign out of the
  // queue.
  due = {Sign, Notice};
  Ready();
  EXPECT_EQ(opened, std::vector{Notice});
}

TEST_F(PopUpQueueTest, ABreakEmptiesTheRunAndAReplacedNameIsWaitedFor) {
  due = {Sign, SpringFestival, InComeLay};
  Enter();
  Ready();
  ASSERT_EQ(opened, std::vector{Sign});
  // From here the queue waits for CommonReward to hide, so hiding Sign moves nothing.
  Queue().ReplaceViewName(Sign, CommonReward);
  Hide(Sign);
  EXPECT_EQ(opened, std::vector{Sign});
  Hide(CommonReward);
  EXPECT_EQ(opened, (std::vector{Sign}));  // the hall-ready windows come only after a battle
  Ready();
  EXPECT_EQ(opened, (std::vector{Sign, SpringFestival}));
  // InComeLay is still due at this point; without the break the next hide would be its turn.
  Queue().TryToBreak();
  Hide(SpringFestival);
  EXPECT_EQ(opened, (std::vector{Sign, SpringFestival}));
}

}  // namespace
}  // namespace kestrow

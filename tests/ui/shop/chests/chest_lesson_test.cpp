/*
 * Plays the chest lesson by touch, then checks how the hall's ready event and its pop-up queue
 * work together once the lesson is over. Both fixtures share one set-up, where the step given to
 * the guide proxy decides whether a test starts inside the lesson or after it. The lesson test
 * ends by killing and relaunching the game, to see that the rewards were saved.
 */
#include "battle/progression/player_chapter_proxy.h"
#include "core/language/language_util.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/shop/player_chest_proxy.h"
#include "ui/hall/hall_fixture.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

/// A player who has just passed chapter 1002, and is taught the chests.
class ChestLessonTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1002001);
    // The chapter's row is added before the chapter is unlocked, and the lesson's step is set
    // before Reload, so that the rebuilt hall starts from all of it.
    AddOneStageChapter(1003);
    DB().PlayerChapterProxy->UnlockChapter(1003);
    PlayerRecord().IsJumpGuide = false;
    DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, mLessonStep);
    Reload();
  }

  int mLessonStep = 1;
};

/// The same player once the lesson is over.
class TaughtHallTest : public ChestLessonTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the 4 is in place when SetUp hands
  // the step to the guide. The lesson itself goes through steps 1 to 3.
  TaughtHallTest() { mLessonStep = 4; }
};

TEST_F(ChestLessonTest, TheLessonLeadsByTouchFromTheShopToTheTutorialChestsRewardsWhichStay) {
  ASSERT_TRUE(DB().PlayerGuideProxy->IsInGuide());
  Drive().Wait(0.5f);
  // Each step says what the finger points at.
  EXPECT_EQ(TextOf("TalkText"), LanguageUtil::GetLanguage("GuideTalkOpenChest1"));
  Run("tap ShopToggle\n wait 0.5");
  ASSERT_EQ(Hall().CurChildViewType(), HallChildViewType::Shop);
  ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::OpenChest, 2));
  ASSERT_TRUE(Shown("HandBox"));
  const Rect button = Shown("WatchButton")->GetComponent<UiRect>()->ScreenBounds();
  EXPECT_TRUE(button.Contains(Canvas::WorldToScreen(Shown("HandBox")->Position()))) << "the finger is on the button";
  EXPECT_EQ(TextOf("TalkText"), LanguageUtil::GetLanguage("GuideTalkOpenChest2"));
  Run("tap WatchButton\n wait 0.5");
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin")) << "the tutorial's chest wants no video";
  EXPECT_EQ(TextOf("SupplyItemNumText"), "5/5");
  // Five taps reveal the five rewards and the sixth brings up the result. The 1.3 s between them
  // lets one reveal end before the next tap.
  for (int tap = 0; tap < 6; ++tap) Run("tap BoxButton\n wait 1.3");
  ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::OpenChest, 3));
  EXPECT_EQ(TextOf("TalkText"), LanguageUtil::GetLanguage("GuideTalkOpenChest3"));
  Run("tap CloseButton\n wait 1.5");
  EXPECT_TRUE(DB().PlayerGuideProxy->IsFinish());
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin"));
  EXPECT_TRUE(DB().PlayerEquipProxy->IsBagHaveEquip(4000001));
  EXPECT_TRUE(Shown("ShopRedPoint")) << "video chests are left";
  Drive().Wait(0.2f);

  Kill();
  LaunchAndSignIn();
  Drive().Wait(0.5f);
  EXPECT_TRUE(DB().PlayerEquipProxy->IsBagHaveEquip(4000001));
  EXPECT_TRUE(DB().PlayerEquipProxy->IsBagHaveEquip(5000001));
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold(), 1500);
  EXPECT_EQ(DB().PlayerChestProxy->GetDailySupplyFreeLeftNum(ChestBoxType::VideoC), 4);
}

TEST_F(TaughtHallTest, TheHallIsReadyOnceAShowingOnlyWhileItsPopUpQueueRuns) {
  int readies = 0;
  Events().Register(EventName::EVENT_GAME_HALL_READY, {&Hall(), [&] { ++readies; }});
  const auto arrive = [&] {
    // The count starts afresh at each call, so the answer runs from 0 to 2: how many of the two
    // arrivals made the hall say it is ready.
    readies = 0;
    for (int time = 0; time < 2; ++time) {
      Events().Trigger(EventName::EVENT_CHECK_TRAIN_OR_GUIDE);
      Drive().Wait(0.2f);
    }
    return readies;
  };
  // Entering the hall popped up the day's sign-in through the queue, and it was closed: this showing was ready once.
  EXPECT_EQ(arrive(), 0) << "the queue ran in this showing";
  Hall().Hide();
  Hall().Show();
  Drive().Wait(0.5f);
  EXPECT_EQ(arrive(), 2) << "nothing pops up, so each arrival says so";

  // A window that pops up and stays.
  const std::optional<BeginEntry> gameEntry =
      PlayerBeginProxy::SwapEntry(BeginBatch::HallReady, 1, BeginEntry{[] { return true; }, [] {}, ViewName::Notice});
  // The entry swapped in is due whenever it is asked, and its action does nothing, so no window
  // closes to end the queue. It is still active after the second arrival.
  EXPECT_EQ(arrive(), 1);
  EXPECT_TRUE(DB().PlayerBeginProxy->IsBeginActive());
  // SwapEntry is static, so the entry would outlast this fixture. The game's own goes back for the
  // tests that follow.
  PlayerBeginProxy::SwapEntry(BeginBatch::HallReady, 1, gameEntry);
}

TEST_F(TaughtHallTest, EnteringTheHallPopsUpTheDaysSignInThroughTheQueue) {
  // The sign-in of the set-up's launch has been closed already, so a fresh launch is needed to see
  // it pop up.
  Kill();
  LaunchAndSignIn();
  Drive().Wait(0.5f);
  ASSERT_TRUE(Drive().IsShown("SignNewWin"));
  EXPECT_TRUE(DB().PlayerBeginProxy->IsBeginActive());
  CloseSignIn();
  EXPECT_FALSE(Drive().IsShown("SignNewWin"));
  EXPECT_FALSE(DB().PlayerBeginProxy->IsBeginActive()) << "nothing else was due";
}

}  // namespace
}  // namespace kestrow

/*
 * Checks the day's events both in their proxy and in the windows that show them. A test on the
 * fixture enters the hall at a stage, feeds points or plays straight into the proxy, then reads
 * back rows, rewards, texts and buttons. Later tests cover the settlement doubled by a video, the
 * unlock pop-up, and how the event window gives way to a lesson or a running battle. The slider's
 * arithmetic is tested by itself, without a game.
 */
#include <gmock/gmock.h>

#include "base/seam.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/windows/panel_manager.h"
#include "data/activity/player_activity_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "driver/autoplay/autoplayer.h"
#include "support/game/held_curtain.h"
#include "ui/activity/event_choice_win.h"
#include "ui/activity/event_settlement_win.h"
#include "ui/activity/event_win.h"
#include "ui/activity/score_slider.h"
#include "ui/hall/hall_fixture.h"
#include "ui/hall/pop_ups/fang_zhi_guide_win.h"

namespace kestrow {
namespace {

using Status = ActivityStatus;

class ActivityTest : public HallFixture {
 protected:
  static PlayerActivityProxy& Activities() { return *DB().PlayerActivityProxy; }
  static std::vector<int> Thresholds(ActivityType type) {
    std::vector<int> thresholds;
    for (const ActivityItem& row : Activities().GetCurStepActivity(type)) thresholds.push_back(row.maxValue);
    return thresholds;
  }
  // A threshold may recur in another chapter, so the row must also belong to chapter 1002, which
  // the tests that call this enter with `Enter(1002001)`. `None` means that no row fits, and so
  // fails an expectation of any other status.
  static Status StatusOf(ActivityType type, int threshold) {
    for (const ActivityItem& row : Activities().GetDatas(type)) {
      if (row.maxValue == threshold && Tables().CfgActivity.At(row.id).chapterId == 1002) return row.Status;
    }
    return Status::None;
  }
};

TEST_F(ActivityTest, TheDaysRowsHaveOneRowAThresholdAndTheirOwnRewards) {
  Enter(1002001);
  EXPECT_THAT(Thresholds(ActivityType::Zombie), ::testing::ElementsAre(120, 380, 750, 1250));
  // No festival runs without its notice; its rows are drawn once one starts it.
  EXPECT_THAT(Thresholds(ActivityType::ChunJie), ::testing::IsEmpty());
  Activities().PushRunningActivity(ActivityType::ChunJie, 5);
  std::vector<int> festival = Thresholds(ActivityType::ChunJie);
  // The festival's rows are compared in sorted order, so the test does not depend on how they are
  // drawn. The Zombie rows above must come in rising order by themselves.
  std::ranges::sort(festival);
  EXPECT_THAT(festival, ::testing::ElementsAre(1880, 3750, 7500, 12500));
  for (const ActivityItem& row : Activities().GetCurStepActivity(ActivityType::Zombie)) {
    const std::vector<BaseItem> rewards = Activities().GetTodayRewards(ActivityType::Zombie, row.id);
    // The size is asserted before the list is indexed. An id without a row, such as 999 below,
    // gives an empty list.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0], (BaseItem{Tables().CfgActivity.At(row.id).TreasureId, 1})) << "the chest comes first";
  }
  EXPECT_TRUE(Activities().GetTodayRewards(ActivityType::Zombie, 999).empty());
}

TEST_F(ActivityTest, PointsAddUpTheBestIsOneSettlementAndANewDayStartsAgain) {
  Enter(1002001);
  // 300 and 200 make a total of 500 for the festival, but its best stays at the larger one, 300.
  Activities().AddPoint(ActivityType::ChunJie, 300);
  Activities().AddPoint(ActivityType::ChunJie, 200);
  EXPECT_EQ(Activities().GetPoint(ActivityType::ChunJie), 500);
  EXPECT_EQ(Activities().GetTodayPoint(ActivityType::ChunJie), 500);
  EXPECT_EQ(Activities().GetBestPoint(ActivityType::ChunJie), 300);

  // The Zombie rows are reached by the best single settlement, not by a sum.
  Activities().AddPoint(ActivityType::Zombie, 100);
  Activities().AddPoint(ActivityType::Zombie, 100);
  // The sum of 200 is past 120, but the best is 100, so the row is still open.
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 120), Status::Doing);
  // One settlement of 400 completes the rows at 120 and 380 together and stops short of 750.
  Activities().AddPoint(ActivityType::Zombie, 400);
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 120), Status::Complete);
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 380), Status::Complete);
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 750), Status::Doing);
  Activities().ClickSetCorpseTimes();
  EXPECT_EQ(Activities().CorpseFreeTimes(), 1);

  // 90000 seconds are 25 hours, so the day changes whatever the time at the start. Today's points,
  // the Zombie best, its rows and its count of plays all have to begin again.
  Run("away 90000\nwait 2");
  EXPECT_EQ(Activities().GetTodayPoint(ActivityType::ChunJie), 0);
  EXPECT_EQ(Activities().GetPoint(ActivityType::Zombie), 0);
  EXPECT_EQ(Activities().GetBestPoint(ActivityType::Zombie), 0) << "the Zombie best is the day's";
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 120), Status::Doing);
  EXPECT_EQ(Activities().CorpseFreeTimes(), 0);
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(ActivityTest, ARowIsClaimedByTouchAndTheSettlementDoublesOnce) {
  Enter(1002001);
  // `Enter(2)` opens the Zombie event, and `Enter(1)` further down opens the festival.
  GetWindow<MiniGameChangeWin>()->Enter(2);
  Drive().Wait(1);
  // The chest is the first reward, so the material is the second. Its count is taken before the
  // claim, to be compared afterwards.
  const int material =
      Activities()
          .GetTodayRewards(ActivityType::Zombie, Activities().GetCurStepActivity(ActivityType::Zombie).front().id)[1]
          .id;
  const int before = DB().PlayerStuffProxy->GetCount(material);
  Activities().AddPoint(ActivityType::Zombie, 200);
  Drive().Wait(0.5f);
  // The day's best against the row's, as one figure: green once it is reached, red below.
  const auto score = [](const Ref<Node>& row) {
    std::string shown;
    std::vector<Color> colors;
    // Colours belong to single letters, so the text is read letter by letter. The first letter,
    // part of the player's own score, decides the answer. The cast to `char` is enough for digits
    // and a slash.
    for (const Letter& letter : row->FindDescendant("CurrentIngot")->GetComponent<Text>()->Letters()) {
      shown += static_cast<char>(letter.code);
      colors.push_back(letter.color.value_or(Color()));
    }
    return shown + (colors.front().g > colors.front().r ? " green" : " red");
  };
  // The row is two levels above its button. A score of 200 reaches 120, whose row offers the
  // claim, but not 380.
  EXPECT_EQ(score(Shown("CanGetBtn")->Parent()->Parent()), "200/120 green");
  EXPECT_EQ(score(Shown("CantArriveBtn")->Parent()->Parent()), "200/380 red");
  Drive().Tap("CanGetBtn");
  Drive().Wait(1);
  EXPECT_EQ(StatusOf(ActivityType::Zombie, 120), Status::GetReward);
  // The claimed row keeps its place at the front of the day's rows instead of dropping out.
  EXPECT_EQ(Activities().GetCurStepActivity(ActivityType::Zombie).front().Status, Status::GetReward);
  EXPECT_GT(DB().PlayerStuffProxy->GetCount(material), before);
  PanelManager::Instance().ForceHideAll();

  // A festival battle of 350 points, doubled by a video: 700 in all, the best still 350; a late second answer adds
  // nothing.
  GetWindow<MiniGameChangeWin>()->Enter(1);
  PanelManager::Instance().ForceHideAll();
  DB().PlayerBattleProxy->LastBattleResultInfo.CurChapterId = 1998;
  HeldCurtain curtain;
  curtain.isHolding = true;
  Seam<VideoCurtain>::Connect(&curtain);
  GetWindow<ActivitySettlementWin>()->ShowByPoint(350);
  Drive().Wait(1);
  // Both taps come while the curtain holds the video back, so more than one answer may be waiting
  // when it is released. A second doubling would take the total past 700.
  Drive().Tap("DoubleButton");
  Drive().Tap("DoubleButton");
  curtain.Release();
  Drive().Wait(1);
  EXPECT_EQ(Activities().GetPoint(ActivityType::ChunJie), 700);
  EXPECT_EQ(Activities().GetBestPoint(ActivityType::ChunJie), 350);
  Drive().Wait(2);
  EXPECT_FALSE(Drive().IsShown("ActivitySettlementWin"));
  // The curtain is a local of this test, so the seam has to let go of it before it is destroyed.
  Seam<VideoCurtain>::Disconnect();
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(ActivityTest, TheFestivalCountsThePlaysLeftTodayInWords) {
  Enter(1002001);
  // `FreeTimes` counts the plays used: 4 used with 2 left, or 5 with 1 left, make six a day. The
  // inner loop tops the count up, so the second round adds just one. That round also checks the
  // singular "play".
  for (const auto& [played, shown] : {std::pair{4, "2 plays left today"}, {5, "1 play left today"}}) {
    while (Activities().FreeTimes() < played) Activities().ClickSetTimes();
    GetWindow<MiniGameChangeWin>()->Enter(1);
    Drive().Wait(1);
    EXPECT_EQ(TextOf("FreeTimes"), shown);
    PanelManager::Instance().ForceHideAll();
  }
}

TEST_F(ActivityTest, TheUnlockPopUpFadesFliesItsIconAndThenShowsTheButton) {
  Enter(1002001);
  CloseSignIn();
  bool isShown = false, isHidden = false;
  // The first callback comes once the pop-up is there, the second after its icon has landed. The
  // guide type decides which icon shows, so the task's must stay hidden here.
  GetWindow<FangZhiGuideWin>()->ShowByPos(
      Vec3(100, 200, 0), [&] { isShown = true; }, [&] { isHidden = true; }, GuideType::Activity);
  Drive().Wait(1);
  EXPECT_TRUE(isShown);
  EXPECT_TRUE(Shown("ActivityIcon"));
  EXPECT_FALSE(Shown("TaskIcon"));
  Drive().Tap("CloseButton");
  Drive().Wait(1);
  EXPECT_FALSE(isHidden) << "the icon is still on its way";
  Drive().Wait(2);
  EXPECT_TRUE(isHidden);
  EXPECT_FALSE(Drive().IsShown("FangZhiGuideWin"));
}

TEST_F(ActivityTest, ClosingTheEntryWindowAfterTheEventLessonStartsTheTaskLesson) {
  Enter(1005001);
  CloseSignIn();
  // The lessons have to run for this player, or closing the window would lead to none.
  PlayerRecord().IsJumpGuide = false;
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  guide.SetCurrent(GuideType::Activity, 5);  // the lesson's battle has been started
  // Ends the event lesson and moves on to `NewTask` at step 1. The assertion makes sure of that
  // start, as the rest of the test rests on it.
  guide.UnLockGuide();
  ASSERT_TRUE(guide.IsCurrentStep(GuideType::NewTask, 1));
  GetWindow<MiniGameChangeWin>()->Enter(2);
  Drive().Wait(1);
  ASSERT_TRUE(Drive().IsShown("SpringFestivalWin"));
  // The next lesson must hold back while the entry window is still open.
  EXPECT_FALSE(Drive().IsShown("FangZhiGuideWin"));
  Drive().Tap("CloseButton");
  Drive().Until("FangZhiGuideWin", 2);
  EXPECT_TRUE(Drive().IsShown("FangZhiGuideWin")) << "the task button is announced";
  // The lesson has moved from step 1 to step 2 along with the announcement.
  EXPECT_TRUE(guide.IsCurrentStep(GuideType::NewTask, 2));
}

TEST_F(ActivityTest, AnEventWindowLeftOverABattleStartsNoSecondBattleInsideIt) {
  Enter(1005001);
  CloseSignIn();
  // Taken before the tap, to show at the end that no play was used up.
  const int plays = Activities().CorpseFreeTimes();
  // The hall's battle button, pressed as the window opened, so that the window stays over the battle.
  Game::LoadGameByChapterStep(1005, 1, false);
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, 1005);
  Autoplayer(Drive()).PlayToBattle();
  GetWindow<MiniGameChangeWin>()->Enter(2);
  Drive().Until("SpringFestivalWin", 2);
  Drive().Tap("StartChallengeButton");
  Drive().Wait(5);
  // An assertion, because the stage is dereferenced right after it.
  ASSERT_TRUE(Game::Stage());
  // The battle that was already running is still there and under way, and the leftover window has
  // closed.
  EXPECT_EQ(Game::Stage()->CurChapterId(), 1005);
  EXPECT_TRUE(Game::Stage()->IsBegin);
  EXPECT_EQ(Activities().CorpseFreeTimes(), plays);
  EXPECT_FALSE(Drive().IsShown("SpringFestivalWin"));
}

TEST(ZombieSlider, FillsAQuarterForEachThreshold) {
  const std::array<int, 4> thresholds = {100, 300, 600, 1000};
  // Each stretch between two thresholds fills a quarter, however long it is. 450 lies halfway from
  // 300 to 600, so it gives two quarters and half of a third: 0.5 + 0.125 = 0.625. Above the last
  // threshold the share stays at 1, while a negative score carries the first stretch on below
  // zero: -30 / 100 * 0.25 = -0.075.
  const std::pair<int, float> cases[] = {{0, 0},    {50, 0.125f}, {100, 0.25f},  {450, 0.625f},
                                         {1000, 1}, {1200, 1},    {-30, -0.075f}};
  for (const auto& [score, share] : cases) EXPECT_NEAR(ZombieSliderValue(score, thresholds), share, 1e-5f) << score;
}

}  // namespace
}  // namespace kestrow

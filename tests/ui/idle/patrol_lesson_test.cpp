// The patrol tutorial, played by touch from a record that has just reached the clinic.

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/config/app_const.h"
#include "core/windows/panel_manager.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/save/client_data_manager.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_rect.h"
#include "ui/battle/guide/guide_win.h"
#include "ui/hall/hall_fixture.h"
#include "ui/idle/income/offline_fang_zhi_win.h"

namespace kestrow {
namespace {

constexpr int kClinicExp = 20'000;

class PatrolLessonTest : public HallFixture {
 protected:
  /// A record first started over five minutes ago, so that the first quick patrol is on offer, and at a level that
  /// the campaign gives by the clinic.
  void SetUp() override {
    Enter(1004001);
    CloseSignIn();
    LogicUtil::AddItem(AppConst::ExpId, kClinicExp, {});
    Drive().Wait(mAge);
    PanelManager::Instance().ForceHideAll();
    Hall().Show();
    Drive().Wait(1);
    PlayerRecord().IsJumpGuide = false;
    DB().PlayerGuideProxy->SetCurrent(GuideType::FangZhi, 1);
  }

  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }
  static bool IsAt(GuideType type, int step) { return Guide().IsCurrentStep(type, step) && Guide().IsInGuide(); }

  float mAge = 301;
};

/// A player whose clock stands a day before his last claim, so that the patrol has nothing to collect yet.
class SetBackPatrolLessonTest : public PatrolLessonTest {
 protected:
  SetBackPatrolLessonTest() { mAge = 0; }
};

TEST_F(PatrolLessonTest, TheTutorialLeadsFromThePatrolTabThroughAQuickPatrolToTheTalents) {
  Hall().CheckGuide();
  Drive().Wait(1);
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 1));
  Run("tap TaskToggle\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 2));
  Run("tap CanRewardButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 3));
  EXPECT_TRUE(DB().PlayerKVProxy->HasFlag(KVKey::IsShowFangZhiGuide));
  Run("tap QuicklyRewardButton\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 4));
  Run("tap RecieveButton\nwait 2");
  EXPECT_EQ(DB().PlayerFangZhiProxy->getCount, 1) << "the first quick patrol is paid";
  EXPECT_TRUE(Guide().IsCurrentStep(GuideType::FangZhi, 5));
  ASSERT_TRUE(Drive().IsShown("LevelUpWin")) << "the quick patrol's exp raised the level";
  Run("tap GetButton\nwait 2");
  EXPECT_TRUE(IsAt(GuideType::Perks, 1)) << "on to the talents";
}

// The sign-in came up through the hall's queue before the chapter passed opened the lesson: the lesson waits for it
// to close, as the queue waits for a lesson, and then shows.
TEST_F(PatrolLessonTest, TheLessonWaitsForAWindowOfThePopUpQueue) {
  Guide().SetCurrent(GuideType::OpenChest, 4);
  PlayerRecord().LastSignTime -= 86'400;
  Main::Instance()->Reload();
  Run("wait 1\nuntil HallWin\nwait 1");
  ASSERT_TRUE(Drive().IsShown("SignNewWin")) << "a new day's sign-in";
  Guide().SetCurrent(GuideType::FangZhi, 1);
  EXPECT_FALSE(Hall().CheckGuide());
  Drive().Wait(1);
  EXPECT_FALSE(Guide().IsInGuide()) << "not over the sign-in";
  Run("wait 2\ntap CloseButton\nwait 1");
  EXPECT_FALSE(Drive().IsShown("SignNewWin"));
  EXPECT_TRUE(IsAt(GuideType::FangZhi, 1));
}

// A lesson lifts its target over the overlay; the row that it leaves keeps its room, so that nothing beside it moves.
TEST_F(PatrolLessonTest, ALiftedTargetLeavesItsRowAsItWas) {
  Run("tap TaskToggle\nwait 2");
  const Ref<Node> gift = Shown("RewardButton")->Parent();
  const Ref<Node> row = gift->Parent();
  const std::vector<Ref<Node>> order = row->Children();
  const Ref<UiRect> beside = order.at(1)->GetComponent<UiRect>();
  const Rect before = beside->ScreenBounds();
  const std::vector homes{GuideTarget::Remember(gift)};

  GetWindow<GuideWin>()->ShowGuide(GuideType::FangZhi, 2, {gift}, {});
  Run("until GuideWin\nwait 0.5");
  ASSERT_NE(gift->Parent(), row);
  EXPECT_NEAR(beside->ScreenBounds().min.x, before.min.x, 0.5f);
  GetWindow<GuideWin>()->RestoreTarget(homes);
  EXPECT_EQ(row->Children(), order);
  EXPECT_NEAR(beside->ScreenBounds().min.x, before.min.x, 0.5f);
}

// The offline income can pop up over the level-up that the quick patrol brought; closing it leaves the talents' lesson
// to the level-up window, which it would otherwise stand over.
TEST_F(PatrolLessonTest, AnIdleWindowClosedOverTheLevelUpLeavesTheNextLessonToIt) {
  Hall().CheckGuide();
  Drive().Wait(1);
  Run("tap TaskToggle\nwait 2\ntap CanRewardButton\nwait 2");
  Run("tap QuicklyRewardButton\nwait 2\ntap RecieveButton\nwait 2");
  ASSERT_TRUE(Drive().IsShown("LevelUpWin"));
  GetWindow<OfflineFangZhiWin>()->ImdShow();
  Drive().Wait(1);
  GetWindow<OfflineFangZhiWin>()->Hide();
  Drive().Wait(1);
  EXPECT_FALSE(IsAt(GuideType::Perks, 1)) << "not over the level-up window";
  Run("tap GetButton\nwait 2");
  EXPECT_TRUE(IsAt(GuideType::Perks, 1));
}

TEST_F(SetBackPatrolLessonTest, TheFingerPointsAtTheGiftThatShowsAndItsTapGoesOn) {
  PlayerFangZhiProxy& income = *DB().PlayerFangZhiProxy;
  income.SetIsFirstGet();
  income.PickAllReward(income.CombineGoldAndEnergyReward());
  PlayerRecord().PrevPickFangZhiReward += 86'400;
  Hall().CheckGuide();
  Drive().Wait(1);
  Run("tap TaskToggle\nwait 2");
  ASSERT_TRUE(IsAt(GuideType::FangZhi, 2));
  ASSERT_FALSE(Shown("CanRewardButton")) << "nothing to collect yet";
  const Rect gift = Shown("RewardButton")->GetComponent<UiRect>()->ScreenBounds();
  EXPECT_TRUE(gift.Contains(Canvas::WorldToScreen(Shown("HandBox")->Position())));
  Ref<Node> besideGift;
  for (const char* name : {"ChallengeButton", "LevelUpButton", "CantChallengeRoot", "ChallengingRoot"}) {
    if (!besideGift) besideGift = Shown(name);
  }
  ASSERT_TRUE(besideGift);
  EXPECT_NEAR(gift.min.y, besideGift->GetComponent<UiRect>()->ScreenBounds().min.y, 1)
      << "lifted over the overlay, the gift keeps its place in its row";
  Run("tap RewardButton\nwait 2");
  EXPECT_FALSE(Guide().IsCurrentStep(GuideType::FangZhi, 2)) << "the tap moves the lesson on";
  EXPECT_TRUE(Drive().IsShown("FangZhiWin"));
}

}  // namespace
}  // namespace kestrow

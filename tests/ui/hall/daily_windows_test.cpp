// The windows of the daily rewards, by touch.

#include "base/text/format.h"
#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/talent_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/assets/template.h"
#include "hall_fixture.h"
#include "platform/daily/player_daily_online_proxy.h"
#include "platform/daily/player_free_diamond_proxy.h"
#include "platform/daily/player_sign_proxy.h"
#include "ui/daily/online_reward_win.h"

namespace kestrow {
namespace {

class DailyWindowsTest : public HallFixture {
 protected:
  // Stage 1002001 lies just past the first chapter, so that chapter's chests can be opened while
  // the second chapter's are still out of reach.
  void SetUp() override { Enter(1002001); }

  static Decimal Gold() { return DB().PlayerBaseProxy->Gold(); }
  static PlayerSignProxy& Sign() { return *DB().PlayerSignProxy; }
  // Keeps looking once a second until the reveal has gone, as it may need more than one tap. The
  // button is checked first because the window can be up before its button is.
  void TakeReveal() {
    for (Drive().Wait(1); Drive().IsShown("CommonRewardNewWin"); Drive().Wait(1)) {
      if (Shown("GetButton")) Drive().Tap("GetButton");
    }
  }
};

TEST_F(DailyWindowsTest, ClosingTheSignInSignsSingleAndItsExtraPaysTheDayAgain) {
  EXPECT_TRUE(Shown("SignRedPoint"));
  const Decimal before = Gold();
  Run("tap SignButton\n wait 1");
  EXPECT_TRUE(Shown("SignDoubleButton"));
  EXPECT_FALSE(Shown("CloseButton")) << "the close button waits two seconds";
  // Together with the second waited above this makes 2.5 seconds, enough for the close button to
  // appear. Closing then signs in for the single reward.
  Run("wait 1.5\n tap CloseButton\n wait 3");
  EXPECT_FALSE(Drive().IsShown("SignNewWin"));
  EXPECT_EQ(Gold() - before, 2000);
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 1u);

  // On the second visit the day is already signed, so the close button is there after one second.
  Run("tap SignButton\n wait 1");
  EXPECT_TRUE(Shown("CloseButton"));
  EXPECT_EQ(TextOf("AccumulateSignDaysText"), "Days signed in: 1");
  Run("tap SignExtraButton\n wait 3");
  // The extra pays the same 2000 again, 4000 since the start, but the count of signed days stays
  // at 1.
  EXPECT_EQ(Gold() - before, 4000);
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 1u);
  EXPECT_TRUE(Shown("SignExtraDisableButton"));
  Run("tap SignExtraDisableButton\n wait 0.3");
  Run("tap CloseButton\n wait 1");
  EXPECT_FALSE(Shown("SignRedPoint"));
}

TEST_F(DailyWindowsTest, TheSignInStaysStillWhenItsCloseHintShows) {
  Run("tap SignButton\n wait 0.5");
  // The position has to be taken while the hint is still hidden, or the comparison could not show
  // that its appearance moves the days.
  ASSERT_FALSE(Shown("SignCloseHint"));
  const Vec3 days = Shown("Days")->Position();
  Run("wait 2");
  EXPECT_TRUE(Shown("SignCloseHint") && Shown("CloseButton"));
  EXPECT_EQ(Shown("Days")->Position(), days);
}

TEST_F(DailyWindowsTest, TheOnlineWindowShowsEachRowByItsState) {
  DB().PlayerKVProxy->SetFlag(KVKey::IsCountDailyOnlineTime);
  PlayerRecord().DailyOnlineTime = 1000;
  PlayerRecord().OnlineDailyRewardList = "3|0|0|0|0";
  // The reset time is set to now, so that the prepared list and time count as today's and are not
  // cleared.
  PlayerRecord().LastResetOnlineRewardTime = DateTimeUtil::GetTimeNow();
  // The record was changed behind the proxy's back, so the proxy is started again to read it.
  DB().PlayerDailyOnlineProxy->Uninit();
  DB().PlayerDailyOnlineProxy->Init();
  GetWindow<OnlineRewardWin>()->Show();
  Drive().Wait(1);
  const Ref<Node> first = Shown("Row1");
  ASSERT_TRUE(first);
  // The 3 in the first place marks that row as finished. The zeros leave the others to the 1000
  // seconds online, which open the second and third rows but not the fourth.
  EXPECT_TRUE(first->FindDescendant("ImageGetAll")->IsActive());
  EXPECT_FALSE(first->FindDescendant("Item2")->IsActive()) << "the first row holds one reward";
  EXPECT_TRUE(Shown("Row3")->FindDescendant("SingleButton")->IsActive());
  EXPECT_TRUE(Shown("Marker3"));
  EXPECT_FALSE(Shown("Marker1"));
  EXPECT_TRUE(Shown("Row4")->FindDescendant("NoticeText")->IsActive());

  const Decimal before = Gold();
  Drive().Tap(Shown("Row2")->FindDescendant("SingleButton"));
  Drive().Wait(3);
  EXPECT_EQ(Gold() - before, 2000);
  EXPECT_TRUE(Shown("Row2")->FindDescendant("ExtraButton")->IsActive());
  // Taking the double reward finishes the row at once, whereas the single one above leaves its
  // extra to be claimed.
  Drive().Tap(Shown("Row3")->FindDescendant("DoubleButton"));
  Drive().Wait(3);
  EXPECT_TRUE(Shown("Row3")->FindDescendant("ImageGetAll")->IsActive());
  EXPECT_EQ(Gold() - before, 2000) << "the third row pays no gold";
  // 1000 seconds are 16 full minutes and 40 seconds.
  EXPECT_TRUE(TextOf("OnlineTimeText").starts_with("Online today: 16m"));

  // No place holds a 0 any more, so the day counts as claimed, whether a row stands at 2 or at 3.
  PlayerRecord().OnlineDailyRewardList = "3|2|3|2|2";
  DB().PlayerDailyOnlineProxy->Uninit();
  DB().PlayerDailyOnlineProxy->Init();
  // The window is still open with the old rows and is told to read the restarted proxy.
  Events().Trigger(EventName::EVENT_REFRESH_ONLINE_REWARD);
  Drive().Wait(0.2f);
  EXPECT_EQ(TextOf("OnlineTimeText"), "All of today's rewards claimed");
}

TEST_F(DailyWindowsTest, AChestOnTheCardOpensOnceAndIsSpentAfterItsExtra) {
  EXPECT_TRUE(Shown("LeftButtonRedPoint")) << "the first chapter's chests are open";
  Run("tap LeftButton\n wait 0.5");
  EXPECT_FALSE(Shown("RightButtonRedPoint")) << "the second chapter's are not reached yet";
  const Ref<Node> panel = Shown("TsChestPanel");
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel->ChildCount(), 3);
  const Decimal before = Gold();
  Drive().Tap(panel->Child(0));
  Run("until ChapterRewardShowWin\n wait 0.5\n tap BtnSingle\n wait 1");
  // The reveal covers the card, so it has to be cleared before the chest can be tapped again.
  TakeReveal();
  EXPECT_EQ(Gold() - before, 3000);
  EXPECT_TRUE(panel->Child(0)->FindDescendant("GoChestOpen")->IsActive());
  Drive().Tap(panel->Child(0));
  Run("until ChapterRewardShowWin\n wait 0.5\n tap BtnExtra\n wait 1");
  TakeReveal();
  // The extra pays the same 3000 as the first opening. After it the chest's state is Empty and its
  // effect is off.
  EXPECT_EQ(Gold() - before, 6000);
  EXPECT_EQ(DB().PlayerChapterPassRewardProxy->GetRewardStateByChapterStageId(1001003),
            ChapterStagePassRewardState::Empty);
  EXPECT_FALSE(panel->Child(0)->FindDescendant("GoChestEffect")->IsActive());
}

TEST_F(DailyWindowsTest, TheFreeDiamondPanelWaitsOutTheCooldownAndStopsAtTheDaysCap) {
  // The panel is cloned straight into the hall, which spares the way through the shop.
  const Ref<Node> panel =
      Assets::Load<Template>("Builds/shop/freeDiamond")->Root()->Clone(Hall().Behavior()->GetNode());
  Drive().Wait(0.5f);
  EXPECT_TRUE(Shown("DoubleTitle"));
  EXPECT_EQ(TextOf("DiamondCount"), "x20");
  EXPECT_EQ(TextOf("GetButtonText"), "Free (5/5)");
  const uint64_t before = DB().PlayerBaseProxy->RealDiamond();
  Drive().Tap("GetButton");
  Drive().Wait(1.5f);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond() - before, 20u);
  // The first view pays 20 under the double title. Afterwards the title is gone, the next amount
  // reads 25, and the cooldown swaps the button for the disabled one.
  EXPECT_FALSE(Shown("DoubleTitle"));
  EXPECT_EQ(TextOf("DiamondCount"), "x25");
  EXPECT_TRUE(Shown("CantGetButton"));
  EXPECT_FALSE(Shown("GetButton"));
  // Four views are added to the one that was tapped, which makes the five of the day. They go
  // through the proxy, so no cooldown has to be waited out.
  for (int view = 1; view < 5; ++view) DB().PlayerFreeDiamondProxy->LookViewTimes();
  Drive().Wait(1.2f);
  EXPECT_TRUE(Shown("LimitButton"));
  EXPECT_EQ(TextOf("DiamondCount"), "x25") << "the amount is shown again only after a view";
  // Switching the panel off and on makes it read the amount afresh, which ticking alone does not
  // do.
  panel->SetActive(false);
  panel->SetActive(true);
  Drive().Wait(0.2f);
  EXPECT_EQ(TextOf("DiamondCount"), "x70");
}

TEST_F(DailyWindowsTest, TheFreeDiamondPanelShowsWhatEachViewGrantsWithTheDiamondTalent) {
  struct Case {
    int talentId;
    // An absolute bonus of this size in place of the talent's percentage, or none.
    std::optional<float> absolute;
    std::string first, second;
  };
  const Case cases[] = {
      {30401, {}, "x22", "x27"},  // +10 %: 22 and 27.5
      {30402, {}, "x24", "x30"},  // +20 %
      {30403, 5.0f, "x25", "x30"},
  };
  // The saved counters are edited directly, so the proxy has to be started again before it takes
  // them up.
  const auto reload = [] {
    DB().PlayerFreeDiamondProxy->Uninit();
    DB().PlayerFreeDiamondProxy->Init();
  };
  const Ref<Node> panel =
      Assets::Load<Template>("Builds/shop/freeDiamond")->Root()->Clone(Hall().Behavior()->GetNode());
  for (const auto& [talentId, absolute, first, second] : cases) {
    // Changes the loaded table row in place, before the talent is unlocked. For 30403 the flat 5
    // turns 20 and 25 into 25 and 30.
    auto& talent = const_cast<TalentData&>(Tables().CfgTalent.At(talentId));
    if (absolute) {
      talent.isPercentAddition = false;
      talent.attribute = *absolute;
    }
    // Talents unlocked in earlier passes do not add up: 30402 gives 20 * 1.2 = 24, not the 26 that
    // 10 and 20 percent together would make.
    DB().PlayerTalentProxy->UnLockAuxTalent(&talent);
    // Each talent starts again from the day's first view, whose base is 20, followed by 25.
    DB().PlayerKVProxy->Set(KVKey::FreeDiamondLookViewCounts, "0");
    reload();
    panel->SetActive(false);
    panel->SetActive(true);
    Drive().Wait(0.2f);
    for (const std::string& expected : {first, second}) {
      // Read before the tap, since the label moves on to the next amount once the view is over.
      const std::string shown = TextOf("DiamondCount");
      const uint64_t before = DB().PlayerBaseProxy->RealDiamond();
      Drive().Tap("GetButton");
      Drive().Wait(1.5f);
      EXPECT_EQ(shown, expected) << talentId;
      // The label must promise what is really paid, so both round alike: 27.5 is shown as 27 and
      // grants 27.
      EXPECT_EQ(shown, "x" + std::to_string(DB().PlayerBaseProxy->RealDiamond() - before)) << talentId;
      // The cooldown is over.
      DB().PlayerKVProxy->Set(KVKey::FreeDiamondLastLookViewFinishTime,
                              FormatRoundTrip(DateTimeUtil::GetTimeNow() - 301));
      reload();
      // Gives the panel time to notice that the cooldown has passed and to offer its button for
      // the second view.
      Drive().Wait(1.2f);
    }
  }
}

}  // namespace
}  // namespace kestrow

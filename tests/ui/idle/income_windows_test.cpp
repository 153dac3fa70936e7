/*
 * Tests the windows that pay idle income: the offline window, the idle window with its claim
 * button, and the quick reward with its waiting time and daily count. The main fixture brings the
 * player to the top level, so that the gold gained can be compared directly with the gold listed.
 * ClaimAndLeave gives a test a fresh start by claiming and then moving the clock. Two further
 * fixtures skip that setup, one for the level-up window and one for relaunching the game at a
 * later time.
 */
#include "base/seam.h"
#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/config/app_const.h"
#include "core/util/date_time_util.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "support/game/held_curtain.h"
#include "ui/hall/hall_fixture.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"
#include "ui/idle/income/fang_zhi_win.h"
#include "ui/idle/income/offline_fang_zhi_win.h"
#include "ui/idle/income/quickly_reward_win.h"

namespace kestrow {
namespace {

// Times in these tests are in seconds.
constexpr double kHour = 3600;

class IdleWindowsTest : public HallFixture {
 protected:
  /// At the top level, where no claim's exp brings the gold of a level-up.
  void SetUp() override {
    Enter(1002001);
    LogicUtil::AddItem(AppConst::ExpId, 10'000'000, {});
    ASSERT_TRUE(DB().PlayerBaseProxy->IsAchieveMaxLevel());
    // Clears away whatever windows the exp has brought up, so that the tests start on the bare
    // hall.
    PanelManager::Instance().ForceHideAll();
    Drive().Wait(0.5f);
  }

  static PlayerFangZhiProxy& Income() { return *DB().PlayerFangZhiProxy; }
  static Decimal Gold() { return DB().PlayerBaseProxy->RealGold(); }
  // Moves the game's clock on without waiting. The shift is counted from the present game time, so
  // repeated calls add up, and 0 leaves the clock where it is.
  static void Later(double seconds) { DateTimeUtil::SetGameBeginRealTime(DateTimeUtil::GetTimeNow() + seconds); }
  static Decimal GoldIn(const std::vector<BaseItem>& list) {
    const auto gold = std::ranges::find(list, AppConst::GoldId, &BaseItem::id);
    // A list without gold counts as zero, so a caller that needs gold must ask for more than 0
    // itself.
    return gold == list.end() ? Decimal() : gold->value;
  }

  /// Has the player claim once, then leave for `seconds`.
  void ClaimAndLeave(double seconds) {
    // The claim comes first and the clock moves after it, so that all of `seconds` counts as time
    // away. The list is worked out once and the same list is paid.
    const std::vector<BaseItem> list = Income().CombineGoldAndEnergyReward();
    Income().SetIsFirstGet();
    Income().IsTure();
    Income().PickAllReward(list);
    DB().Serialize();
    Later(seconds);
  }
};

TEST_F(IdleWindowsTest, TheOfflineWindowPaysWhatItListsUnlessAnotherClaimCameFirst) {
  for (const bool isClaimedElsewhere : {false, true}) {
    ClaimAndLeave(5 * kHour);
    GetWindow<OfflineFangZhiWin>()->ImdShow();
    Drive().Wait(1);
    const Decimal listed = GoldIn(GetWindow<OfflineFangZhiWin>()->Rewards());
    // Without this, a window that lists nothing and pays nothing would pass.
    ASSERT_GT(listed, 0);
    // Claims behind the open window without moving the clock, so the window still lists an amount
    // that is no longer there to take.
    if (isClaimedElsewhere) ClaimAndLeave(0);
    // Read after the other claim, so that its gold is not taken for the window's.
    const Decimal before = Gold();
    Drive().Tap("CloseButton");
    Drive().Wait(1);
    EXPECT_FALSE(Drive().IsShown("OfflineFangZhiWin"));
    EXPECT_EQ(Gold() - before, isClaimedElsewhere ? Decimal() : listed) << isClaimedElsewhere;
  }
}

TEST_F(IdleWindowsTest, AVideoThatAnswersAfterTheOfflineWindowWasClosedPaysNothingMore) {
  HeldCurtain curtain;
  // Keeps the video from answering until Release, which lets the window close first.
  curtain.isHolding = true;
  Seam<VideoCurtain>::Connect(&curtain);
  ClaimAndLeave(5 * kHour);
  GetWindow<OfflineFangZhiWin>()->ImdShow();
  Drive().Wait(1);
  const Decimal listed = GoldIn(GetWindow<OfflineFangZhiWin>()->Rewards());
  const Decimal before = Gold();
  // The video is asked for and then the window is closed by hand. The close pays the plain amount,
  // and the late answer must add nothing to it.
  Drive().Tap("DoubleButton");
  Drive().Tap("CloseButton");
  Drive().Wait(1);
  curtain.Release();
  Drive().Wait(2);
  EXPECT_EQ(Gold() - before, listed);
  // The seam was given the address of a local, so it has to be disconnected before the curtain
  // goes out of scope.
  Seam<VideoCurtain>::Disconnect();
}

TEST_F(IdleWindowsTest, TheOfflineWindowDoublesEveryAmountForAVideo) {
  ClaimAndLeave(5 * kHour);
  const Decimal before = Gold();
  GetWindow<OfflineFangZhiWin>()->ImdShow();
  Drive().Wait(1);
  const Decimal listed = GoldIn(GetWindow<OfflineFangZhiWin>()->Rewards());
  Drive().Tap("DoubleButton");
  Drive().Wait(2);
  EXPECT_FALSE(Drive().IsShown("OfflineFangZhiWin"));
  EXPECT_EQ(Gold() - before, listed * 2);
}

TEST_F(IdleWindowsTest, TheIdleWindowPaysWhatIsPendingAtTheClaimOnce) {
  ClaimAndLeave(kHour);
  GetWindow<FangZhiWin>()->Show();
  // More than a minute passes with the window open, so an amount fixed at opening could differ
  // from the one read just before the tap.
  Drive().Wait(61);
  const Decimal before = Gold();
  const Decimal pending = GoldIn(Income().CombineGoldAndEnergyReward());
  Drive().Tap("GetRewardButton");
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("FangZhiWin"));
  EXPECT_EQ(Gold() - before, pending);
  // The claim starts the idle time afresh; only the second waited since then may be on it.
  EXPECT_LT(Income().GetFangZhiTime(), 2);
}

TEST_F(IdleWindowsTest, AReturnAfterHalfAnHourClosesTheWindowsUnclaimed) {
  // The limit itself counts as too long: at 1799 seconds the windows stay, at 1800 they close.
  for (const auto& [away, isClosed] : {std::pair{1799.0, false}, std::pair{1800.0, true}}) {
    GetWindow<OfflineFangZhiWin>()->ImdShow();
    GetWindow<FangZhiWin>()->Show();
    GetWindow<QuicklyRewardWin>()->ShowByRewards(Income().GetQRecieve());
    Drive().Wait(1);
    const Decimal before = Gold();
    Events().Trigger(EventName::EVENT_APPLICATION_RESUME, away);
    Drive().Wait(1);
    for (const char* window : {"OfflineFangZhiWin", "FangZhiWin", "QuicklyRewardWin"})
      EXPECT_EQ(Drive().IsShown(window), !isClosed) << window << " " << away;
    EXPECT_EQ(Gold(), before);
    // Closing the quick reward this way must not use up one of the day's quick claims.
    EXPECT_EQ(Income().getCount, 0);
    // In the first pass the windows are still open and would carry over into the second.
    PanelManager::Instance().ForceHideAll();
  }
}

TEST_F(IdleWindowsTest, AQuickRewardIsTakenOnceAShowingByEitherButton) {
  for (const char* button : {"CloseButton", "RecieveButton"}) {
    // The second pass starts with the first one's claim already counted, so each pass compares
    // with its own start.
    const int taken = Income().getCount;
    const std::vector<BaseItem> list = Income().GetQRecieve();
    const Decimal before = Gold();
    GetWindow<QuicklyRewardWin>()->ShowByRewards(list);
    Drive().Wait(1);
    Drive().Tap(button);
    Drive().Wait(1);
    EXPECT_EQ(Income().getCount, taken + 1) << button;
    EXPECT_EQ(Gold() - before, GoldIn(list)) << button;
    EXPECT_FALSE(Drive().IsShown("QuicklyRewardWin"));
  }
}

TEST_F(IdleWindowsTest, TheQuickButtonWaitsOutItsFiveMinutesAndTheDaysSix) {
  struct Case {
    int taken;
    double since;
    std::string shows;
  };
  // With 299 of 300 seconds gone one second is left. Six claims block the button however long ago
  // the last one was. A last claim that lies an hour in the future, as after a clock set back,
  // does not block it.
  for (const Case& c :
       {Case{5, 299, "00:01"}, Case{6, 400, "None left today"}, Case{5, 300, ""}, Case{0, -kHour, ""}}) {
    DB().PlayerKVProxy->Set(KVKey::TodayGetQuicklyRecieveCount, std::to_string(c.taken));
    DB().PlayerKVProxy->Set(KVKey::LastGetQuicklyRecieveTime, FormatRoundTrip(DateTimeUtil::GetTimeNow() - c.since));
    Income().GetQuicklyTime();
    GetWindow<FangZhiWin>()->Show();
    Drive().Wait(0.5f);
    EXPECT_EQ(static_cast<bool>(Shown("QuicklyRewardButton")), c.shows.empty()) << c.taken << " " << c.since;
    if (!c.shows.empty()) {
      EXPECT_EQ(TextOf("DisableRoot1Text"), c.shows);
    }
    PanelManager::Instance().ForceHideAll();
  }
}

// Uses the plain hall fixture, because at the top level a claim could not raise the level.
class IdleLevelUpTest : public HallFixture {};

TEST_F(IdleLevelUpTest, AClaimThatRaisesTheLevelLeavesTheTutorialCheckToTheLevelUpWindow) {
  Enter(1002001);
  const uint32_t level = DB().PlayerBaseProxy->Level();
  GetWindow<FangZhiWin>()->Show();
  Drive().Wait(1);
  Drive().Tap("GetRewardButton");
  Drive().Wait(1);
  ASSERT_GT(DB().PlayerBaseProxy->Level(), level) << "eight hours of exp";
  EXPECT_TRUE(Drive().IsShown("LevelUpWin"));
  // True while the level-up window is up and false once it has closed, which is how the idle
  // window knows whether to leave the tutorial check to it.
  EXPECT_TRUE(GetWindow<FangZhiWin>()->mIsLvlUp());
  Drive().Tap("GetButton");
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("LevelUpWin"));
  EXPECT_FALSE(GetWindow<FangZhiWin>()->mIsLvlUp());
}

class IdleReturnTest : public HallFixture {};

TEST_F(IdleReturnTest, APlayerBackFiveHoursLaterIsGreetedOnReturnAndGetsExactlyWhatIsListed) {
  Enter(1002001);
  // At the top level again, so that no level-up gold is mixed into the claim.
  LogicUtil::AddItem(AppConst::ExpId, 10'000'000, {});
  PanelManager::Instance().ForceHideAll();
  mOptions.now = DateTimeUtil::GetTimeNow() + 5 * kHour;
  LaunchAndSignIn();
  Drive().Wait(1);
  // The launch alone does not bring the window, although the clock is five hours on; the return
  // after 301 seconds away does.
  EXPECT_FALSE(Drive().IsShown("OfflineFangZhiWin"));
  Run("away 301\nwait 1");
  ASSERT_TRUE(Drive().IsShown("OfflineFangZhiWin"));
  // The window states eight hours, not the five by which the clock was moved, so the two numbers
  // must not be tied together.
  EXPECT_EQ(TextOf("FangZhiTimeText"), "Patrolled for 08:00:00");
  const std::vector<BaseItem> listed = GetWindow<OfflineFangZhiWin>()->Rewards();
  const Decimal gold = DB().PlayerBaseProxy->RealGold();
  // Relies on the order of the list: gold at index 0 and a material at index 2. `at` throws if the
  // list is shorter.
  const int material = DB().PlayerStuffProxy->GetCount(listed.at(2).id);
  Drive().Tap("CloseButton");
  Drive().Wait(1);
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold() - gold, listed.at(0).value);
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(listed.at(2).id) - material, listed.at(2).value.ToInt());
  Run("away 301\nwait 1");
  EXPECT_FALSE(Drive().IsShown("OfflineFangZhiWin")) << "claimed a moment ago";
}

TEST_F(IdleReturnTest, TheNextPopUpWaitsForTheLevelUpThatTheOfflineIncomeBrings) {
  Enter(1004001);
  PanelManager::Instance().ForceHideAll();
  // Back the next day: the offline income comes first, and the day's sign-in is queued behind it. The income's own
  // check is left out, so that the income is there to claim whatever this record's idle time.
  const std::optional<BeginEntry> income = PlayerBeginProxy::SwapEntry(
      BeginBatch::EnterHall, 1,
      BeginEntry{[] { return true; }, [] { GetWindow<OfflineFangZhiWin>()->ImdShow(); }, ViewName::OfflineReward});
  mOptions.now = DateTimeUtil::GetTimeNow() + 26 * kHour;
  LaunchAndSignIn();
  // The game's own entry goes back straight after the launch, so that the swap does not reach
  // later tests. The window still comes up, as the next line waits for it.
  PlayerBeginProxy::SwapEntry(BeginBatch::EnterHall, 1, income);
  Run("until OfflineFangZhiWin 10");
  // One short of the next level, so that the claim's experience raises it.
  PlayerBaseProxy& base = *DB().PlayerBaseProxy;
  // If a level needs 1000 and 400 are there, 599 are added and 999 stand, so any exp in the claim
  // raises the level.
  LogicUtil::AddItem(AppConst::ExpId, base.LevelUpNeedExp() - base.CurrentLevelExp() - 1, {});
  const uint32_t level = base.Level();
  Drive().Tap("CloseButton");
  Drive().Wait(1);
  ASSERT_GT(base.Level(), level);
  EXPECT_TRUE(Drive().IsShown("LevelUpWin"));
  EXPECT_FALSE(Drive().IsShown("SignNewWin")) << "the sign-in came up over the level-up";
  Drive().Tap("GetButton");
  Drive().Wait(1);
  EXPECT_FALSE(Drive().IsShown("LevelUpWin"));
  EXPECT_TRUE(Drive().IsShown("SignNewWin")) << "the sign-in comes once the level-up has closed";
}

}  // namespace
}  // namespace kestrow

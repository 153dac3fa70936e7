// The daily rewards, in three time zones, an hour before a local midnight.

#include <gmock/gmock.h>

#include "base/seam.h"
#include "base/text/format.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/red_dot.h"
#include "core/windows/ui_tools.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/daily/player_daily_online_proxy.h"
#include "platform/daily/player_free_diamond_proxy.h"
#include "platform/daily/player_sign_proxy.h"
#include "support/game/before_midnight_test.h"
#include "support/game/noted_display.h"
#include "support/game/player_data_test.h"
#include "support/game/video_stand_ins.h"

namespace kestrow {
namespace {

constexpr int kGold = 1001;

// Each test runs once per zone in kThreeZones, starting an hour before that zone's midnight. The
// usual path is to prepare the saved record, restart the proxies so that they load it, press
// through Sign(), Online() or Free(), and let frames or the clock run before checking the payout.
class DailyTest : public BeforeMidnightTest {
 protected:
  // Since this runs after each test body, every test here also fails if any toast was shown,
  // without having to say so itself.
  ~DailyTest() override { EXPECT_THAT(mVideos.dialogs.toasts, ::testing::IsEmpty()); }

  // Skipping moves only the clock. The 1.1 seconds of frames afterwards give the proxies updates
  // in which to notice the new time.
  void PassSeconds(double seconds) {
    mEngine->SkipRealTime(seconds);
    RunSeconds(1.1f);
  }
  // The start is 3600 seconds before midnight, so the skip reaches midnight and the frames run
  // past it into the new day.
  void PassMidnight() { PassSeconds(3600); }
  // A video answers over the next frames, so rewards that depend on one must be checked after this
  // call and not straight after the press.
  void Watch() { RunFrames(2); }

  static PlayerSignProxy& Sign() { return *DB().PlayerSignProxy; }
  static PlayerDailyOnlineProxy& Online() { return *DB().PlayerDailyOnlineProxy; }
  static PlayerFreeDiamondProxy& Free() { return *DB().PlayerFreeDiamondProxy; }
  static Decimal Gold() { return DB().PlayerBaseProxy->Gold(); }
  static uint64_t Diamonds() { return DB().PlayerBaseProxy->RealDiamond(); }

  VideoStandIns mVideos;
};

INSTANTIATE_TEST_SUITE_P(Zones, DailyTest, ::testing::ValuesIn(kThreeZones), ZoneName);

// Sign-in

TEST_P(DailyTest, TheDoubleSignPaysTheFirstDayTwiceAndLeavesNoExtra) {
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanSignSingleAndDouble));
  EXPECT_TRUE(Sign().CheckIsTodaySignIndex(0));
  const Decimal before = Gold();
  // With false the sign waits for a video and pays double: the first day's 2000 gold becomes 4000.
  // With true it signs at once, without a video.
  Sign().DoSign(Vec3(0), false);
  Watch();
  EXPECT_EQ(Gold() - before, 4000);
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 1u);
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanNotSignAndLastSignIsDouble));
  EXPECT_TRUE(Sign().CheckIsSignByIndex(0));
  EXPECT_TRUE(Sign().CheckIsShowNextDaySignHighLight(1));
  // Once the double is taken, neither kind of press may pay again, so the gold stays at 4000.
  Sign().DoSign(Vec3(0), true);
  Sign().DoSign(Vec3(0), false);
  Watch();
  EXPECT_EQ(Gold() - before, 4000);
}

TEST_P(DailyTest, MidnightOffersTheNextCellAndTheExtraPaysItAgainWithoutCounting) {
  // A single sign leaves the extra open for the rest of that day. It is left unclaimed here so
  // that midnight has something to discard.
  Sign().DoSign(Vec3(0), true);
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanSignExtra));
  int refreshes = 0;
  Events().Register(EventName::EVENT_REFRESH_SIGN_VIEW, [&] { ++refreshes; });
  PassMidnight();
  EXPECT_EQ(refreshes, 1);
  // The extra of the day before is lost.
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanSignSingleAndDouble));
  EXPECT_TRUE(Sign().CheckIsTodaySignIndex(1));
  const uint64_t before = Diamonds();
  // The single sign and the extra each pay the second day's reward, 50 diamonds and then 50 more.
  // Only the first press raises the day count, which goes from 1 to 2.
  Sign().DoSign(Vec3(0), true);
  Sign().DoSign(Vec3(0), false);
  Watch();
  EXPECT_EQ(Diamonds() - before, 100u);
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 2u);
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanNotSignAndLastSignIsExtra));
}

TEST_P(DailyTest, TheRoundFollowsTheSignsAndStopsAtTheLast) {
  struct Case {
    uint32_t signs;
    bool isSignedToday;
    uint32_t round, todayDay;
  };
  // Without a sign today, the day is signs % 7 + 1; with one, it is the day just signed. So 7
  // signs are day 7 of round 1 when signed today and day 1 of round 2 when not. The round stops at
  // 2: 25 signs would make round 4, but give round 2, day 5. The last case, signed with a count of
  // zero, still has to give a valid cell.
  const Case cases[] = {{0, false, 1, 1}, {6, false, 1, 7},  {7, true, 1, 7},  {7, false, 2, 1},
                        {13, true, 2, 6}, {25, false, 2, 5}, {28, true, 2, 7}, {0, true, 1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.signs << (c.isSignedToday ? " signed" : ""));
    // The record has to be written before the restart, because the proxies take their state from
    // it when they start.
    PlayerRecord().SignDays = c.signs;
    PlayerRecord().LastSignTime = c.isSignedToday ? DateTimeUtil::GetTimeNow() : kNeverSigned;
    PlayerRecord().TodaySignState = 0;
    RestartProxies();
    EXPECT_EQ(Sign().GetSignRound(), c.round);
    EXPECT_TRUE(Sign().CheckIsTodaySignIndex(c.todayDay - 1));
    // Ids run on through the rounds, seven to a round: day 5 of round 2 is 5 + 7 = 12.
    EXPECT_EQ(Sign().GetSignIdByDay(c.todayDay), c.todayDay + 7 * (c.round - 1));
    // The stored state of 0 does not survive loading. The sign time decides what replaces it: 3 if
    // it lies in today, otherwise 1.
    EXPECT_EQ(Sign().GetTodaySignState(), c.isSignedToday ? 3 : 1);
  }
}

TEST_P(DailyTest, TheNoticeTellsWhetherTodayAndTheNextSignPayEquipment) {
  // Five signs make today day 6, so the next sign is the seventh day, the one that pays equipment.
  PlayerRecord().SignDays = 5;
  RestartProxies();
  SignNoticeInfo info = Sign().GetSignNoticeInfo();
  EXPECT_FALSE(info.IsSignToday || info.TodayRewardIsEquip);
  EXPECT_TRUE(info.NextRewardIsEquip);
  Sign().DoSign(Vec3(0), true);
  Sign().DoSign(Vec3(0), true);  // signed already: nothing
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 6u);
  PassMidnight();
  Sign().DoSign(Vec3(0), true);
  info = Sign().GetSignNoticeInfo();
  EXPECT_TRUE(info.IsSignToday && info.TodayRewardIsEquip);
  EXPECT_FALSE(info.NextRewardIsEquip);
}

TEST_P(DailyTest, AVideoThatAnswersAfterMidnightSignsNothing) {
  // Holding the curtain keeps the video's answer back until Release, so the press falls on one day
  // and the answer on the next.
  mVideos.curtain.isHolding = true;
  const Decimal before = Gold();
  Sign().DoSign(Vec3(0), false);
  PassMidnight();
  mVideos.curtain.Release();
  Watch();
  // The answer belongs to a day that is over. It must neither pay nor use up the new day's sign,
  // which is still offered in full.
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 0u);
  EXPECT_EQ(Sign().GetTodaySignState(), static_cast<int>(SignState::CanSignSingleAndDouble));
}

TEST_P(DailyTest, AnEquipmentDayIsRevealedOneCardAPiece) {
  NotedDisplay display;
  Seam<RewardDisplay>::Connect(&display);
  // Six signs make this the seventh day of round 1. Doubled by the video, it reveals two pieces in
  // a single call, hence one entry of size 2.
  PlayerRecord().SignDays = 6;
  RestartProxies();
  Sign().DoSign(Vec3(0), false);
  Watch();
  // Without a new day the second sign would be refused, as the record already holds a sign for
  // today.
  PassMidnight();
  PlayerRecord().SignDays = 13;
  RestartProxies();
  Sign().DoSign(Vec3(0), true);
  // The display is a local of this test, so the seam has to let go of it before the test returns.
  Seam<RewardDisplay>::Disconnect();
  EXPECT_THAT(display.revealed, ::testing::ElementsAre(::testing::SizeIs(2)))
      << "the seventh day of the second round is a chest";
}

TEST_P(DailyTest, AnOldRecordLosesItsSignsOnceOnly) {
  PlayerRecord().SignDays = 4;
  DB().PlayerKVProxy->Set(KVKey::ResetSignData, "");
  // The first restart clears the four signs and the second keeps them, so the reset has to leave a
  // mark in the save that it was done.
  RestartProxies();
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 0u);
  PlayerRecord().SignDays = 4;
  RestartProxies();
  EXPECT_EQ(Sign().GetAccumulateSignDays(), 4u);
}

// Time online

TEST_P(DailyTest, OnlineTimeCountsOnlyOnceBegunAndNeverWhileAway) {
  RunSeconds(3);
  EXPECT_EQ(PlayerRecord().DailyOnlineTime, 0);
  int refreshes = 0;
  Events().Register(EventName::EVENT_REFRESH_ONLINE_REWARD, [&] { ++refreshes; });
  // Online time stands still until this event arrives, which is why the three seconds before it
  // counted as 0.
  Events().Trigger(EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE);
  // Only whole seconds reach the record: 10.5 gives 10, and 10.5 + 50.2 = 60.7 gives 60. The five
  // seconds between pause and resume are not added. At 60 the first slot opens, which is also the
  // single refresh.
  RunSeconds(10.5f);
  EXPECT_EQ(PlayerRecord().DailyOnlineTime, 10);
  Events().Trigger(EventName::EVENT_APPLICATION_PAUSE);
  RunSeconds(5);
  Events().Trigger(EventName::EVENT_APPLICATION_RESUME, 5.0);
  RunSeconds(50.2f);
  EXPECT_EQ(PlayerRecord().DailyOnlineTime, 60);
  EXPECT_EQ(Online().GetRewardStateByIndex(0), OnlineRewardState::CanGetReward);
  EXPECT_EQ(Online().GetRewardStateByIndex(1), OnlineRewardState::Lock);
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(Online().IsShowRedPonit());
}

TEST_P(DailyTest, AnOnlineRewardPaysOnceAndItsExtraOrOnceDoubled) {
  // This flag stands in for the guide event of the previous test, so the counting is already under
  // way after the restart.
  DB().PlayerKVProxy->SetFlag(KVKey::IsCountDailyOnlineTime);
  PlayerRecord().DailyOnlineTime = 1000;
  // A reset stamp of today keeps the restart from treating the 1000 seconds as another day's and
  // clearing them.
  PlayerRecord().LastResetOnlineRewardTime = DateTimeUtil::GetTimeNow();
  RestartProxies();
  EXPECT_EQ(Online().GetRewardStateByIndex(2), OnlineRewardState::CanGetReward);
  EXPECT_EQ(Online().GetRewardStateByIndex(3), OnlineRewardState::Lock);
  const Decimal before = Gold();
  // The flag works the other way round from DoSign: here false claims at once and true waits for a
  // video.
  Online().GetOnlineReward(0, Vec3(0), false);
  EXPECT_EQ(Online().GetRewardStateByIndex(0), OnlineRewardState::CanGetExtraReward);
  EXPECT_EQ(Gold() - before, 1000);
  // Repeating the plain claim pays nothing. The video then adds the same 1000 again, for 2000 in
  // total.
  Online().GetOnlineReward(0, Vec3(0), false);
  Watch();
  Online().GetOnlineReward(0, Vec3(0), true);
  Watch();
  EXPECT_EQ(Gold() - before, 2000);
  // A fresh slot claimed with the video pays double in one go: 2 x 2000 on top of 2000 makes 6000.
  Online().GetOnlineReward(1, Vec3(0), true);
  Watch();
  EXPECT_EQ(Gold() - before, 6000);
  EXPECT_EQ(Online().GetRewardStateByIndex(1), OnlineRewardState::GetAll);
  // Each number is a slot's state: 3 for fully claimed, 1 for ready to claim, 0 for locked.
  EXPECT_EQ(PlayerRecord().OnlineDailyRewardList, "3|3|1|0|0");
  EXPECT_EQ(Online().GetCurHighlightRewardIndex(), 2);
  EXPECT_FALSE(Online().IsAllRewardGet());
}

TEST_P(DailyTest, MidnightStartsTheOnlineDayAgainAndALateVideoPaysNothing) {
  DB().PlayerKVProxy->SetFlag(KVKey::IsCountDailyOnlineTime);
  PlayerRecord().DailyOnlineTime = 100;
  PlayerRecord().LastResetOnlineRewardTime = DateTimeUtil::GetTimeNow();
  RestartProxies();
  int refreshes = 0;
  Events().Register(EventName::EVENT_REFRESH_ONLINE_REWARD, [&] { ++refreshes; });
  mVideos.curtain.isHolding = true;
  Online().GetOnlineReward(0, Vec3(0), true);
  const Decimal before = Gold();
  PassMidnight();
  EXPECT_EQ(refreshes, 1);
  // The 100 seconds are gone, and only the moment run since midnight may have been counted again.
  EXPECT_LE(PlayerRecord().DailyOnlineTime, 2);
  EXPECT_EQ(Online().GetRewardStateByIndex(0), OnlineRewardState::Lock);
  mVideos.curtain.Release();
  Watch();
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(PlayerRecord().OnlineDailyRewardList, "0|0|0|0|0");
}

TEST_P(DailyTest, StoredOnlineSlotsAreReadAsTheRecordsOtherLists) {
  struct Case {
    std::string stored;
    std::string read;
    int highlight;
  };
  // A list is brought to five slots: missing ones are filled with 0, and a part that is no number
  // is dropped, so the later ones move up and "3|x|2|0|0" becomes "3|2|0|0|0". The highlight is
  // the last slot that is not 0.
  const Case cases[] = {{"3|2|1|0|0", "3|2|1|0|0", 2},
                        {"3|0|0|0|0", "3|0|0|0|0", 0},
                        {"1|3|0|0|0", "1|3|0|0|0", 1},
                        {"3|3", "3|3|0|0|0", 1},
                        {"3|x|2|0|0", "3|2|0|0|0", 1}};
  // Discards earlier warnings, so that the check at the end sees only those raised by these cases.
  TakeWarnings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerRecord().OnlineDailyRewardList = c.stored;
    PlayerRecord().LastResetOnlineRewardTime = DateTimeUtil::GetTimeNow();
    PlayerRecord().DailyOnlineTime = 0;
    RestartProxies();
    EXPECT_EQ(PlayerRecord().OnlineDailyRewardList, c.read);
    EXPECT_EQ(Online().GetCurHighlightRewardIndex(), c.highlight);
  }
  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("OnlineDailyRewardList: x")));
}

// Free diamonds

TEST_P(DailyTest, FreeDiamondsWaitOutTheirCooldownAndStartAgainAtMidnight) {
  const auto dot = [] { return RedDots::Find("FreeDiamond").count(); };
  EXPECT_EQ(Free().LookViewCount(), 0);
  EXPECT_EQ(Free().IsRewardOrTime(), 0);
  EXPECT_EQ(dot(), 1);
  // Each call counts one finished view and starts the 300 second cooldown, during which the red
  // dot is off.
  Free().LookViewTimes();
  EXPECT_EQ(dot(), 0);
  EXPECT_EQ(Free().GetDiamond(), 20);
  EXPECT_FALSE(Free().IsTrue());
  EXPECT_NEAR(Free().IsRewardOrTime(), 300, 1);
  PassSeconds(300);
  EXPECT_TRUE(Free().IsTrue() && Free().RedTimesTiShi());
  EXPECT_EQ(dot(), 1);
  Free().LookViewTimes();
  EXPECT_EQ(Free().GetDiamond(), 25);
  RestartProxies();
  EXPECT_EQ(Free().LookViewCount(), 2);
  PassMidnight();
  EXPECT_EQ(Free().LookViewCount(), 0);
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::FreeDiamondLookViewCounts), "0");
}

TEST_P(DailyTest, AClockSetBackKeepsTheDaysFreeDiamondCount) {
  // The last view lies two days ahead, as after the clock was set back. A later day must not count
  // as a new one, or the count of 3 would start again.
  DB().PlayerKVProxy->Set(KVKey::FreeDiamondLastLookViewFinishTime,
                          FormatRoundTrip(DateTimeUtil::GetTimeNow() + 2 * 86400));
  DB().PlayerKVProxy->Set(KVKey::FreeDiamondLookViewCounts, "3");
  RestartProxies();
  EXPECT_EQ(Free().LookViewCount(), 3);
  EXPECT_TRUE(Free().CompareServerTime());
  EXPECT_FALSE(Free().IsTrue());
}

TEST_P(DailyTest, FreeDiamondViewsPastTheTenthAreNotStored) {
  // The count in memory goes on to 12, while the stored one stops at 10. The tenth view is also
  // the last that is worth anything.
  for (int view = 0; view < 12; ++view) Free().LookViewTimes();
  EXPECT_EQ(Free().LookViewCount(), 12);
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::FreeDiamondLookViewCounts), "10");
  EXPECT_EQ(PlayerFreeDiamondProxy::DiamondsOfView(10), 70);
  EXPECT_EQ(PlayerFreeDiamondProxy::DiamondsOfView(12), 0);
}

}  // namespace
}  // namespace kestrow

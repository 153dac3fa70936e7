// The idle income of a game that stays open across a local midnight, in three time zones. Only the quick rewards' day
// begins anew there: what was claimed stays claimed, what is pending stays pending, and an absence counts once.

#include <cmath>
#include <vector>

#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/income_fixture.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/events/event_name.h"
#include "support/game/before_midnight_test.h"

namespace kestrow {
namespace {

class IdleIncomeAtMidnightTest : public IdleIncomeTest, public ::testing::WithParamInterface<int> {
 protected:
  /// 2026-02-01 00:00 as the clock reads it: anchored to the device, it counts local seconds.
  static constexpr double kMidnight = 1769904000;
  static constexpr float kAcrossMidnight = 40.5f;

  /// A new player, that many hours before the midnight.
  void StartBefore(double hours) {
    EngineConfig config = DefaultConfig();
    config.zoneOffset = GetParam();
    config.startTime = kMidnight - GetParam() - hours * kHour;
    StartGame(config);
    Events().Register(EventName::EVENT_ZERO_REFRESH, [this] { ++mMidnights; });
  }

  /// Saves, closes the app for `seconds` and starts it again.
  void LeaveFor(double seconds) {
    DB().Serialize();
    mEngine->SkipRealTime(seconds);
    RestartProxies();
  }

  /// The app stays open, with no save, until 23:59:30.
  void StayUntilHalfAMinuteToMidnight() { mEngine->SkipRealTime(kMidnight - 30 - Now()); }

  /// ... and runs on for `kAcrossMidnight` seconds, past the midnight.
  void PlayPastMidnight() {
    RunSeconds(kAcrossMidnight);
    EXPECT_EQ(mMidnights, 1);
  }

  int mMidnights = 0;
};

INSTANTIATE_TEST_SUITE_P(Zones, IdleIncomeAtMidnightTest, ::testing::ValuesIn(kThreeZones), ZoneName);

TEST_P(IdleIncomeAtMidnightTest, AClaimJustBeforeMidnightStaysClaimed) {
  StartBefore(11);
  Claim();
  LeaveFor(9 * kHour);
  Income().CombineOfflineReward(true);  // the offline window shows
  DB().Serialize();
  StayUntilHalfAMinuteToMidnight();
  const std::vector<BaseItem> claimed = Claim();
  ASSERT_GT(EquipmentIn(claimed), 0);
  ASSERT_GT(AmountOf(claimed, Stage(1).property1), 0);
  Income().SetQuicklyTime();
  PlayPastMidnight();

  // What 40.5 s pay, and nothing of what the last save held.
  EXPECT_EQ(Income().CombineGoldAndEnergyReward(),
            (std::vector<BaseItem>{{AppConst::GoldId, Ceil(40.0 * Stage(1).dropGold)},
                                   {AppConst::ExpId, Ceil(kAcrossMidnight * Stage(1).dropExp)}}));
  EXPECT_EQ(Income().getCount, 0) << "the quick rewards' day begins anew";
}

TEST_P(IdleIncomeAtMidnightTest, TheIdleTimeOfAPlayerWhoNeverClaimedRunsOnAcrossMidnightCountingTheAbsenceOnce) {
  StartBefore(4);
  LeaveFor(2 * kHour);
  Income().TouchIsTrue();
  const double touched = Now();
  StayUntilHalfAMinuteToMidnight();
  PlayPastMidnight();

  // An hour, the two hours away, and the time since the strip showed.
  const double idle = 3 * kHour + (Now() - touched);
  EXPECT_NEAR(Income().GetFangZhiTime(), idle, 0.01);
  const std::vector<BaseItem> pending = Income().CombineGoldAndEnergyReward();
  EXPECT_EQ(AmountOf(pending, AppConst::GoldId), Ceil(std::trunc(idle) * Stage(1).dropGold));
  EXPECT_EQ(AmountOf(pending, AppConst::ExpId), Ceil(idle * Stage(1).dropExp));
  // The materials of the absence, which no tick has replaced yet.
  for (const auto& [id, rate] :
       {std::pair{Stage(1).property1, Stage(1).count1}, std::pair{Stage(1).property2, Stage(1).count2},
        std::pair{Stage(1).property3, Stage(1).count3}}) {
    EXPECT_EQ(AmountOf(pending, id), Ceil(2 * kHour * rate)) << id;
  }
}

TEST_P(IdleIncomeAtMidnightTest, GearRolledSinceTheLastSaveIsKeptAcrossMidnight) {
  StartBefore(11);
  Claim();
  LeaveFor(9 * kHour);
  Income().CombineOfflineReward(true);  // the offline window shows
  const std::vector<BaseItem> pending = Income().CombineGoldAndEnergyReward();
  ASSERT_GT(EquipmentIn(pending), 0);
  StayUntilHalfAMinuteToMidnight();
  PlayPastMidnight();
  // The eight hours were full already, so nothing grows either.
  EXPECT_EQ(Income().CombineGoldAndEnergyReward(), pending);
}

}  // namespace
}  // namespace kestrow

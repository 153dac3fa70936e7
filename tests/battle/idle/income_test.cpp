/*
 * Checks how idle time turns into gold, exp, materials and equipment, and how the idle strip, the
 * offline window and the quick reward hand them out. Idle time counts from the last claim, so a
 * test usually claims first, moves time on, and compares the resulting list with the first stage's
 * drop rates. Amounts are rounded up, which makes the precision of each product matter. Tests that
 * set the stage index in the save record restart the proxies before they read anything back. The
 * last tests turn from income to the stage ladder and the gear its bosses show.
 */
#include <cmath>

#include "battle/idle/income/fang_zhi_list.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/income_fixture.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "core/util/date_time_util.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/idle_rows.h"
#include "data/tables/talent_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

// The expected values depend on float rounding. 1 + 0.05f is 1.04999995 in single precision, so
// 1000 seconds give 1049.99995, rounded up to 1050; a sum in double would give 1051. Two bonuses
// of 0.05f must be added to each other before the 1: that gives 1.10000002 and 1101, while adding
// them to 1 in turn gives 1.0999999 and 1100. The product itself needs more than single precision,
// or 1100.00002 would collapse to 1100.
TEST_F(IdleIncomeTest, GoldSumsItsBonusesInSinglePrecisionAndPaysWholeSeconds) {
  struct Case {
    double idle;
    float rate;
    float talent;
    float collection;
    float skill;
    int gold;
  };
  for (const Case& c :
       {Case{1000, 1, 0.1f, 0, 0, 1101}, Case{1000, 1, 0.05f, 0, 0, 1050}, Case{1000, 1, 0.05f, 0.05f, 0, 1101},
        Case{100.9, 1, 0, 0, 0, 100}, Case{28800, 0.6f, 0, 0, 0, 17281}}) {
    EXPECT_EQ(PlayerFangZhiProxy::IdleGold(c.idle, c.rate, c.talent, c.collection, c.skill), c.gold)
        << c.idle << " s at +" << c.talent << " +" << c.collection;
  }
}

TEST_F(IdleIncomeTest, IdleTimeOfANewPlayerRestartsAtAnHourEachTimeTheStripShows) {
  // A new player starts with the full cap of idle time. TouchIsTrue brings it down to one hour,
  // and time counts on from there until a claim sets it to zero.
  EXPECT_EQ(Income().GetFangZhiTime(), AppConst::FangZhiGoldMaxTime);
  Income().TouchIsTrue();
  EXPECT_DOUBLE_EQ(Income().GetFangZhiTime(), kHour);
  RunSeconds(10);
  EXPECT_NEAR(Income().GetFangZhiTime(), kHour + 10, 0.01);
  Claim();
  EXPECT_NEAR(Income().GetFangZhiTime(), 0, 0.01);
  RunSeconds(100.9f);
  const std::vector<BaseItem> list = Income().CombineGoldAndEnergyReward();
  // Of the 100.9 seconds gold pays the 100 whole ones, while exp is worked out from the idle time
  // with its fraction.
  EXPECT_EQ(AmountOf(list, AppConst::GoldId), Ceil(100 * Stage(1).dropGold));
  EXPECT_EQ(AmountOf(list, AppConst::ExpId), Ceil(Income().GetFangZhiTime() * Stage(1).dropExp));
}

// Two hours pass in the game after the claim, so ten hours away can add six before the cap of
// eight is full. The offline time is that remainder, but the offline gold and exp cover the whole
// eight hours since the claim.
TEST_F(IdleIncomeTest, AnAbsenceCountsOnlyWhatIsLeftOfTheEightHours) {
  Claim();
  SetClock(Now() + 2 * kHour);
  Away(10 * kHour);
  EXPECT_DOUBLE_EQ(Income().GetOfflineTime(), 6 * kHour);
  EXPECT_EQ(Income().GetFangZhiTime(), AppConst::FangZhiGoldMaxTime);
  // Offline gold counts eight hours at most.
  EXPECT_EQ(Income().GetOfflineGold().value, Ceil(AppConst::FangZhiGoldMaxTime * Stage(1).dropGold));
  EXPECT_EQ(Income().GetOfflineExp().value, Ceil(AppConst::FangZhiGoldMaxTime * Stage(1).dropExp));
}

TEST_F(IdleIncomeTest, TheOfflineWindowOpensOnReturnAfterFiveMinutesAndAnHourOfIdleTime) {
  Grant(AppConst::ExpId, 1500);
  // Stops the test at its cause if a change to the level table makes 1500 exp worth less than
  // level 5.
  ASSERT_GE(DB().PlayerBaseProxy->Level(), 5u);
  Claim();
  Away(5 * kHour);
  EXPECT_FALSE(Income().OffLineShow()) << "before the hall is ready";
  Events().Trigger(EventName::EVENT_GAME_HALL_READY);
  EXPECT_TRUE(Income().OffLineShow());
  const std::vector<BaseItem> list = Income().CombineOfflineReward();
  EXPECT_EQ(AmountOf(list, AppConst::GoldId), Ceil(5 * kHour * Stage(1).dropGold));

  // Claimed, five hours on pay 5/8 of what twenty hours pay.
  Income().SetIsFirstGet();
  // These calls together stand for the claim in the window. If it did not restart the idle time,
  // the next five hours away would pay for eight instead of five.
  Income().IsTure();
  Income().PickAllReward(list);
  Away(5 * kHour);
  EXPECT_EQ(Income().GetOfflineGold().value, Ceil(5 * kHour * Stage(1).dropGold));
  // No claim comes between the two absences, so they add up to twenty hours and the cap cuts them
  // to eight.
  Away(15 * kHour);
  EXPECT_EQ(Income().GetFangZhiTime(), AppConst::FangZhiGoldMaxTime);
  EXPECT_EQ(Income().GetOfflineGold().value, Ceil(8 * kHour * Stage(1).dropGold));
}

TEST_F(IdleIncomeTest, TheAutomaticModePaysFromTheLastClaimAndForEightHoursAtMost) {
  struct Case {
    double online;
    double away;
    double autoAfterLeaving;  // when the automatic mode ends, from the last save
    // Hours from the last claim to the return, those in the game included, up to eight: 1 + 3 pays
    // 4, and 2 + 10 pays 8.
    double paid;
  };
  for (const Case& c :
       {Case{kHour, 3 * kHour, 100 * kHour, 4 * kHour}, Case{2 * kHour, 10 * kHour, 100 * kHour, 8 * kHour},
        Case{2 * kHour, 10 * kHour, kHour, 8 * kHour}, Case{kHour, 2 * kHour, kHour, 3 * kHour}}) {
    // Claiming at the start of each case keeps the hours of the case before out of its count.
    Claim();
    SetClock(Now() + c.online);
    // Set after the clock has moved by the online hours, so that the end is measured from the
    // moment of leaving.
    PlayerRecord().AutoSkillEndTime = Now() + c.autoAfterLeaving;
    Away(c.away);
    EXPECT_EQ(Income().GetOfflineGold().value, Ceil(c.paid * Stage(1).dropGold)) << c.online << " " << c.away;
    EXPECT_EQ(Income().GetOfflineExp().value, Ceil(c.paid * Stage(1).dropExp)) << c.online << " " << c.away;
  }
}

// Once the automatic mode is over, a second pays the gold talent as well, so the cap's eight hours are seen in the
// gold: they are the first eight after the last claim, and what is cut is the latest.
TEST_F(IdleIncomeTest, TheAutomaticModesEightHoursAreTheFirstAfterTheLastClaim) {
  // Without a gold talent both kinds of hour would pay the same, and the gold could not show which
  // hours the cap had cut.
  DB().PlayerTalentProxy->UnLockAuxTalent(Tables().CfgTalent[30305]);
  const float afterTheMode = Income().PerksAddition() + 1;
  ASSERT_GT(afterTheMode, 1) << "the gold talent is learned";
  struct Case {
    double online;
    double away;
    double autoAfterLeaving;  // when the automatic mode ends, from the last save
    double paidAfterTheMode;  // of the eight hours
  };
  // Twelve hours: three before the mode's end and five after it, of the nine after it. Thirteen hours: eight before it.
  for (const Case& c : {Case{2 * kHour, 10 * kHour, kHour, 5 * kHour}, Case{kHour, 12 * kHour, 9 * kHour, 0}}) {
    Claim();
    SetClock(Now() + c.online);
    PlayerRecord().AutoSkillEndTime = Now() + c.autoAfterLeaving;
    Away(c.away);
    const float rate = Stage(1).dropGold;
    // In the first case three hours pay the plain rate and five the raised one. If the cap cut the
    // earliest hours instead, the last eight of the twelve would all lie after the mode's end and
    // the gold would be higher.
    const double paid = (8 * kHour - c.paidAfterTheMode) * rate + c.paidAfterTheMode * afterTheMode * rate;
    EXPECT_EQ(Income().GetOfflineGold().value, Ceil(paid)) << c.online << " " << c.away;
    EXPECT_EQ(Income().GetOfflineExp().value, Ceil(8 * kHour * Stage(1).dropExp)) << "the talent pays no exp";
  }
}

TEST_F(IdleIncomeTest, AClockSetBackOffersNothingAndTakesNothing) {
  Grant(AppConst::ExpId, 1500);
  Events().Trigger(EventName::EVENT_GAME_HALL_READY);
  // Going two hours ahead first means that the later step back by one hour lands before the claim
  // but still after the time the test began.
  SetClock(Now() + 2 * kHour);
  Claim();
  RunSeconds(61);
  const std::vector<BaseItem> pending = Income().CombineGoldAndEnergyReward();
  SetClock(Now() - kHour);
  // The idle time is not held at zero: 61 seconds less one hour is about -3539. Code that turns it
  // into a reward has to cope with a negative value, as the empty gold and exp below require.
  EXPECT_LT(Income().GetFangZhiTime(), 0);
  const std::vector<BaseItem> list = Income().CombineOfflineReward(true);
  EXPECT_EQ(AmountOf(list, AppConst::GoldId), 0);
  EXPECT_EQ(AmountOf(list, AppConst::ExpId), 0);
  EXPECT_FALSE(Income().OffLineShow());
  // Asking with true is what rolls offline equipment in the next test. After a clock set back it
  // adds no piece, and what was already pending is still offered in full.
  EXPECT_EQ(EquipmentIn(list), EquipmentIn(pending));
  for (const BaseItem& item : pending) {
    if (item.id != AppConst::GoldId && item.id != AppConst::ExpId) {
      EXPECT_EQ(AmountOf(list, item.id), item.value);
    }
  }
}

TEST_F(IdleIncomeTest, OfflineEquipmentIsRolledOnceForEachMinuteWhenTheWindowOpens) {
  Claim();
  Away(8 * kHour);
  // The count before any offline roll. Eight hours away are 480 minutes, and none of their rolls
  // may show up until the list is asked for with true.
  const int before = EquipmentIn(Income().CombineGoldAndEnergyReward());
  Income().OffLineShow();
  EXPECT_EQ(EquipmentIn(Income().CombineOfflineReward()), before) << "the gate and a re-read roll nothing";
  const std::vector<BaseItem> shown = Income().CombineOfflineReward(true);
  EXPECT_GT(EquipmentIn(shown), before) << "480 damped rolls at 8 % bring some";
  EXPECT_EQ(Income().CombineOfflineReward(true), shown) << "shown again on the same return";

  // What drops while the window is open stays for the next claim.
  RunSeconds(3600);
  const int afterAnHour = EquipmentIn(Income().CombineGoldAndEnergyReward());
  Income().PickAllReward(shown);
  // The claim takes away the pieces that were shown and no others, so whatever the hour of play
  // added has to be left over.
  EXPECT_EQ(EquipmentIn(Income().CombineGoldAndEnergyReward()), afterAnHour - EquipmentIn(shown));
}

TEST_F(IdleIncomeTest, PendingListsOutliveARestartAndLocalMidnight) {
  Claim();
  RunSeconds(30 * 60);
  const std::vector<BaseItem> pending = Income().CombineGoldAndEnergyReward();
  // With no material pending, the comparisons below could pass without proving that materials are
  // kept.
  ASSERT_GT(AmountOf(pending, Stage(1).property1), 0);
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_EQ(Income().CombineGoldAndEnergyReward(), pending);
  // Saving comes before the restart so that the record holds the lists from which the new proxies
  // have to rebuild the same result.
  DB().Serialize();
  RestartProxies();
  EXPECT_EQ(Income().CombineGoldAndEnergyReward(), pending);
}

TEST_F(IdleIncomeTest, QuickRewardsComeSixADayFiveMinutesApart) {
  EXPECT_FALSE(Income().CanTakeQuickly()) << "a new player waits five minutes";
  RunSeconds(299);
  EXPECT_FALSE(Income().CanTakeQuickly());
  EXPECT_NEAR(Income().QuicklyCountDown(), 1, 1);
  // 299 and 1.5 seconds make 300.5, just past the five minutes.
  RunSeconds(1.5f);
  for (int taken = 0; taken < PlayerFangZhiProxy::kQuicklyPerDay; ++taken) {
    ASSERT_TRUE(Income().CanTakeQuickly()) << taken;
    Income().SetQuicklyTime();
    EXPECT_FALSE(Income().CanTakeQuickly());
    // The wait of 301 seconds also follows the sixth reward, so the refusal after the loop comes
    // from the daily count and not from the countdown.
    SetClock(Now() + 301);
  }
  EXPECT_FALSE(Income().CanTakeQuickly()) << "six taken today";
  RestartProxies();
  EXPECT_EQ(Income().getCount, 6);

  // A clock set back before the last quick reward keeps the count, even on another date; the next day resets it.
  SetClock(Now() - 2 * 24 * kHour);
  RestartProxies();
  EXPECT_EQ(Income().getCount, 6);
  // The last quick reward now lies in the future, so the time since it is negative. Two days back
  // and three forward then end one day after it, which is what resets the count.
  EXPECT_TRUE(Income().GetLastQuicklyTime() < 0);
  SetClock(Now() + 3 * 24 * kHour);
  RestartProxies();
  EXPECT_EQ(Income().getCount, 0);
  EXPECT_TRUE(Income().CanTakeQuickly());
}

TEST_F(IdleIncomeTest, TheQuickListIsThreeHoursOfTheStageAndIsKeptUntilTheStageMoves) {
  const std::vector<BaseItem> list = Income().GetQRecieve();
  // Gold and exp are multiplied in single precision here. As the result is rounded up, a product
  // in double could come out one higher.
  const auto span = static_cast<float>(AppConst::FangZhiQuicklyRewards);
  EXPECT_EQ(list.at(0), (BaseItem{AppConst::GoldId, Ceil(Stage(1).dropGold * span)}));
  EXPECT_EQ(list.at(1), (BaseItem{AppConst::ExpId, Ceil(Stage(1).dropExp * span)}));
  EXPECT_EQ(AmountOf(list, Stage(1).property2), Ceil(Stage(1).count2 * AppConst::FangZhiQuicklyRewards));
  EXPECT_EQ(Income().GetQRecieve(), list);
  EXPECT_EQ(Income().GetLvlIndex, 1);

  // The stored form is id,amount pairs joined by a bar, and amounts may have fractions. While the
  // stage is unchanged the stored list is what comes back, and a pair whose amount cannot be read
  // is dropped without losing the others.
  Store().Set(KVKey::GetQuicklyRecieve, "1001,7.5|60200,2");
  EXPECT_EQ(Income().GetQRecieve(), (std::vector<BaseItem>{{1001, Decimal::Parse("7.5")}, {60200, 2}}));
  Store().Set(KVKey::GetQuicklyRecieve, "1001,x|60200,2");
  EXPECT_EQ(Income().GetQRecieve(), (std::vector<BaseItem>{{60200, 2}}));
}

TEST_F(IdleIncomeTest, RewardListsGoGoldExpDiamondsMaterialsThenEquipmentByQuality) {
  const int strengthen = 60200;
  const int transform = 70001;
  // Equipment ids here put the type in the millions and the quality in the hundreds. Quality ranks
  // first, highest in front, and the lower type wins a tie: 2000201, then 3000201, then 1000001,
  // although the last has the lowest type.
  const int plain = 1000000 * 1 + 1;
  const int better = 1000000 * 3 + 200 + 1;
  const int betterLowerType = 1000000 * 2 + 200 + 1;
  const std::vector<BaseItem> sorted = LogicUtil::GetFangZhiList({{strengthen, 1},
                                                                  {plain, 1},
                                                                  {1001, 1},
                                                                  {better, 1},
                                                                  {1003, 1},
                                                                  {transform, 1},
                                                                  {betterLowerType, 1},
                                                                  {1002, 1}});
  std::vector<int> ids;
  for (const BaseItem& item : sorted) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<int>{1001, 1003, 1002, transform, strengthen, betterLowerType, better, plain}));
}

TEST_F(IdleIncomeTest, TheLadderShowsTheNodesAroundTheCurrentStage) {
  const int last = DB().PlayerMiniProxy->MaxIndex();
  ASSERT_GE(last, 7);
  struct Case {
    int current;
    int first;
    int last;
  };
  // In the middle the window runs from two stages below the current one to three above it, as 5
  // gives 3 to 8. It is cut at both ends of the ladder but keeps five nodes there, so the last
  // stage shows the four below it. Stage 1 is a case of its own with seven.
  for (const Case& c : {Case{1, 1, 7}, Case{2, 1, 5}, Case{3, 1, 6}, Case{5, 3, 8}, Case{last - 2, last - 4, last},
                        Case{last, last - 4, last}}) {
    PlayerRecord().MiniStageIndex = c.current;
    RestartProxies();
    const auto& nodes = DB().PlayerMiniProxy->MiniStageItems();
    EXPECT_EQ(nodes.begin()->first, c.first) << c.current;
    EXPECT_EQ(nodes.back().first, c.last) << c.current;
    EXPECT_EQ(DB().PlayerMiniProxy->GetCurrentFangZhiIndex(), c.current);
  }
}

TEST_F(IdleIncomeTest, TheCurrentStageOpensOnceTheMainLineIsBeyondIt) {
  PlayerChapterProxy& chapters = *DB().PlayerChapterProxy;
  const int stage = Stage(1).stageId;
  // Reaching the main-line stage that an idle stage is tied to is not enough; the main line has to
  // be at least one past it.
  for (const auto& [reached, status] :
       {std::pair{stage, MiniStageStatus::CurrentLock}, std::pair{stage + 1, MiniStageStatus::CurrentUnlock}}) {
    chapters.ChangeStageId(reached);
    EXPECT_EQ(DB().PlayerMiniProxy->GetCurrentStageItem()->Status, status) << reached;
  }
  EXPECT_EQ(Income().GetMiniGameStage(1), 1);
  EXPECT_EQ(DB().PlayerMiniProxy->GetStageItemByIndex(9)->Status, MiniStageStatus::NonArrival);
  EXPECT_FALSE(DB().PlayerMiniProxy->GetStageItemByIndex(DB().PlayerMiniProxy->MaxIndex() + 1));
}

TEST_F(IdleIncomeTest, ABossShowsTheNewStagesGearOnlyWhenItsBagsAreNew) {
  const auto bagsOf = [](int index) { return PlayerMiniProxy::DropBossBagIds(index); };
  int firstNew = 2;
  while (bagsOf(firstNew) == bagsOf(firstNew - 1)) ++firstNew;
  // The index has already moved on when a boss's gear is shown, so the stage compared is the one
  // before the current. New bags at firstNew therefore show once the index is firstNew + 1, and
  // not while it is firstNew.
  for (const auto& [current, isNew] : {std::pair{firstNew, false}, std::pair{firstNew + 1, true}}) {
    PlayerRecord().MiniStageIndex = current;
    RestartProxies();
    const auto pieces = PlayerMiniProxy::CompareNewEquip(false);
    ASSERT_EQ(pieces.has_value(), isNew) << current;
    if (isNew) {
      EXPECT_EQ(pieces->size(), PlayerMiniProxy::FreeChangeBossGetEquip(bagsOf(firstNew)).size());
    }
  }
  EXPECT_FALSE(PlayerMiniProxy::CompareNewEquip(true)) << "no free challenge began";
}

TEST_F(IdleIncomeTest, AFreeChallengePaysTheBossOfEveryStageItCrossed) {
  PlayerRecord().MiniStageIndex = 3;
  RestartProxies();
  EXPECT_TRUE(Income().FreeRewardShow().empty()) << "none recorded in this run";
  Income().RecodeStageNum();
  EXPECT_TRUE(Income().IsFreeChallege());
  EXPECT_EQ(Income().FreeRewardShow().size(), 1u);
  // A record taken at stage 3 counts one boss. Moved to 4, it lies past the current stage and
  // nothing has been crossed.
  Income().ChallegeStageNum = 4;
  EXPECT_TRUE(Income().FreeRewardShow().empty());
  Income().ResetStageNum();
  EXPECT_FALSE(Income().IsFreeChallege());
}

}  // namespace
}  // namespace kestrow

// The chests on the stages of the chapter view.

#include <gmock/gmock.h>

#include "base/seam.h"
#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/events/event_manager.h"
#include "data/items/player_base_proxy.h"
#include "platform/ads/player_video_proxy.h"
#include "support/game/player_data_test.h"
#include "support/game/video_stand_ins.h"

namespace kestrow {
namespace {

using enum ChapterStagePassRewardState;

class StageChestTest : public PlayerDataTest {
 protected:
  // Starting at 1002001 puts chapter 1001 behind the player, so its chests are open and untouched
  // when a test begins.
  StageChestTest() { ReachStage(1002001); }

  void ReachStage(int stageId) {
    PlayerRecord().StageId = stageId;
    // The proxies read the record when they start, so the new StageId has no effect on the chests
    // until this restart.
    RestartProxies();
  }

  static PlayerChapterPassRewardProxy& Chests() { return *DB().PlayerChapterPassRewardProxy; }
  static Decimal Gold() { return DB().PlayerBaseProxy->Gold(); }

  VideoStandIns mVideos;
};

TEST_F(StageChestTest, AChestOpensWhenTheProgressReachesItsStage) {
  // The record stands at 1002001: chests up to and including that stage are open, and 1002003,
  // still ahead, is closed.
  const std::pair<int, ChapterStagePassRewardState> cases[] = {{1001003, CanGetSingleAndDouble},
                                                               {1001008, CanGetSingleAndDouble},
                                                               {1002001, CanGetSingleAndDouble},
                                                               {1002003, Close},
                                                               {1002010, Close}};
  for (const auto& [stageId, state] : cases)
    EXPECT_EQ(Chests().GetRewardStateByChapterStageId(stageId), state) << stageId;
  // What is stored for a stage not yet reached does not open it.
  PlayerRecord().PassStageRewardStateList = "1002003_2";
  RestartProxies();
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1002003), Close);
  // The early entry is held back, not lost. On arrival its stored 2 gives CanGetExtra, where a
  // chest without an entry would give CanGetSingleAndDouble.
  ReachStage(1002003);
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1002003), CanGetExtra);
}

TEST_F(StageChestTest, AChestPaysOnceAndItsExtraOrOnceDoubledAndKeepsItsPlaceInTheRecord) {
  // Counts the takes that had an effect: of the four calls below, the last finds its chest empty
  // and raises no refresh, which leaves three.
  int refreshes = 0;
  Events().Register(EventName::EVENT_REFRESH_CHAPTER_PASS_REWARD, [&] { ++refreshes; });
  const Decimal before = Gold();
  Chests().GetChapterStagePassReward(1001006, false);
  Chests().GetChapterStagePassReward(1001003, true);
  // A doubled take is paid after its video, so frames have to run before the gold is compared.
  RunFrames(2);
  // 1001006 pays its single 6000 and 1001003 pays 3000 twice, 12000 together.
  EXPECT_EQ(Gold() - before, 6000 + 2 * 3000);
  Chests().Serialize();
  // Entries are stage_state in the order the chests were first taken, not by stage id. State 2
  // still has the extra to give, and 3 is empty.
  EXPECT_EQ(PlayerRecord().PassStageRewardStateList, "1001006_2|1001003_3");
  Chests().GetChapterStagePassReward(1001006, false);
  Chests().GetChapterStagePassReward(1001003, false);
  RunFrames(2);
  // The second take of 1001006 adds its extra 6000, for 18000 in all; 1001003 was emptied by the
  // double and adds nothing.
  EXPECT_EQ(Gold() - before, 2 * 6000 + 2 * 3000);
  EXPECT_EQ(refreshes, 3);
  Chests().Serialize();
  EXPECT_EQ(PlayerRecord().PassStageRewardStateList, "1001006_3|1001003_3");
  RestartProxies();
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1001006), Empty);
}

TEST_F(StageChestTest, AVideoThatFindsTheChestMovedOnPaysNothing) {
  // Holding the curtain keeps the video's outcome back, so the single take on the same chest gets
  // in before the double is settled.
  mVideos.curtain.isHolding = true;
  Chests().GetChapterStagePassReward(1001003, true);
  Chests().GetChapterStagePassReward(1001003, false);
  // The single reward is already in this sum, so a change after the release could come only from
  // the double.
  const Decimal afterSingle = Gold();
  mVideos.curtain.Release();
  RunFrames(2);
  EXPECT_EQ(Gold(), afterSingle);
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1001003), CanGetExtra);
}

TEST_F(StageChestTest, TheArrowsPointAtChaptersWithAChestToTake) {
  ReachStage(1002006);
  // The pair is left, then right. From 1002 the open chests of 1001 lie to the left, and nothing
  // to the right has been reached.
  EXPECT_THAT(Chests().GetLeftAndRightChapterCanGetStageReward(1002), ::testing::ElementsAre(true, false));
  EXPECT_THAT(Chests().GetLeftAndRightChapterCanGetStageReward(1001), ::testing::ElementsAre(false, true));
  for (const int stageId : {1001003, 1001006, 1001008}) Chests().GetChapterStagePassReward(stageId, true);
  RunFrames(2);
  EXPECT_THAT(Chests().GetLeftAndRightChapterCanGetStageReward(1002), ::testing::ElementsAre(false, false));
  // Chapter 1002 still has 1002003 to take, so the check over all chapters holds while the one for
  // 1001 no longer does.
  EXPECT_TRUE(Chests().CheckIsExistCanGetChapterStageReward());
  EXPECT_FALSE(Chests().CheckChapterExistCanGetStageReward(1001));
}

TEST_F(StageChestTest, StoredStatesAndChestTextsAreReadEntryByEntry) {
  // Drops the warnings of the setup, so that those collected below come from reading the spoilt
  // list.
  TakeWarnings();
  PlayerRecord().PassStageRewardStateList = "1001003_2|junk|1001006_9||1001003_3";
  RestartProxies();
  const std::vector<std::string> warnings = TakeWarnings();
  // The last entry for a stage wins: _3 overrides the earlier _2.
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1001003), Empty);
  // The unknown state 9 is reported and ignored, so the chest stays as if it had no entry.
  EXPECT_EQ(Chests().GetRewardStateByChapterStageId(1001006), CanGetSingleAndDouble);
  EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("junk")));
  EXPECT_THAT(warnings, ::testing::Contains(::testing::HasSubstr("1001006_9")));

  // Text around the braces is skipped, and each pair is an item id and an amount that may have
  // decimals.
  const std::vector<BaseItem> rewards =
      PlayerChapterPassRewardProxy::ReadStageRewards(1, "chest {1001,500}{12345678,1.5} and {60101,3}");
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[1].id, 12345678);
  EXPECT_EQ(rewards[1].value, Decimal::Parse("1.5"));
  EXPECT_TRUE(PlayerChapterPassRewardProxy::ReadStageRewards(1, "").empty());
  EXPECT_TRUE(PlayerChapterPassRewardProxy::ReadStageRewards(1, "{1001}").empty());
  // Only the pair without an amount is an error; an empty text is simply a chest with no rewards.
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("{1001}")));
}

}  // namespace
}  // namespace kestrow

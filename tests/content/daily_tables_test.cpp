// Holds the tables of the daily rewards to what their rules presume.

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/progression/player_chapter_pass_reward_proxy.h"
#include "core/config/app_const.h"
#include "data/tables/reward_rows.h"
#include "data/tables/stage_rows.h"
#include "data/tables/talent_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using DailyTablesTest = PlayerDataTest;

// Ties id and round to a row's place, so a missing, doubled or swapped row shows up. At place 7,
// the eighth row, the id must be 8 and the round 7 / 7 + 1 = 2. At least two full rounds are
// required.
TEST_F(DailyTablesTest, SignInHoldsWholeRoundsOfSevenInOrder) {
  const auto& rows = Tables().CfgSignIn.Dic;
  ASSERT_GE(rows.size(), 14u);
  ASSERT_EQ(rows.size() % 7, 0u);
  for (size_t place = 0; place < rows.size(); ++place) {
    const SignInData& row = rows[place].second;
    SCOPED_TRACE(row.id);
    EXPECT_EQ(row.id, static_cast<int>(place) + 1);
    EXPECT_EQ(row.round, static_cast<int>(place / 7) + 1);
    EXPECT_GT(row.itemCount, 0);
    EXPECT_FALSE(row.itemIcon.empty());
  }
}

TEST_F(DailyTablesTest, OnlineRewardsComeInFiveRisingSlotsOfOneToThreeItems) {
  const auto& rows = Tables().CfgOnlineReward.Dic;
  ASSERT_EQ(rows.size(), 5u);
  // Starting below zero lets the first slot open at time 0, while later ones must be strictly
  // later than the one before.
  int earlier = -1;
  for (size_t place = 0; place < rows.size(); ++place) {
    const OnlineRewardData& row = rows[place].second;
    SCOPED_TRACE(row.id);
    EXPECT_EQ(row.id, static_cast<int>(place) + 1);
    EXPECT_GT(row.time, earlier);
    earlier = row.time;
    EXPECT_THAT(row.items.size(), ::testing::AllOf(::testing::Ge(1u), ::testing::Le(3u)));
    EXPECT_EQ(row.Counts.size(), row.items.size());
  }
}

// Takes the largest single talent bonus, not the sum of them, and adds it to the daily base
// number. The table needs a row for each of those views, and never fewer than ten.
TEST_F(DailyTablesTest, FreeDiamondsCoverEveryViewThatTheShopCanOffer) {
  float largestBonus = 0;
  for (const auto& [id, talent] : Tables().CfgTalent.Dic) {
    if (talent.auxiliaryTpye == static_cast<int>(E_TalentAuxiliarySkillType::DiamondAdCountAddAbs)) {
      largestBonus = std::max(largestBonus, talent.attribute);
    }
  }
  const auto& rows = Tables().CfgFreeDiamond.Dic;
  EXPECT_GE(rows.size(), std::max<size_t>(10, AppConst::MaxDailyFreeDiamondNum + static_cast<size_t>(largestBonus)));
  for (size_t place = 0; place < rows.size(); ++place) {
    EXPECT_EQ(rows[place].second.id, static_cast<int>(place) + 1);
    EXPECT_GT(rows[place].second.count, 0);
  }
}

// Asks for the rewards of each stage from startStage to endStage, both included. An empty list
// means a stage without a chest; the others are counted, and a chapter needs two or more.
TEST_F(DailyTablesTest, EveryMainChapterHasChestsButNoneOnItsFirstStep) {
  for (const auto& [chapterId, chapter] : Tables().CfgChapter.Dic) {
    // Chapters off the main line are not held to this rule.
    if (!chapter.principalLine) continue;
    SCOPED_TRACE(chapterId);
    int chests = 0;
    for (int stageId = chapter.startStage; stageId <= chapter.endStage; ++stageId) {
      const std::vector<BaseItem> rewards = PlayerChapterPassRewardProxy::GetChapterStageRewardList(stageId);
      if (rewards.empty()) continue;
      ++chests;
      EXPECT_NE(stageId, chapter.startStage);
      for (const BaseItem& reward : rewards) EXPECT_GT(reward.value, 0) << stageId;
    }
    EXPECT_GE(chests, 2);
  }
}

}  // namespace
}  // namespace kestrow

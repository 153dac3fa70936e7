// The legend track: which rows are reached, how full each bar is, where the window starts, and what is stored.

#include <gmock/gmock.h>

#include "base/seam.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/player_legend_proxy.h"
#include "core/config/dyn_config.h"
#include "core/events/event_manager.h"
#include "data/items/player_base_proxy.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/item_rows.h"
#include "platform/ads/player_video_proxy.h"
#include "support/game/held_curtain.h"
#include "support/game/override.h"
#include "support/game/player_data_test.h"
#include "ui/collection/legend_win.h"

namespace kestrow {
namespace {

using enum LegendRewardStatus;

/// Four level rows with conditions 5, 10, 20 and 30, and chapter rows for 1001 to 1003.
constexpr char kRows[] = R"({"Dic": {
  "1": {"id": 1, "conditionType": 1, "conditionCount": 5, "rewards": 1001, "num": 50},
  "2": {"id": 2, "conditionType": 1, "conditionCount": 10, "rewards": 1001, "num": 50},
  "3": {"id": 3, "conditionType": 1, "conditionCount": 20, "rewards": 1001, "num": 50},
  "4": {"id": 4, "conditionType": 1, "conditionCount": 30, "rewards": 1001, "num": 50},
  "5": {"id": 5, "conditionType": 3, "conditionCount": 1001, "rewards": 1002, "num": 10},
  "6": {"id": 6, "conditionType": 3, "conditionCount": 1002, "rewards": 1002, "num": 10},
  "7": {"id": 7, "conditionType": 9, "conditionCount": 1, "rewards": 1002, "num": 10}}})";

// The small table is loaded in the constructor, before Reach restarts the proxies that build their
// rows from it.
class LegendTest : public PlayerDataTest {
 protected:
  LegendTest() { Tables().LoadTable("CfgLegendReward", kRows); }

  // Experience is stored as a running total, so a level begins at the nextLevelExp of the level
  // below, and level 1 at 0. Level and total are set together to keep the record consistent.
  void Reach(int level, int stageId) {
    PlayerRecord().CharExpStr = level == 1 ? "0" : Tables().CfgPlayerLevel.At(level - 1).nextLevelExp.ToString();
    PlayerRecord().CharLevel = level;
    PlayerRecord().StageId = stageId;
    RestartProxies();
  }
  static PlayerLegendProxy& Legend() { return *DB().PlayerLegendProxy; }
  static std::vector<LegendRewardStatus> Statuses(LegendType type) {
    std::vector<LegendRewardStatus> statuses;
    for (const LegendItem& item : Legend().GetDatasByType(type)) statuses.push_back(item.Status);
    return statuses;
  }
};

TEST_F(LegendTest, RowsRunFromTheHighestConditionAndCountOnceReached) {
  Reach(10, 1001005);
  // The order is 30, 20, 10, 5, and a condition is met by equality: level 10 completes the row for
  // 10, level 9 does not.
  EXPECT_THAT(Statuses(LegendType::Level), ::testing::ElementsAre(Doing, Doing, Complete, Complete));
  EXPECT_THAT(Statuses(LegendType::Chapter), ::testing::ElementsAre(Doing, Doing)) << "1001 is still being played";
  EXPECT_TRUE(Legend().GetDatasByType(LegendType::None).empty());
  EXPECT_FALSE(Legend().GetIsCanGetReward(LegendType::None));
  Reach(9, 1002001);
  EXPECT_THAT(Statuses(LegendType::Level), ::testing::ElementsAre(Doing, Doing, Doing, Complete));
  // A chapter row completes when the player has moved beyond that chapter: 1002001 completes 1001
  // and leaves 1002 open.
  EXPECT_THAT(Statuses(LegendType::Chapter), ::testing::ElementsAre(Doing, Complete));
  EXPECT_TRUE(Legend().GetIsCanGetReward(LegendType::Chapter));
}

TEST_F(LegendTest, TheBarFillsBySpansAndStaysWithinItsEnds) {
  Reach(15, 1001001);
  // Level 15 has passed the rows for 5 and 10 and is halfway from 10 to 20, so (2 + 0.5 - 0.5) / 4
  // = 0.5.
  EXPECT_NEAR(Legend().GetProgress(LegendType::Level), 0.5f, 1e-5f) << "two rows and half the third, less half a row";
  // No row is reached, so taking off the half row would give a negative bar; it is held at 0.
  EXPECT_NEAR(Legend().GetProgress(LegendType::Chapter), 0, 1e-5f) << "a new player is not shown along";
  Reach(40, 1001001);
  EXPECT_NEAR(Legend().GetProgress(LegendType::Level), 1 - 0.5f / 4, 1e-5f);
  EXPECT_EQ(Legend().GetProgress(LegendType::Equip), 0) << "a kind without rows";
  // The height comes in steps of 32: 148 / 32 = 4.625 rounds to 5 steps, and 48 / 32 = 1.5 rounds
  // up to 2.
  EXPECT_EQ(LegendWin::FilledHeight(0.37f, 400), 160) << "148 lies nearer 160 than 128";
  EXPECT_EQ(LegendWin::FilledHeight(0.3f, 160), 64) << "48 is halfway: ties go up";
  EXPECT_EQ(LegendWin::FilledHeight(0, 400), 0);
}

TEST_F(LegendTest, ClaimsAreStoredByRowAndMoveTheStartingRow) {
  Reach(22, 1001001);
  // Level 22 reaches the rows for 20, 10 and 5. The window starts at the lowest one still to be
  // claimed, which is last in this order.
  EXPECT_EQ(Legend().GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType::Level), 3);
  int changes = 0;
  Events().Register(EventName::EVENT_LEGEND_CHANGED, [&] { ++changes; });
  std::vector<LegendItem>& rows = Legend().GetDatasByType(LegendType::Level);
  for (LegendItem& row : rows) {
    // ChangeStatus does not ask whether the row is reached: id 4 needs level 30 and is stored all
    // the same.
    if (row.Id != 3) Legend().ChangeStatus(row, GetDouble);
  }
  Legend().ChangeStatus(rows[1], GetOrigin);
  // Entries are "id,status" in the order in which they were first claimed, with 3 for GetOrigin
  // and 4 for GetDouble.
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::LegendLevelRecord), "4,4|2,4|1,4|3,3") << "a new id goes last";
  EXPECT_EQ(changes, 4);
  // The row for 20 has been claimed once and its extra is still open, so it is where the window
  // starts.
  EXPECT_EQ(Legend().GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType::Level), 1);
  // A second claim rewrites the entry where it stands, so 3,3 becomes 3,4 at the same place.
  Legend().ChangeStatus(rows[1], GetDouble);
  EXPECT_EQ(Legend().GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType::Level), 0)
      << "the highest row fully claimed";
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::LegendLevelRecord), "4,4|2,4|1,4|3,4");

  // Empties the warnings gathered so far, so the one found below comes from reading this record.
  TakeWarnings();
  DB().PlayerKVProxy->Set(KVKey::LegendLevelRecord, "1,3|junk|2,2|4,4");
  // The row reference taken above is not used after this, since the proxies build their rows anew.
  RestartProxies();
  EXPECT_THAT(Statuses(LegendType::Level), ::testing::ElementsAre(Doing, Complete, Complete, GetOrigin))
      << "a claim stored for a row not reached counts for nothing";
  EXPECT_THAT(TakeWarnings(), ::testing::Contains(::testing::HasSubstr("junk")));
  Reach(1, 1001001);
  // With no row reached there is nowhere to start, and the answer is -1.
  EXPECT_EQ(Legend().GetFirstCanGetRewardIndexOrProgressNearIndex(LegendType::Level), -1);
}

TEST_F(LegendTest, AVideoThatFindsItsRowClaimedSinceGrantsNothing) {
  Override<bool> noAds(DynConfigData::IsAdEnable(), false);
  HeldCurtain curtain;
  Seam<VideoCurtain>::Connect(&curtain);
  Reach(6, 1001001);
  LegendWin window;
  // Level 6 reaches just the row for 5, which is the last in the list and pays 50.
  LegendItem& row = Legend().GetDatasByType(LegendType::Level).back();
  const Decimal before = DB().PlayerBaseProxy->Gold();
  curtain.isHolding = true;
  // The double claim waits for its held video while the plain claim goes through at once. When the
  // video ends, the row is no longer Complete, so the late claim pays nothing and the total is 50.
  window.OnClickDoubleReward(row, {});
  window.OnClickOriginReward(row, {});
  curtain.Release();
  RunFrames(2);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold() - before, 50);
  EXPECT_EQ(row.Status, GetOrigin);

  curtain.isHolding = false;
  window.OnClickExtraReward(row, {});
  RunFrames(2);
  EXPECT_EQ(DB().PlayerBaseProxy->Gold() - before, 100) << "the extra pays once more";
  EXPECT_EQ(row.Status, GetDouble);
  // The curtain is a local object, so it has to be taken out of the seam before it is destroyed.
  Seam<VideoCurtain>::Disconnect();
}

}  // namespace
}  // namespace kestrow

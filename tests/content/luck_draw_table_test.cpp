// Holds the luck-draw wheel's table to what its rules presume.

#include <gmock/gmock.h>

#include <array>
#include <set>

#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/item_type.h"
#include "data/tables/reward_rows.h"
#include "data/tables/stage_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using LuckDrawTableTest = PlayerDataTest;

/// Every chapter from the wheel's on, as far as the chests reach.
std::set<int> WheelChapters() {
  // Joins two sources that may overlap, hence a set. The fixed range demands wheel rows up to 1010
  // even if the chapter table has no such chapter, and the table adds ordinary chapters beyond it.
  std::set<int> chapters;
  for (int chapter = AppConst::LuckDrawUnlockChapter; chapter <= 1010; ++chapter) chapters.insert(chapter);
  for (const auto& [id, chapter] : Tables().CfgChapter.Dic) {
    if (id >= AppConst::LuckDrawUnlockChapter && !LogicUtil::IsSpecialChapter(id)) chapters.insert(id);
  }
  return chapters;
}

// Adds up the draw weights for each order of a chapter. Several rows may share an order, and an
// order with no row keeps weight 0 and fails at the end.
TEST_F(LuckDrawTableTest, EveryChapterFrom1005HasEachOrderWithAPityOnlyOnTheGrandPrize) {
  for (const int chapter : WheelChapters()) {
    SCOPED_TRACE(chapter);
    std::array<int, PlayerLuckDrawProxy::MaxDrawItemNum> weights{};
    for (const auto& [id, row] : Tables().CfgLuckyDraw.Dic) {
      if (row.chapterID != chapter) continue;
      SCOPED_TRACE(id);
      // These bounds must stop the test, as the order is about to index the array: order 8 goes to
      // place 7.
      ASSERT_GE(row.order, 1);
      ASSERT_LE(row.order, PlayerLuckDrawProxy::MaxDrawItemNum);
      weights[row.order - 1] += row.random;
      EXPECT_GT(row.random, 0);
      EXPECT_GT(row.num, 0);
      EXPECT_TRUE(LogicUtil::IsValidId(row.rewards));
      EXPECT_FALSE(row.itemIcon.empty());
      EXPECT_EQ(row.bottom, row.order == 8 ? PlayerLuckDrawProxy::DrawBottomNum : 0);
    }
    for (int order = 1; order <= PlayerLuckDrawProxy::MaxDrawItemNum; ++order) {
      EXPECT_GT(weights[order - 1], 0) << "order " << order;
    }
  }
}

// Moves the player to each row's chapter and draws one chip of the box's quality; an empty result
// means that the prize could not be paid out there.
TEST_F(LuckDrawTableTest, ChipBoxesHoldChipsThatTheirChapterCanGive) {
  int chipBoxes = 0;
  for (const auto& [id, row] : Tables().CfgLuckyDraw.Dic) {
    if (LogicUtil::GetTypeById(row.rewards) != ItemType::ChipBox) continue;
    SCOPED_TRACE(id);
    ++chipBoxes;
    mChapters.reached = row.chapterID;
    EXPECT_FALSE(DB().PlayerEquipProxy->GetRandomChipByQuality(LogicUtil::GetChipBoxQuality(row.rewards), 1).empty());
  }
  // Without this, a table with no chip box at all would pass the loop unchecked.
  EXPECT_GT(chipBoxes, 0);
  const auto tutorial = std::ranges::find_if(Tables().CfgLuckyDraw.Dic, [](const auto& entry) {
    return entry.second.chapterID == AppConst::SixChapterId &&
           entry.second.order == PlayerLuckDrawProxy::GuideDrawIdIndex;
  });
  // Checked before the iterator is read, since a table without this row yields the end.
  ASSERT_NE(tutorial, Tables().CfgLuckyDraw.Dic.end());
  EXPECT_EQ(LogicUtil::GetTypeById(tutorial->second.rewards), ItemType::ChipBox) << "the chip tutorial's prize";
}

}  // namespace
}  // namespace kestrow

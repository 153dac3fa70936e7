// Holds the shop's offer tables to what the offer rules presume.

#include <gmock/gmock.h>

#include "core/language/language_util.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/shop_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using OfferTables = PlayerDataTest;

/// Gear that the shop may offer in a chapter, of a quality.
int Stock(int chapter, int quality) {
  // The condition adds 1 or 0 per piece. Pieces from earlier chapters count too, so the stock of a
  // quality can only grow from one chapter to the next.
  int count = 0;
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    count += row.chapter <= chapter && row.type >= 1 && row.type <= 6 &&
             static_cast<int>(LogicUtil::GetEquipQuality(id)) == quality;
  }
  return count;
}

// Treats quality, rate and price as parallel lists, and checks each quality that can be drawn
// against the gear available at the row's inMission.
TEST_F(OfferTables, GearOffersBeginAtRowOneAndPriceAndStockEveryQualityTheyDraw) {
  const auto& rows = Tables().CfgShopEquip.Dic;
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front().first, 1) << "the fallback row";
  int previous = 0;
  for (const auto& [id, row] : rows) {
    SCOPED_TRACE(id);
    EXPECT_GT(row.inMission, previous) << "ascending, or the row walk stops early";
    previous = row.inMission;
    ASSERT_EQ(row.quality.size(), row.radomRate.size());
    ASSERT_EQ(row.quality.size(), row.pay.size());
    int total = 0;
    for (size_t k = 0; k < row.quality.size(); ++k) {
      total += row.radomRate[k];
      // A rate of zero is never drawn, so neither price nor stock is demanded for it.
      if (row.radomRate[k] <= 0) continue;
      EXPECT_GT(row.pay[k], 0) << row.quality[k];
      EXPECT_GT(Stock(row.inMission, row.quality[k]), 0) << row.quality[k];
      // With qualities 2, 3, 2, the last one is found at place 0 instead of 2 and fails if it can
      // be drawn.
      EXPECT_EQ(std::ranges::find(row.quality, row.quality[k]) - row.quality.begin(), static_cast<long>(k))
          << "a quality's price is its first place";
    }
    EXPECT_GT(total, 0);
  }
  // The last row has to start at chapter 1010 or later.
  EXPECT_THAT(rows.back().second.inMission, ::testing::Ge(1010));
}

// Requires each pack to give a positive amount and to have its name in the language table.
TEST_F(OfferTables, GoldAndDiamondPacksAreNamedAndWorthSomething) {
  ASSERT_GE(Tables().CfgCoins.Dic.size(), 1u);
  EXPECT_EQ(Tables().CfgCoins.Dic.front().second.cost, 0) << "the first gold pack is the video one";
  for (const auto& [id, row] : Tables().CfgCoins.Dic) {
    EXPECT_GT(row.times, 0) << id;
    EXPECT_TRUE(Tables().CfgLanguage.Has(row.itemName)) << row.itemName;
  }
  for (const auto& [id, row] : Tables().CfgGems.Dic) {
    EXPECT_GT(row.gems, 0) << id;
    EXPECT_TRUE(Tables().CfgLanguage.Has(row.itemName)) << row.itemName;
  }
}

}  // namespace
}  // namespace kestrow

// The equipment collection: which families count, the level they reach, and the idle gold that the level adds.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "base/text/text.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "core/events/event_manager.h"
#include "data/collection/player_suit_illustrated_proxy.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/reward_rows.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;

// Two pieces of one family. Their ids differ in the hundreds: id % 1000000 / 100 gives 0 for the
// first and 1 for the second.
constexpr int kSecondRifle = 1000002, kSecondRifleGreen = 1000102;
constexpr int kSkin = 22000301;

class CollectionTest : public PlayerDataTest {
 protected:
  static PlayerTuJianProxy& Collection() { return *DB().PlayerTuJianProxy; }
  // Keeps the order in which the tab lists its families, since the tests compare that order too.
  static std::vector<int> FamiliesOf(EquipBagViewItemType tab) {
    std::vector<int> ids;
    for (const TuJianItemPtr& family : Collection().GetItemsByBagViewType(tab)) ids.push_back(family->NameId);
    return ids;
  }
};

TEST_F(CollectionTest, ANewPlayerHasTheDefaultFamiliesAndEachNewFamilyCountsOnce) {
  EXPECT_EQ(Collection().CollctionCount(), 2);
  EXPECT_EQ(Collection().MaxCollectionCount(), 25);
  EXPECT_EQ(Collection().AdditionLevel(), 0);
  EXPECT_EQ(Collection().GetCollectionAddition(), 0);

  // Read before anything is granted, because the rate already contains other income and only its
  // growth is compared below.
  const float shopRate = DB().PlayerShopCurrencyProxy->GetHangUpValueRatePerSecond();
  const int64_t first = GrantPiece(kSecondRifle);
  const int64_t second = GrantPiece(kSecondRifleGreen);
  GrantPiece(kSkin);
  EXPECT_EQ(Collection().CollctionCount(), 3) << "a second piece of a family and a skin count for nothing";
  // The third family is what reaches the first level: two defaults give level 0, and one more
  // gives level 1 with its bonus of 0.02.
  EXPECT_EQ(Collection().AdditionLevel(), 1);
  EXPECT_FLOAT_EQ(Collection().GetCollectionAddition(), 0.02f);
  EXPECT_FLOAT_EQ(DB().PlayerFangZhiProxy->HandleBookAddition(), 0.02f) << "idle gold takes the collection's bonus";
  EXPECT_FLOAT_EQ(DB().PlayerShopCurrencyProxy->GetHangUpValueRatePerSecond() - shopRate, 0.02f)
      << "and so does the shop's price of idle gold";

  // Both pieces are gone before the proxies are rebuilt, so the count of 3 can only come from the
  // saved record and not from the bag.
  DB().PlayerEquipProxy->BatchDecompose({first, second});
  RestartProxies();
  EXPECT_EQ(Collection().CollctionCount(), 3) << "a family stays collected once any piece was ever owned";
}

TEST_F(CollectionTest, TabsListTheirFamiliesInOrderAndTheTopLevelIsTheLastRow) {
  EXPECT_THAT(FamiliesOf(EquipBagViewItemType::UAV), ElementsAre(301, 302, 303));
  EXPECT_THAT(FamiliesOf(EquipBagViewItemType::BodyArmor), ElementsAre(501, 502, 503));
  EXPECT_THAT(FamiliesOf(EquipBagViewItemType::MainWeaponSkin), ::testing::IsEmpty());
  const std::vector<TuJianItemPtr> worn = Collection().GetInitItems();
  ASSERT_EQ(worn.size(), 2u);
  EXPECT_EQ(worn[0]->NameId, 101);
  // The same part of the id as in the two rifle constants: the listed piece is the one with 11
  // there, not the first with 0.
  EXPECT_EQ(worn[0]->BestEquipId % 1000000 / 100, 11) << "a family stands for its best piece";

  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    // Picks the first piece of each family that is still locked: 1000002 passes because 2 / 100 is
    // 0, while 1000102 gives 1. The check for a family comes first, so rows without one never
    // reach the lookup.
    if (row.nameType != 0 && id % 10000 / 100 == 0 && !Collection().FamilyOf(id)->IsUnlock) GrantPiece(id);
  }
  EXPECT_EQ(Collection().CollctionCount(), Collection().MaxCollectionCount());
  // The table has to be reachable to its end: a row that asked for more families than exist would
  // leave the level below the number of rows.
  EXPECT_EQ(Collection().AdditionLevel(), static_cast<int>(Tables().CfgEquipmentAtlas.Dic.size()));
}

TEST_F(CollectionTest, ASuitCountsThePiecesEverOwned) {
  EXPECT_THAT(PlayerSuitIllustratedProxy::mTotalEquipSuitId(1), ElementsAre(20000301, 21000301, 22000301, 23000201));
  EXPECT_EQ(PlayerSuitIllustratedProxy::GetSuitNum(1), 0);
  GrantPiece(kSkin);
  GrantPiece(20000301);
  // Two of the suit's four pieces have been owned by now.
  EXPECT_EQ(PlayerSuitIllustratedProxy::GetSuitNum(1), 2);
  EXPECT_TRUE(PlayerSuitIllustratedProxy::IsReward(kSkin));
  // An unknown suit yields an empty list and not an error.
  EXPECT_THAT(PlayerSuitIllustratedProxy::mTotalEquipSuitId(99), ::testing::IsEmpty());
}

TEST_F(CollectionTest, KindsThatAreHeldComeBackQuietlyToACollectionThatLostThem) {
  GrantPiece(kSecondRifle);
  GrantPiece(kSkin);
  GrantPiece(20000301);
  const std::vector<int> bonuses = DB().PlayerEquipProxy->SkinSuitTransformationIds();
  // Without any bonus to begin with, the comparison after the restart would pass without proving
  // anything.
  ASSERT_FALSE(bonuses.empty());
  const std::vector<int64_t> news = DB().PlayerEquipProxy->GetNewGetEquips();
  // The record is read straight from the key-value store on the next line, so the proxies have to
  // write their state there first.
  DB().Serialize();
  const std::string collected = DB().PlayerKVProxy->Get(KVKey::PlayerAlreadyGetEquipIds);
  int cards = 0;
  // Counts announcements of newly unlocked pieces. The handler stays registered through both
  // rounds, and none may arrive while the record is being repaired.
  Events().Register(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, [&cards](int) { ++cards; });
  // Two kinds of loss: a record that is entirely empty, and one that kept the rifle but lost the
  // skin and the suit piece.
  for (const std::string& lost : {std::string(), std::to_string(kSecondRifle)}) {
    SCOPED_TRACE(lost);
    DB().PlayerKVProxy->Set(KVKey::PlayerAlreadyGetEquipIds, lost);
    RestartProxies();
    // The two default families and the rifle's. The skin and the suit piece add none, which is why
    // the bonuses are checked separately.
    EXPECT_EQ(Collection().CollctionCount(), 3);
    EXPECT_EQ(DB().PlayerEquipProxy->SkinSuitTransformationIds(), bonuses);
    EXPECT_EQ(DB().PlayerEquipProxy->GetNewGetEquips(), news) << "no piece is new again";
    EXPECT_EQ(cards, 0);
    // The repair may append the ids in another order, so the record is compared as a set of ids
    // and not as text.
    EXPECT_THAT(Split(DB().PlayerKVProxy->Get(KVKey::PlayerAlreadyGetEquipIds), '|'),
                ::testing::UnorderedElementsAreArray(Split(collected, '|')));
  }
}

TEST_F(CollectionTest, TheLevelsRiseEveryFamilyHasAWayAndEachLegendKindRises) {
  int previous = 0;
  for (const auto& [id, level] : Tables().CfgEquipmentAtlas.Dic) {
    // Starting from 0, this requires a positive first threshold and strictly rising ones after it,
    // so no two levels are reached with the same number of families.
    EXPECT_GT(level.unlock, previous) << id;
    previous = level.unlock;
  }
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    // Skins and rows without a family are exempt; any other piece needs an entry that tells how to
    // acquire its family.
    if (row.nameType != 0 && !LogicUtil::IsEquipSkin(id)) {
      EXPECT_TRUE(Tables().CfgAcquire.Find(row.nameType)) << id;
    }
  }
  std::map<int, std::vector<int>> kinds;
  // Rows are grouped in the order of the table, so the check below fails if a condition is lower
  // than an earlier one of the same kind. Equal neighbours are allowed.
  for (const auto& [id, row] : Tables().CfgLegendReward.Dic) kinds[row.conditionType].push_back(row.conditionCount);
  ASSERT_EQ(kinds.size(), 3u);
  for (const auto& [kind, conditions] : kinds) EXPECT_TRUE(std::ranges::is_sorted(conditions)) << kind;
  EXPECT_EQ(kinds[3].front(), 1001);
  EXPECT_EQ(kinds[3].back(), 1010);
}

}  // namespace
}  // namespace kestrow

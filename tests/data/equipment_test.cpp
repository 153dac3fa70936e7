/*
 * Checks the equipment rules of PlayerEquipProxy, EquipItem and LogicUtil against the loaded
 * tables: power and properties, bonuses from talents and skins, saving, the bag's order,
 * fragments, decomposing and chip draws. Pieces enter the inventory through Grant or GrantPiece
 * and are then handled by uid. A new player already owns uids 1 and 2, so the first piece granted
 * gets 3, and several tests count on that. Where only a piece's numbers matter, an EquipItem with
 * uid 0 is built directly and never joins the inventory.
 */
#include "core/events/event_manager.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/logic_util.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/talent_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum EquipProperty;

constexpr int kRifle = 1000001, kShotgun = 2000001, kDrone = 3000001, kHelmet = 4000001, kVest = 5000001;
constexpr int kRifleSkin = 20000301, kRifleSkinFragment = 50200301, kShotgunSkin = 21000301, kOutfit = 22000301;

class EquipmentTest : public PlayerDataTest {
 protected:
  static PlayerEquipProxy& Equips() { return *DB().PlayerEquipProxy; }
  static void Wear(int equipId) { Equips().Equip(GrantPiece(equipId)); }
  static void Learn(int talentId) { DB().PlayerTalentProxy->UnLockAttAndDefTalent(Tables().CfgTalent[talentId]); }

  // Keeps the order and any duplicates, so that a comparison also checks the sorting.
  static std::vector<int> Ids(const PlayerEquipProxy::Pieces& pieces) {
    std::vector<int> ids;
    for (const EquipItemPtr& piece : pieces) ids.push_back(piece->EquipId());
    return ids;
  }
};

TEST_F(EquipmentTest, TheTablesHoldEverythingThatComposingAndStrengtheningCanReach) {
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    for (const int line : row.transformationIds) EXPECT_TRUE(Tables().CfgEquipmentTransformation.Has(line)) << id;
    if (LogicUtil::IsEquipSkin(id)) {
      EXPECT_TRUE(LogicUtil::IsValidId(LogicUtil::GetEquipFragmentIdByEquipId(id))) << id;
    }
    if (!LogicUtil::IsEquipEquip(id)) continue;
    // Composing and strengthening reach rows through ids that these functions work out from a
    // piece's id and quality. A row absent from a table would otherwise show only once a player
    // got that far.
    for (const EquipQuality quality : LogicUtil::RightWayQuality) {
      EXPECT_TRUE(LogicUtil::IsValidId(LogicUtil::GetSameTypeAndIdNumByDiffQualityEquipId(id, quality))) << id;
      EXPECT_TRUE(LogicUtil::IsValidId(LogicUtil::SpellStrengthenStuffId(LogicUtil::GetEquipType(id), quality))) << id;
    }
  }
  for (const EquipQuality quality : LogicUtil::RightWayQuality) {
    // The cap itself is included: each level up to it must have a cost.
    for (int level = 1; level <= LogicUtil::GetStrengthenCap(quality); ++level) {
      EXPECT_TRUE(LogicUtil::GetStrengthenCostGoldAndStuff(level, quality));
    }
  }
}

TEST_F(EquipmentTest, CombatPowerFollowsQualityOrderAndLevelAndSaturates) {
  // Each case is id, level and expected power. Level 15 of the first rifle gives the same 80 as
  // level 10, so levels beyond the cap of its quality add nothing, and a skin has no power.
  const std::tuple<int, int, int> cases[] = {{kRifle, 1, 52},    {kRifle, 10, 80},     {kRifle, 15, 80},
                                             {1000301, 1, 9746}, {1000301, 30, 15288}, {30000101, 1, 8000},
                                             {kRifleSkin, 1, 0}};
  for (const auto& [id, level, power] : cases) EXPECT_EQ(EquipItem(0, id, level).Ability(), power) << id;
  // Power stops at 500 << 20, which is 524288000.
  EXPECT_EQ(EquipItem(0, 30000501, 1).Ability(), 500 << 20);

  // Compared as a difference, so the test doesn't depend on the power of the starting gear.
  const float gear = Equips().GetActorAbility();
  Learn(10103);
  EXPECT_FLOAT_EQ(Equips().GetActorAbility() - gear, 190.44f);
}

TEST_F(EquipmentTest, StrengtheningAddsDamageASecondAndUnlocksLines) {
  EquipItem rifle(0, 1000101, 4);
  const EquipmentData& row = rifle.CSV();
  // 30 shots at 8 a second take 3.75 seconds and the pause adds 1.8, so 30 / 5.55 gives about 5.4
  // shots a second. The table's gain is damage a second and is divided by this to get the damage
  // of one shot. The 8.0f matters: in whole numbers 30 / 8 would be 3.
  const float shotsASecond = 30 / (30 / 8.0f + 1.8f);
  // Level n reads row 1000 + n - 1, so level 4 uses 1003 and level 5 uses 1004.
  const auto gain = [](int level) { return Tables().CfgEquipmentEnhancement.At(1000 + level - 1).attack; };
  EXPECT_EQ(rifle.Propertys().size(), 33u);
  EXPECT_FLOAT_EQ(rifle.Propertys().at(Attack), row.attack + gain(4) / shotsASecond);
  // The preview of level 5 holds only the table's gain. The further 5% shows once the piece has
  // really reached that level, as the check after Strength expects.
  EXPECT_FLOAT_EQ(rifle.GetNextStrengthenCountProperty().at(Attack), row.attack + gain(5) / shotsASecond);
  rifle.Strength(1);
  EXPECT_FLOAT_EQ(rifle.Propertys().at(Attack), 1.05f * (row.attack + gain(5) / shotsASecond));
  EXPECT_EQ(EquipItem(0, kHelmet, 5).Propertys().at(Attack), 0);
}

TEST_F(EquipmentTest, OutsideBonusesReachOnlyThePiecesTheyAreMeantFor) {
  // Gives the two bonuses round values, so that the results can be worked out by hand: half of the
  // attack and a flat 300 health.
  Tables().LoadTable("CfgEquipmentTransformation", R"({"Dic":{
      "10101":{"id":10101,"propertyId":19,"additionType":2,"addition":0.5},
      "20101":{"id":20101,"propertyId":5,"additionType":1,"addition":300}}})");
  Learn(10101);
  Learn(20101);
  // What a piece gets from outside is its value with all additions minus its own value.
  const auto bonus = [](int id, EquipProperty property) {
    const EquipItem piece(0, id, 1);
    return piece.GetPropertyWithAllAddition().at(property) - piece.Propertys().at(property);
  };
  EXPECT_EQ(bonus(kShotgun, Attack), Tables().CfgEquipment.At(kShotgun).attack / 2);
  EXPECT_EQ(bonus(kRifle, Attack), 0);
  EXPECT_EQ(bonus(kDrone, Attack), 0);
  EXPECT_EQ(Equips().GetDefendEquipProperties().at(HP), 800);

  Wear(kHelmet);
  Wear(kVest);
  // The 300 is shared by the two worn pieces of armour, 150 each, so that the total below gains it
  // once and not twice.
  EXPECT_EQ(bonus(kHelmet, HP), 150);
  const float armour = Tables().CfgEquipment.At(kHelmet).hp + Tables().CfgEquipment.At(kVest).hp;
  EXPECT_EQ(Equips().GetDefendEquipProperties().at(HP), 800 + armour + 300);
}

TEST_F(EquipmentTest, TheInventorySurvivesARestartAndNeverReissuesAUid) {
  const int64_t helmet = GrantPiece(4000702);
  Equips().Equip(helmet);
  // Pieces start at level 1, so 11 more give the 12 that the saved text shows.
  Equips().Strength(helmet, 11);
  const int64_t spare = GrantPiece(kRifle);
  Equips().GetEquipByUid(spare)->SetIsBatchDecompose(false);
  Grant(kRifleSkinFragment, 8);
  DB().Serialize();
  // Set after Serialize, which could otherwise write over it. The stored next uid is now lower
  // than uids in use, and the restart must still go on after the highest one: 3, 4 and 5 are
  // taken, so the drone gets 6.
  PlayerRecord().EquipValidUid = 3;
  RestartProxies();

  EXPECT_EQ(Equips().GetCurrentEquipByType(EquipType::Helmet)->Serialize(), R"({"u":3,"e":4000702,"s":12,"d":1})");
  EXPECT_EQ(Equips().GetEquipByFragmentId(kRifleSkinFragment)->Serialize(),
            R"({"u":5,"e":20000301,"s":0,"d":1,"f":8})");
  EXPECT_EQ(Equips().GetNewGetEquips(), std::vector{spare});
  EXPECT_TRUE(Equips().GetBatchDecomposeUid().empty());
  EXPECT_FALSE(Equips().IsDontHaveEquipId(4000702));
  EXPECT_EQ(GrantPiece(kDrone), 6);
}

TEST_F(EquipmentTest, TheBagListsTheBestFirstAndIncompleteSkinsLast) {
  // One fragment is enough to create skin 22000402 as an incomplete piece, which the bag puts
  // behind everything else.
  Grant(50220402, 1);
  for (const int id : {kHelmet, 1000101, kOutfit, 1000601, 30000001, 1001101}) Grant(id, 1);
  // Quality doesn't follow the digits of the id: 1000601 ranks below 1000101, although its number
  // is higher.
  EXPECT_EQ(Ids(Equips().GetDatasByBagViewType(EquipBagViewItemType::None)),
            (std::vector{1001101, kOutfit, 1000101, 1000601, kHelmet, 30000001, 22000402}));
  EXPECT_EQ(Ids(Equips().GetDatasByBagViewType(EquipBagViewItemType::MainWeaponSkin)), std::vector{kRifleSkin});
  EXPECT_TRUE(Equips().GetDatasByBagViewType(EquipBagViewItemType::Accessory).empty());
}

TEST_F(EquipmentTest, FragmentsCompleteASkinAndTheRestBecomeGold) {
  Grant(kRifleSkinFragment, 28);
  const EquipItemPtr skin = Equips().GetEquipByFragmentId(kRifleSkinFragment);
  EXPECT_TRUE(Equips().IsNewFragment(skin->uid()));
  // A skin takes 30 fragments. With 28 held, 2 of the 5 fit and the other 3 turn into 30 diamonds.
  // This only tells what would happen; the Grant below really adds the five, and there the surplus
  // becomes gold.
  EXPECT_EQ(LogicUtil::WillAddFragmentOverReplaceInActivity(kRifleSkinFragment, 5),
            (std::vector<BaseItem>{{kRifleSkinFragment, 2}, {AppConst::DiamondId, 30}}));
  Grant(kRifleSkinFragment, 5);
  Grant(kRifleSkin, 1);
  EXPECT_TRUE(skin->IsFullFragment() && Equips().IsNewEquip(skin->uid()));
  EXPECT_EQ(Equips().CountEquips(kRifleSkin), 1);
  // The sum for the 3 surplus fragments and for the whole skin granted when one was already
  // complete.
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 600);

  EXPECT_TRUE(Equips().SkinSuitTransformationIds().empty());
  Grant(kShotgunSkin, 1);
  EXPECT_EQ(Equips().SkinSuitTransformationIds().size(), 1u);
}

TEST_F(EquipmentTest, AWeaponBringsTheSkinRememberedForItsModel) {
  const int64_t skin = GrantPiece(kRifleSkin);
  // Puts another rifle on first, so that equipping uid 1, the starting rifle, is a real change of
  // weapon.
  Wear(1000002);
  Equips().SetRememberedWeaponSkin(1, kRifleSkin);
  EXPECT_FALSE(Equips().IsCurEquip(skin));
  Equips().Equip(1);
  EXPECT_TRUE(Equips().IsCurEquip(skin));
}

TEST_F(EquipmentTest, DecomposingRefundsStrengtheningAndEmptiesAWornSlot) {
  const int64_t plain = GrantPiece(4000301);
  const int64_t strong = GrantPiece(4000901);
  Equips().Equip(strong);
  Equips().Strength(strong, 2);
  // The two steps from level 1 to 3 cost what these rows say, and decomposing pays exactly that
  // back on top of the 4 materials and 10000 gold for the two pieces themselves.
  const auto& first = Tables().CfgEquipmentEnhancement.At(9001);
  const auto& second = Tables().CfgEquipmentEnhancement.At(9002);
  EXPECT_EQ(
      Equips().GetDeComposeRewards({plain, 99, strong}),
      (std::vector<BaseItem>{{60403, 4 + first.stuff1 + second.stuff1}, {1001, first.gold1 + second.gold1 + 10000}}));
  // Batch decomposing offers the plain helmet but not the one that is worn and strengthened.
  EXPECT_EQ(Equips().GetBatchDecomposeUid(), std::vector{plain});

  // Uid 99 belongs to no piece and is passed over, here as in the rewards above. Only the two
  // starting pieces remain.
  Equips().BatchDecompose({plain, 99, strong});
  EXPECT_EQ(Equips().GetCurrentEquipByType(EquipType::Helmet), nullptr);
  EXPECT_TRUE(Equips().GetNewGetEquips().empty());
  EXPECT_EQ(Equips().GetAllHaveEquipDic().size(), 2u);
}

TEST_F(EquipmentTest, ChipsAreDrawnOnlyForOpenSlots) {
  EXPECT_TRUE(Equips().GetRandomChipByQuality(EquipQuality::Green, 3).empty());
  // Checks that the full count was drawn, repeats included, and returns the different ids.
  const auto distinct = [](int count) {
    const std::vector<int> chips = Equips().GetRandomChipByQuality(EquipQuality::Green, count);
    EXPECT_EQ(std::ssize(chips), count);
    return std::set(chips.begin(), chips.end());
  };
  mChapters.reached = 1006;
  EXPECT_EQ(distinct(4).count(31000101), 0u);
  EXPECT_TRUE(LogicUtil::CheckChipUnlock(EquipType::Chip4));
  mChapters.reached = 1009;
  // Six draws give exactly four different chips, so the rest of the count is filled with repeats.
  EXPECT_EQ(distinct(6).size(), 4u);
}

}  // namespace
}  // namespace kestrow

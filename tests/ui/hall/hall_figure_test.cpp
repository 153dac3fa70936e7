/*
 * Drives the hall's 3D figure by wearing gear and firing UI events, then reads the result back
 * through HallLogic. SetUp enters the hall before it looks HallLogic up, because the tests read
 * both the hall's figure and the collection's through that one reference. A change of gear is
 * followed by a short wait before the figure is read.
 */
#include "data/equipment/player_equip_proxy.h"
#include "engine/scene/scenes.h"
#include "hall_fixture.h"
#include "ui/hall/figure/hall_logic.h"

namespace kestrow {
namespace {

constexpr int kSmg = 1000002, kMachineGun = 1000003, kDrone = 3000001, kRifleSkin = 20000301;
constexpr int kDesertOutfit = 22000301, kArcticOutfit = 22000402;

class HallFigureTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter();
    mHall = Scenes::FindOfType<HallLogic>();
  }

  const RoleObjectData& Figure() const { return mHall->EquipData(); }

  Ref<HallLogic> mHall;
};

TEST_F(HallFigureTest, ShowsWithItsTabWearsTheLatestChoiceAndTurns) {
  EXPECT_FALSE(Figure().Role->IsActive());
  Run("tap EquipToggle\n wait 0.2");
  Wear(kSmg);
  Wear(kDrone);
  // The figure is asked for again between two changes of gear, with no time to settle. The last
  // weapon must win, and its holder must keep a single child, so no earlier model stays behind.
  Events().Trigger(EventName::EVENT_CREATE_3D_ROLE);
  Wear(kMachineGun);
  Drive().Wait(0.5f);
  EXPECT_TRUE(Figure().Role->IsActive() && Figure().UAV->IsActive());
  EXPECT_EQ(Figure().Weapon1->Name(), "mg_a");
  EXPECT_EQ(Figure().Weapon1->Parent()->ChildCount(), 1);

  // The finger goes 60 pixels sideways and 40 vertically. The first must turn the figure past 30
  // degrees; the second must not tilt it, so its up axis stays at 1.
  Run("press 320 380\n move 300 380\n wait 0.1\n move 260 420\n wait 0.1\n release");
  EXPECT_GT(Figure().Role->Euler().y, 30);
  EXPECT_NEAR(Figure().Role->Up().y, 1, 1e-4f);
  Run("tap ChatperToggle\n wait 0.2");
  EXPECT_FALSE(Figure().Role->IsActive() || Figure().UAV->IsActive());
}

TEST_F(HallFigureTest, ASkinCoversItsWeaponAndTheWornOneComesBackAfterATry) {
  EXPECT_EQ(LoadModel({kRifleSkin, kSmg}).Weapon01, "r:weapon/rifle_a_gold");

  const auto clothes = [this] {
    Drive().Wait(0.2f);
    return Figure().PlayerModel.Clothes;
  };
  const std::string own = clothes();
  Wear(kDesertOutfit);
  Events().Trigger(EventName::EVENT_SKIN_TRY_WEAR, kArcticOutfit, true);
  EXPECT_EQ(clothes(), "r:Models/Parts/outfit_b_body");
  // Ending the try brings back the worn desert outfit, not the figure's own clothes; those return
  // only once the outfit is unequipped.
  Events().Trigger(EventName::EVENT_SKIN_TRY_WEAR, kArcticOutfit, false);
  EXPECT_EQ(clothes(), "r:Models/Parts/outfit_a_body");
  DB().PlayerEquipProxy->Unequip(DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::BodySkin)->uid());
  EXPECT_EQ(clothes(), own);
}

TEST_F(HallFigureTest, TheCollectionHasAFigureOfItsOwnOrOnePiece) {
  const Ref<Node> turntable = mHall->GetNode()->FindDescendant("TuJianOffset");
  Events().Trigger(EventName::EVENT_TUJIAN_SHOW_3D);
  Events().Trigger(EventName::EVENT_TUJIAN_CHANGE_ROLE_EQUIP, kSmg);
  Drive().Wait(0.2f);
  EXPECT_EQ(mHall->TuJianData().Weapon1->Name(), "smg_a");
  // The piece was shown in the collection but not worn, so the hall's figure keeps its rifle.
  EXPECT_EQ(Figure().Weapon1->Name(), "rifle_a");

  // Two pieces in a row without a wait: only the later may end up on the turntable.
  Events().Trigger(EventName::EVENT_TUJIAN_CHANGE_EQUIP_EQUIP, kMachineGun);
  Events().Trigger(EventName::EVENT_TUJIAN_CHANGE_EQUIP_EQUIP, kSmg);
  Drive().Wait(0.2f);
  ASSERT_EQ(turntable->ChildCount(), 1);
  EXPECT_EQ(turntable->Child(0)->Name(), "smg_a");
  EXPECT_FALSE(mHall->TuJianData().Role->IsActive());

  Events().Trigger(EventName::EVENT_TUJIAN_SWITCH_ROLE);
  EXPECT_EQ(turntable->ChildCount(), 0);
  EXPECT_TRUE(mHall->TuJianData().Role->IsActive());
}

}  // namespace
}  // namespace kestrow

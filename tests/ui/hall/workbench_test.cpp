/*
 * Plays the equipment workbench by touch: merging three pieces picked by hand, merging from a list
 * of proposals, merging materials by count, and salvaging. A test grants pieces or materials,
 * opens the bench through its buttons and taps cells by their index. It then compares what the
 * windows show with the pieces, materials and gold the player holds, so that a step that takes or
 * pays too much is noticed.
 */
#include "core/windows/loop_item_view.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/game_db.h"
#include "engine/ui/widgets.h"
#include "ui/hall/equipment_fixture.h"

namespace kestrow {
namespace {

class Workbench : public EquipmentFixture {
 protected:
  static constexpr char kWeapons[] = "BagView/BigScrollRect", kOthers[] = "BagView/SmallScrollRect";

  void Open() { Tap({"EquipToggle", "BatchDecomposeButton"}); }
  void TakeResult() {
    Drive().WaitFor([] { return Shown("GetButton") != nullptr; }, 5);
    Tap({"GetButton"});
  }
};

TEST_F(Workbench, ThreeOfAKindPickedByHandReplaceTheWornOne) {
  // With the rifle the player already has this makes four, in cells 0 to 3, which puts the shotgun
  // in cell 4.
  Grant(kRifle, 3);
  Open();
  TapCell(kWeapons, 0);
  EXPECT_TRUE(Has(Cell(kWeapons, 4), "CanNotSelect")) << "the shotgun";
  TapCell(kWeapons, 1);
  // Two pieces are one short, so the grey button answers with a toast and merges nothing.
  Tap({"ComposeGrayButton"});
  EXPECT_TRUE(Drive().IsShown("ToastWin"));
  TapCell(kWeapons, 2);
  EXPECT_TRUE(Has(Cell(kWeapons, 3), "CanNotSelect")) << "a fourth rifle";

  Tap({"ComposeButton"});
  TakeResult();
  EXPECT_EQ(Worn(EquipType::MainWeapon)->EquipId(), kRiflePlus);
  EXPECT_EQ(Gold(), 1500);
  EXPECT_FALSE(Shown("SelectFrame") || Shown("ComposeButton") || Shown("AutoComposeButton"));
  Tap({"CloseButton"});
  EXPECT_EQ(Shown("MainWeaponSlot")->Find("Quality")->GetComponent<Image>()->PictureName(), "r6");
}

TEST_F(Workbench, OnlyTickedProposalsAreComposed) {
  Grant(kHelmet, 7);
  Open();
  Tap({"Toggle2", "AutoComposeButton"});
  const auto tick = [this](int index) { Drive().Tap(Cell("ItemScroll", index)->FindDescendant("IsSelectToggle")); };
  tick(0);
  tick(1);
  // Tapping both toggles takes the confirm button away; tapping the second one again brings it
  // back, with one proposal left to compose.
  EXPECT_FALSE(Shown("ConfirmButton"));
  tick(1);
  Tap({"ConfirmButton"});
  Drive().WaitFor([] { return Shown("GetButton") != nullptr; }, 5);
  Drive().Tap("GetButton");
  // The closing list holds only what is left to propose, however far it is dragged.
  ASSERT_TRUE(Drive().WaitFor([this] { return !Drive().IsShown("CommonRewardNewWin"); }, 1));
  ASSERT_TRUE(Drive().IsShown("EquipAutoComposeWin"));
  EXPECT_EQ(Shown("ItemScroll")->GetComponent<LoopList>()->Count(),
            static_cast<int>(DB().PlayerEquipComposeProxy->CurCanAutoComposeList.size()));
  Drive().Wait(0.5f);
  // One merge uses three helmets: 7 - 3 = 4 remain, beside one piece of the next kind.
  EXPECT_EQ(std::pair(Equips().CountEquips(kHelmet), Equips().CountEquips(4000601)), std::pair(4, 1));
  EXPECT_FALSE(Drive().IsShown("EquipAutoComposeWin"));
}

TEST_F(Workbench, MaterialCountsStartAtTheMostAndRefreshForASmallStack) {
  Grant(kRifleBlueprint, 14);
  Grant(60400, 3);
  Open();
  Tap({"Toggle3"});
  TapCell(kOthers, 0);
  // One merge takes 5 blueprints, as the last check shows (14 before, 9 after), so 14 are enough
  // for two.
  EXPECT_EQ(TextOf("CurNumText"), "2");
  TapCell(kOthers, 1);
  EXPECT_EQ(TextOf("CurNumText"), "0");
  EXPECT_TRUE(TextOf("BaseNumText").starts_with("Have 3\n"));
  EXPECT_FALSE(Shown("ComposeButton"));

  TapCell(kOthers, 0);
  // Coming back to the cell starts the count at 2 again. Two steps down reach 0, where the button
  // goes, and one step up makes it 1.
  Tap({"SubBtn", "SubBtn"});
  EXPECT_FALSE(Shown("ComposeButton"));
  Tap({"PlusBtn", "ComposeButton"});
  TakeResult();
  EXPECT_EQ(std::pair(Held(kRifleBlueprint), Held(60101)), std::pair(9, 1));
}

TEST_F(Workbench, SalvagingWarnsOnceAndAgainForNewPiecesAndKeepsItsTicks) {
  Grant(kHelmet, 2);
  Grant(4000301);
  Open();
  Tap({"DeComposeButton"});
  EXPECT_FALSE(Shown("DecomposeButton"));
  Tap({"WhiteToggle", "PurpleToggle", "DecomposeButton"});
  EXPECT_NE(TextOf("ContentText").find("Epic"), std::string::npos);
  // The first question is confirmed but the next is cancelled, so nothing is salvaged and the gold
  // stays at 0.
  Tap({"ConfirmButton", "CancleButton", "PurpleToggle", "CloseButton"});
  EXPECT_EQ(Gold(), 0);

  Equips().RemoveNewEquipList(Equips().GetNewGetEquips());
  Tap({"DeComposeButton"});
  EXPECT_TRUE(Shown("WhiteToggle")->GetComponent<Toggle>()->IsOn());
  // This tap changes the choice made by the white toggle: one of the two helmets is salvaged and
  // the other stays.
  TapCell("BagScrollRect", 2);
  Tap({"DecomposeButton", "ConfirmButton"});
  EXPECT_EQ(std::tuple(Equips().CountEquips(kHelmet), Gold(), Held(60400)), std::tuple(1, Decimal(500), 2));
}

TEST_F(Workbench, SalvagingPaysOnlyForWhatIsStillSpare) {
  const PlayerEquipProxy::Uids uids = {GrantPiece(kHelmet), GrantPiece(kVest), GrantPiece(kBoots)};
  Open();
  Tap({"DeComposeButton", "WhiteToggle", "DecomposeButton", "ConfirmButton"});
  // The pieces change between the choice and the last confirmation: the helmet is now worn and the
  // vest is gone. Only the boots are left to pay for.
  Equips().Equip(uids[0]);
  Equips().DeleteEquip({uids[1]});
  Tap({"ConfirmButton"});
  EXPECT_EQ(Gold(), 500);
  EXPECT_TRUE(Equips().IsCurEquip(uids[0]));
  EXPECT_EQ(Equips().CountEquips(kBoots), 0);
}

}  // namespace
}  // namespace kestrow

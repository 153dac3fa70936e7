/*
 * Plays the gear tab of the hall by touch, from the bag to its skin and chip panels, and then lets
 * the autoplayer improve the gear by itself. Pieces are granted first and their cells tapped by
 * index, so the tests rely on the order in which the bag sorts them. Results are read from the
 * proxy, from events and from the marks on cells. The chip tests also override the unlock
 * condition, as the panel stays shut for this player otherwise.
 */
#include "core/config/app_const.h"
#include "core/language/language_util.h"
#include "data/hall_jump.h"
#include "driver/autoplay/outfitter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "support/game/override.h"
#include "ui/hall/equipment_fixture.h"

namespace kestrow {
namespace {

using EquipTab = EquipmentFixture;

constexpr int kOutfitFragment = 50220301, kOutfit = 22000301, kRifleSkin = 20000301;

TEST_F(EquipTab, WearingSwapsThePiecesAndReportsThePower) {
  const int64_t fine = GrantPiece(kFineRifle);
  std::pair<int, int> power;
  // Registered before the first tap, so that the change made by wearing is caught with its values
  // before and after.
  Events().Register(EventName::EVENT_ABILITY_CHANGE, [&](int before, int after) { power = {before, after}; });
  Tap({"EquipToggle"});
  TapCell("BigScrollRect", 0);
  Tap({"EquipButton"});

  EXPECT_TRUE(Equips().IsCurEquip(fine));
  EXPECT_EQ(power, std::pair(104, 348));
  EXPECT_EQ(TextOf("AbilityValueText"), "348");
  EXPECT_EQ(Shown("MainWeaponSlot")->Find("Quality")->GetComponent<Image>()->PictureName(), "r1");
  // The plain rifle just taken off now fills the cell that the fine one left.
  EXPECT_EQ(Cell("BigScrollRect", 0)->Find("Quality")->GetComponent<Image>()->PictureName(), "r0");
  // Looks over the whole screen and not just the list, so that a copy outside the list is found
  // too.
  EXPECT_EQ(UiSystem::FindVisible("HigherTag").size(), 0u) << "the flying copy is still there";
}

TEST_F(EquipTab, TheBestSparePiecesAreMarkedAndNewMarksGoWhenThePlayerLeavesTheirTab) {
  // Brings the worn rifle to level 10. The two better rifles are still marked as higher, and the
  // plain one is not.
  Equips().Strength(1, 9);
  Grant(kRiflePlus, 2);
  Grant(kRifle);
  Grant(kShotgun);
  Grant(kVest);
  Tap({"EquipToggle"});
  const auto marks = [](std::string_view list, std::string_view mark) {
    return std::vector{Has(Cell(list, 0), mark), Has(Cell(list, 1), mark), Has(Cell(list, 2), mark)};
  };
  EXPECT_EQ(marks("BigScrollRect", "HigherTag"), (std::vector{true, true, false}));
  EXPECT_EQ(marks("BigScrollRect", "NewTag"), (std::vector{true, true, true}));

  // Leaving a bag tab is what clears its new marks: the three rifles lose theirs here, the vest in
  // its unopened tab does not.
  Tap({"SubWeaponToggle"});
  EXPECT_FALSE(Has(Cell("BigScrollRect", 0), "HigherTag")) << "it is only as good as the worn one";
  EXPECT_FALSE(Has(Shown("MainWeaponToggle"), "RedDot"));
  EXPECT_TRUE(Has(Shown("BodyArmorToggle"), "RedDot"));
  Tap({"AccessoryToggle"});
  EXPECT_TRUE(Has(Cell("SmallScrollRect", 0), "EmptyBg"));
  Tap({"BodyArmorToggle", "ChatperToggle", "EquipToggle"});
  // Of five new pieces, the rifles and the shotgun were cleared by switching bag tabs. The vest
  // keeps its mark because its tab was left through the hall's toggle.
  EXPECT_EQ(Equips().GetNewGetEquips().size(), 1u) << "only the player's own switch of bag tabs clears marks";
}

TEST_F(EquipTab, ATriedOnSkinStaysMarkedUntilItIsTakenOffOrThePanelIsLeft) {
  // With only fragments held there is no outfit to wear, so a tap on its cell merely tries it on.
  Grant(kOutfitFragment, 5);
  std::string figure;
  Tap({"EquipToggle", "SwitchToSkinButton", "BodySkinToggle"});
  Events().Register(EventName::EVENT_SKIN_TRY_WEAR, [&](int id, bool on) { figure += fmt::format("{}:{} ", id, on); });
  Events().Register(EventName::EVENT_SKIN_TRY_WEAR_RESET, [&] { figure += "reset"; });

  TapCell("SmallSkinScrollRect", 1);
  // A new piece changes the bag while the skin is tried on. The mark must survive that, and the
  // event log must gain no entry.
  Grant(kHelmet);
  EXPECT_TRUE(Has(Cell("SmallSkinScrollRect", 1), "SelectFrame"));
  EXPECT_EQ(Worn(EquipType::BodySkin), nullptr);
  TapCell("SmallSkinScrollRect", 1);
  EXPECT_FALSE(Has(Cell("SmallSkinScrollRect", 1), "SelectFrame"));
  Tap({"SwitchToEquipButton"});
  EXPECT_EQ(figure, "22000301:true 22000301:false reset");
}

TEST_F(EquipTab, ANewSkinIsRevealedAndWornIfItFitsAndItsSlotTakesItOff) {
  Grant(kOutfit);
  Grant(kRifleSkin);
  // Puts on a main weapon that the rifle skin does not fit, for the second half of the test.
  Equips().Equip(GrantPiece(1000002));
  const auto tapNewSkin = [this](std::string_view tab, std::string_view list) {
    Tap({tab});
    TapCell(list, 0);
    // Gives the reveal a second to play before its button is tapped to take the skin.
    Drive().Wait(1);
    Tap({"GetButton"});
  };
  Tap({"EquipToggle", "SwitchToSkinButton"});
  tapNewSkin("BodySkinToggle", "SmallSkinScrollRect");
  ASSERT_NE(Worn(EquipType::BodySkin), nullptr);
  Tap({"BodySkinSlot"});
  EXPECT_EQ(Worn(EquipType::BodySkin), nullptr);

  tapNewSkin("MainWeaponSkinToggle", "BigSkinScrollRect");
  EXPECT_EQ(Worn(EquipType::MainWeaponSkin), nullptr) << "it is made for another weapon";
  // The skin is remembered for the rifle and its cell is marked as chosen, although the slot stays
  // empty.
  EXPECT_EQ(Equips().GetRememberedWeaponSkin(1), kRifleSkin);
  EXPECT_TRUE(Has(Cell("BigSkinScrollRect", 0), "ChosenRoot"));
}

TEST_F(EquipTab, ChipsAreWornOnlyInOpenSlots) {
  Grant(kChip);
  Grant(31000001);
  Tap({"EquipToggle", "SwitchToChipButton"});
  EXPECT_TRUE(Drive().IsShown("ToastWin"));
  EXPECT_FALSE(Shown("ChipRoot"));

  // One entry for each of the five chip slots. This player already meets the first condition but
  // not the others, so the second slot names chapter 2 as missing.
  const Override firstSlotOpen(AppConst::EquipChipUnlock, "1001,1002,1002,1002,1002");
  Tap({"SwitchToChipButton"});
  TapCell("ChipScrollRect", 0);
  Tap({"EquipButton"});
  EXPECT_NE(Worn(EquipType::Chip1), nullptr);
  EXPECT_TRUE(Shown("EmptyChipRoot")) << "the bag says that it holds no chip of the kind";
  // Taking the chip off returns it to the bag, so the empty notice has to go.
  Tap({"Chip1Slot", "UnequipButton"});
  EXPECT_TRUE(Has(Shown("Chip1Slot"), "EmptyBg"));
  EXPECT_FALSE(Shown("EmptyChipRoot"));

  Tap({"Chip2Toggle"});
  TapCell("ChipScrollRect", 0);
  EXPECT_FALSE(Shown("EquipButton"));
  EXPECT_EQ(UiSystem::FindVisible("LockText").at(0)->GetComponent<Text>()->GetText(),
            "Clear chapter 2 to use this chip");
}

// The labels of the buttons at the soldier's feet are drawn at their own size, in every language, not shrunk to fit.
TEST_F(EquipTab, TheButtonsAtTheSoldiersFeetHaveRoomForTheirLabels) {
  using enum LanguageUtil::LanguageType;
  for (const LanguageUtil::LanguageType language : {English, Chinese, TraditionalChinese}) {
    SCOPED_TRACE(static_cast<int>(language));
    // Set before entering, so that the hall is built in this language.
    mOptions.language = language;
    Enter(1002001);
    Tap({"EquipToggle"});
    for (const char* name : {"SwitchToSkinButton", "SwitchToChipButton", "TuJianButton", "BatchDecomposeButton"}) {
      const Ref<Node> button = Shown(name);
      ASSERT_TRUE(button) << name;
      Text& label = *button->GetComponentsInChildren<Text>().at(0);
      EXPECT_LE(*label.PreferredWidth(), label.GetComponent<UiRect>()->Size().x) << name << ": " << label.GetText();
    }
  }
}

TEST_F(EquipTab, LeavingTheTabAtAnyMomentLowersTheTouchBlocker) {
  LogicUtil::OnJump(JumpType::Equip);
  ASSERT_TRUE(IsBlocked());
  // Leaves without any wait, while the jump still holds the blocker up. Only a cut-off transition
  // shows whether it is lowered.
  LogicUtil::OnJump(JumpType::Chapter);
  Drive().Wait(0.2f);
  EXPECT_FALSE(IsBlocked());

  Tap({"EquipToggle"});
  // Taps through the driver, because the fixture's Tap waits 0.4 seconds and could miss the moment
  // of blocking.
  Drive().Tap("SwitchToSkinButton");
  ASSERT_TRUE(IsBlocked());
  Hall().JumpChildView(HallChildViewType::Chapter);
  Drive().Wait(0.2f);
  EXPECT_FALSE(IsBlocked());
  Tap({"EquipToggle", "HelmetToggle"});
  EXPECT_FALSE(Shown("SkinRoot"));
}

TEST_F(EquipTab, AHugeBagKeepsOnlyTheCellsInSight) {
  Grant(kRifle, 2000);
  Tap({"EquipToggle"});
  const Ref<RecyclingList> list = Shown("BigScrollRect")->GetComponent<RecyclingList>();
  // The 2000 rifles fill their last row exactly, and the 4 extra cells are one more row: 2000 + 4
  // = 2004.
  EXPECT_EQ(list->Count(), 2004) << "a full last row is followed by an empty one";
  list->ScrollToCell(1999, 100000);
  Drive().Wait(1);
  // Inactive buttons are counted too, so cells that are merely hidden would not pass for recycled
  // ones.
  EXPECT_LT(list->GetNode()->GetComponentsInChildren<Button>(Search::InactiveToo).size(), 30u);
  TapCell("BigScrollRect", 1999);
  Tap({"EquipButton"});
  // The starting weapons have uids 1 and 2, so 2000 more pieces run from 3 to 2002, and the last
  // cell holds the last one.
  EXPECT_EQ(Worn(EquipType::MainWeapon)->uid(), 2002);
}

TEST_F(EquipTab, TheAutoplayerComposesWearsAndStrengthensAndItIsAllThereAfterARestart) {
  // The counts fit composing by threes: eight rifles and the worn one are nine, which make three
  // better ones and then one fine rifle. The three helmets make one.
  Grant(kRifle, 8);
  Grant(kHelmet, 3);
  Grant(kBoots);
  Grant(kGold, 2000);
  ASSERT_TRUE(ImproveGear(Drive()));
  EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Chapter);
  const std::string bag = Drive().State()["record"]["EquipBagListStr"].ToText();

  // Enters again without naming a start, so the bag has to come from the saved record.
  Enter();
  EXPECT_EQ(Drive().State()["record"]["EquipBagListStr"].ToText(), bag);
  EXPECT_EQ(Worn(EquipType::MainWeapon)->EquipId(), kFineRifle);
  EXPECT_GT(Worn(EquipType::MainWeapon)->StrengthenCount(), 1);
  EXPECT_EQ(Worn(EquipType::Helmet)->EquipId(), 4000601);
  EXPECT_EQ(Worn(EquipType::Accessory)->EquipId(), kBoots);
  EXPECT_TRUE(Equips().GetCanStrengthenEquip().empty());
}

TEST_F(EquipTab, TheAutoplayerDragsTheBagToAStackBeyondItsEdge) {
  Wear(kFineRifle);
  // Finer stacks of every other kind fill the grid's first rows; the plain blueprints come last.
  for (int kind = 2; kind <= 6; ++kind) {
    for (int quality = 1; quality <= 5; ++quality) Grant(60000 + kind * 100 + quality);
  }
  // Five plain blueprints compose into one 60101, the material that the worn fine rifle takes, so
  // none may be left afterwards.
  Grant(kRifleBlueprint, 5);
  ASSERT_TRUE(ImproveGear(Drive()));
  EXPECT_EQ(Held(kRifleBlueprint), 0);
  EXPECT_FALSE(Drive().IsShown("EquipComposeWin"));
}

TEST_F(EquipTab, TheAutoplayerGoesBackFromTheChipPanelToTheWorkbench) {
  const Override firstSlotOpen(AppConst::EquipChipUnlock, "1001,1002,1002,1002,1002");
  Tap({"EquipToggle", "SwitchToChipButton"});
  ASSERT_TRUE(Shown("ChipRoot"));
  // The rifles arrive while the chip panel covers the bag, so the autoplayer has to find its own
  // way back before composing.
  Grant(kRifle, 3);
  ASSERT_TRUE(ImproveGear(Drive()));
  EXPECT_EQ(Worn(EquipType::MainWeapon)->EquipId(), kRiflePlus);
}

}  // namespace
}  // namespace kestrow

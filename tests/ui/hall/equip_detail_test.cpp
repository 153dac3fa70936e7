/*
 * Plays the detail window of one piece of gear, and its skin counterpart, from a hall where the
 * rifle (uid 1) and the shotgun (uid 2) are worn. A test stocks gold and material, opens the
 * window by uid and taps buttons by node name. It then compares the texts on screen with the
 * levels, gold and stock that the proxies hold. Steps depend on waiting: windows get 0.4 seconds
 * to settle, and a video gets its full length before its level is counted.
 */
#include "core/config/app_const.h"
#include "data/equipment/player_free_level_up_proxy.h"
#include "engine/ui/widgets.h"
#include "support/game/override.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_detail/equip_skin_detail_win.h"
#include "ui/hall/equipment_fixture.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"

namespace kestrow {
namespace {

constexpr float kVideoTime = 3;

class EquipDetail : public EquipmentFixture {
 protected:
  static EquipDetailWin& Detail() { return *GetWindow<EquipDetailWin>(); }
  static PlayerFreeLevelUpProxy& Free() { return *DB().PlayerFreeLevelUpProxy; }
  static int RifleLevel() { return Worn(EquipType::MainWeapon)->StrengthenCount(); }
  // Takes the first visible match, so a shared name such as ValueText needs its parent in the
  // path. With no match, at(0) throws and the test fails.
  static std::string Read(std::string_view path) {
    return UiSystem::FindVisible(path).at(0)->GetComponent<Text>()->GetText();
  }

  void Open(int64_t uid) {
    // Hides the window first, so that each call starts from a closed window even when another
    // piece is on view. A uid that nothing owns then leaves it closed.
    Detail().ForceHide();
    Detail().ShowByData(uid);
    Drive().Wait(0.4f);
  }

  /// Presses a button that the layout keeps switched off.
  void PressHidden(std::string_view name) {
    // Clicks the component itself, because a touch can't reach an inactive button, and searches
    // from the window's own node, because lookups of visible nodes would pass it over.
    Detail().Behavior()->GetNode()->FindDescendant(name)->GetComponent<Button>()->Click();
    Drive().Wait(0.4f);
  }
};

TEST_F(EquipDetail, ALevelCostsGoldAndMaterialUpToTheCap) {
  // Level 1 plus 8 is 9, one below the cap of 10, so a single tap shows both the cost and the cap.
  Equips().Strength(1, 8);
  Grant(kGold, 1000);
  Grant(kRifleBlueprint, 9);
  Open(1);
  EXPECT_EQ(Read("Ability/ValueText"), "77 <color=\"#00A435\">+3</color>");
  EXPECT_EQ(Read("StrengthenCostStuffText"), "4/9");
  Tap({"LevelUpButton"});
  // The level costs 820 gold (1000 - 820 = 180) and the 4 blueprints announced as "4/9" (9 - 4 =
  // 5).
  EXPECT_EQ(std::tuple(RifleLevel(), Gold(), Held(kRifleBlueprint)), std::tuple(10, Decimal(180), 5));
  EXPECT_EQ(Shown("Head")->FindDescendant("LevelText")->GetComponent<Text>()->GetText(), "Lv 10/10");
  EXPECT_EQ(Read("Ability/ValueText"), "80");

  // Gold is topped up so that a lack of it can't be the reason for the refusal.
  Grant(kGold, 5000);
  Tap({"LevelUpButton2"});
  EXPECT_EQ(RifleLevel(), 10);
  EXPECT_EQ(ToastText(), "This gear is at its top level");
}

TEST_F(EquipDetail, AdvisedToUpgradeTheFingerPointsAtTheUpgradeOrElseAtTheWayOut) {
  Grant(kGold, 1000);
  Grant(kRifleBlueprint, 9);
  DB().PlayerGetStrongProxy->ShowGuideByStrongId(static_cast<int>(GetStrongItemType::EquipLevelUp), 0);
  const auto pointsAt = [](std::string_view button) {
    // The finger is tested before its position is read, so a hidden finger counts as not pointing.
    // The button itself must be visible.
    return Shown("FingerTransform") && Shown("FingerTransform")->Position() == Shown(button)->Position();
  };
  Open(2);
  EXPECT_TRUE(pointsAt("CloseButton")) << "no material for the shotgun, no upgrade";
  Open(1);
  EXPECT_TRUE(Drive().IsShown("GetStrongGuideWin"));
  EXPECT_TRUE(pointsAt("LevelUpButton"));
}

TEST_F(EquipDetail, ByTouchTheAdviceToStrengthenLeadsFromSlotToLevelToSlotUntilATouchElsewhere) {
  constexpr int kShotgunBlueprint = 60200;
  // At level 9 one tap brings the rifle to its cap, which is what sends the finger on to the way
  // out and then to the second slot.
  Equips().Strength(1, 8);
  Grant(kGold, 9000);
  Grant(kRifleBlueprint, 9);
  Grant(kShotgunBlueprint, 9);
  PlayerGetStrongProxy& advice = *DB().PlayerGetStrongProxy;
  const auto pointsAt = [](std::string_view name) {
    const Ref<Node> finger = Shown("FingerTransform");
    return finger && finger->Position() == Shown(name)->Position();
  };
  Tap({"GetStrongButton", "GoButton"});
  EXPECT_TRUE(pointsAt("MainWeaponSlot")) << "the first slot whose piece can take a level";
  Tap({"MainWeaponSlot"});
  EXPECT_TRUE(pointsAt("LevelUpButton"));
  Tap({"LevelUpButton"});
  EXPECT_EQ(RifleLevel(), 10);
  EXPECT_TRUE(pointsAt("CloseButton")) << "at its top level the way out leads on";
  Tap({"CloseButton"});
  EXPECT_TRUE(pointsAt("SubWeaponSlot"));
  // Takes the advice past its first moments, in which a touch may still let it go on.
  Drive().Wait(0.5f);
  Run("tap 320 640\n wait 0.5");
  EXPECT_EQ(advice.CurShowGetStrongId(), -1);
  EXPECT_FALSE(Shown("FingerTransform"));
}

TEST_F(EquipDetail, AdvisedToStrengthenWithNothingToStrengthenTheGearTabEndsTheAdvice) {
  // No gold or material is granted, so no worn piece can take a level. The id -1 means that no
  // advice is active.
  DB().PlayerGetStrongProxy->ShowGuideByStrongId(static_cast<int>(GetStrongItemType::EquipLevelUp), 0);
  Drive().Wait(0.5f);
  EXPECT_EQ(DB().PlayerGetStrongProxy->CurShowGetStrongId(), -1);
  EXPECT_FALSE(Shown("FingerTransform"));
}

TEST_F(EquipDetail, OnlyAWornPieceShowsGainsAndAPreviewHasNoButtons) {
  Open(2);
  EXPECT_EQ(Read("Property1/ValueText"), "24 <color=\"#00A435\">+6</color>x5");
  EXPECT_EQ(Read("Property3/ValueText"), "2.20s");
  EXPECT_EQ(Read("Property5/ValueText"), "Low");
  // A spare shotgun has the same base figure, 24x5, but no green gain, and offers wearing in place
  // of levelling.
  Open(GrantPiece(kShotgun));
  EXPECT_EQ(Read("Property1/ValueText"), "24x5");
  EXPECT_TRUE(Shown("EquipButton") && !Shown("LevelUpButton"));

  Open(999);
  EXPECT_FALSE(Detail().IsActive());
  // Opens by the id of a kind, not by the uid of an owned piece, so there is nothing to wear or to
  // level.
  Detail().ShowByLook(4000301);
  Drive().Wait(0.4f);
  EXPECT_FALSE(Shown("EquipButton") || Shown("LevelUpButton") || Shown("CurEquipTag"));
  EXPECT_EQ(UiSystem::FindVisible("UnlockLevel").size(), 3u);
}

TEST_F(EquipDetail, ABonusLineUnlocksWithItsLevel) {
  const int64_t uid = GrantPiece(kFineRifle);
  Equips().Equip(uid);
  // Level 1 plus 3 is 4, so the one tap below reaches level 5, where the first locked line opens.
  Equips().Strength(uid, 3);
  Grant(kGold, 5000);
  Grant(60101, 5);
  Open(uid);
  EXPECT_EQ(Read("UnlockLevel"), "Lv.5");
  Tap({"LevelUpButton"});
  EXPECT_EQ(Read("UnlockRoot/NameText"), "Attack +5%");
}

TEST_F(EquipDetail, AShortageOffersAVideoForTheMaterialFirstUntilTheDaysAreUsedUp) {
  Open(1);
  Tap({"LevelUpButton"});
  EXPECT_EQ(Read("CanUseText"), "Left today: 5");
  // Closing the first offer costs nothing. Only the confirmed video counts, which leaves 4 of 5
  // for material and all 5 for gold, although both were short.
  Tap({"CloseButton", "LevelUpButton", "ConfirmButton"});
  Drive().Wait(kVideoTime);
  EXPECT_EQ(RifleLevel(), 2);
  EXPECT_EQ(Free().GetFreeCanUseCount(FreeLevelUpKind::Stuff), 4);
  EXPECT_EQ(Free().GetFreeCanUseCount(FreeLevelUpKind::Gold), 5);

  // Uses up the 4 videos left for material, so the next shortage ends in a toast instead of an
  // offer.
  for (int i = 0; i < 4; ++i) Free().UseFreeCount(FreeLevelUpKind::Stuff);
  Open(1);
  Tap({"LevelUpButton2"});
  EXPECT_EQ(ToastText(), "Not enough upgrade materials");

  const Override freeButton(AppConst::VideoFreeUpgradeEquip, true);
  Grant(kRifleBlueprint, 1);
  Open(1);
  Tap({"FreeLevelUpButton"});
  Drive().Wait(kVideoTime);
  // The free button draws on the gold videos (5 to 4). The level goes from 2 to 3 and the
  // blueprint stays in the bag.
  EXPECT_EQ(std::pair(RifleLevel(), Held(kRifleBlueprint)), std::pair(3, 1));
  EXPECT_EQ(Free().GetFreeCanUseCount(FreeLevelUpKind::Gold), 4);
}

TEST_F(EquipDetail, ALateVideoStrengthensThePieceItWasForWithinItsCap) {
  // Runs the given action between the confirmation and the end of the video, so the level arrives
  // when the window has closed, moved to another piece or gone out of date.
  const auto whileTheVideoPlays = [this](const Action& meanwhile) {
    Open(1);
    Tap({"LevelUpButton", "ConfirmButton"});
    meanwhile();
    Drive().Wait(kVideoTime);
  };
  whileTheVideoPlays([] { Detail().ForceHide(); });
  EXPECT_EQ(RifleLevel(), 2);
  whileTheVideoPlays([this] { Open(2); });
  EXPECT_EQ(std::pair(RifleLevel(), Worn(EquipType::SubWeapon)->StrengthenCount()), std::pair(3, 1));
  // Level 3 plus 7 is already 10, so the level from the video must not make it 11.
  whileTheVideoPlays([] { Equips().Strength(1, 7); });
  EXPECT_EQ(RifleLevel(), 10);
}

TEST_F(EquipDetail, TheHiddenButtonsLeadToComparingAndToDecomposingOnePiece) {
  Open(GrantPiece(kRiflePlus));
  PressHidden("CompareButton");
  EXPECT_FALSE(Shown("EquipButton"));
  EXPECT_TRUE(Has(Shown("SelectEquip"), "CompareUp"));
  EXPECT_FALSE(Has(Shown("CurEquip"), "CompareDown") || Has(Shown("CurEquip"), "CancleButton"));
  Tap({"CancleButton"});
  EXPECT_TRUE(Shown("EquipButton"));

  PressHidden("DecomposeButton");
  EXPECT_EQ(Read("Gold/CountText"), "500");
  // This is the visible button of the same name, which confirms the decomposing. The hidden one
  // above only opened the question with its yield.
  Tap({"DecomposeButton"});
  EXPECT_EQ(std::tuple(Equips().CountEquips(kRiflePlus), Gold(), Held(kRifleBlueprint)),
            std::tuple(0, Decimal(500), 2));
  EXPECT_FALSE(Detail().IsActive());
}

TEST_F(EquipDetail, TheSkinWindowWearsAndTakesOff) {
  const int64_t skin = GrantPiece(22000301);
  // Shows the window anew for each press and answers whether the skin is worn afterwards. Wearing
  // is left to the action passed in, while taking off works with an empty action, so the window
  // does that itself.
  const auto press = [&](std::string_view button, const Action& action) {
    GetWindow<EquipSkinDetailWin>()->ShowByData(skin, action);
    Tap({button});
    return Equips().IsCurEquip(skin);
  };
  EXPECT_TRUE(press("EquipButton", [&] { Equips().Equip(skin); }));
  EXPECT_FALSE(press("UnequipButton", {}));
}

}  // namespace
}  // namespace kestrow

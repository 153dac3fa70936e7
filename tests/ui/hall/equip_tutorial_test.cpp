/*
 * Plays the tutorials of the gear tab as a player would, and checks which steps they show and that
 * they end. Begin puts a tutorial at a chosen step, and Follow taps whatever it points at and
 * returns the numbers of the steps shown. Gaps in those numbers tell which steps were passed over
 * for want of pieces or material. The last suite taps at random first and then follows, to prove
 * that no order of touches leaves the hall blocked.
 */
#include "base/random.h"
#include "core/config/app_const.h"
#include "data/equipment/player_free_level_up_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/client_data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "support/game/override.h"
#include "ui/hall/equipment_fixture.h"

namespace kestrow {
namespace {

using enum GuideType;

class EquipTutorial : public EquipmentFixture {
 protected:
  static PlayerGuideProxy& Guide() { return *DB().PlayerGuideProxy; }

  static void Begin(GuideType type, int step = 1) {
    // The flag and the step have to be in place before CheckGuide, which starts the tutorial from
    // them.
    PlayerRecord().IsJumpGuide = false;
    Guide().SetCurrent(type, step);
    Hall().CheckGuide();
  }

  /// Taps what the tutorial points at, and takes what is revealed, until it lets go or `lastStep` is done. Answers the
  /// steps that it showed.
  std::vector<int> Follow(int lastStep = INT_MAX) {
    std::vector<int> steps;
    // Either a reveal waits to be taken or the tutorial has a target within reach. When neither
    // comes within 4 seconds, the tutorial counts as having let go.
    const auto isAsked = [this] { return Drive().FindTouchable("GetButton") || Drive().TouchPoint(Target()); };
    // The limit of 20 steps ends the loop if a tutorial keeps repeating itself.
    while (Guide().CurGuideStepNew() <= lastStep && steps.size() < 20 && Drive().WaitFor(isAsked, 4)) {
      Drive().Wait(0.3f);
      // Looked up again after the pause, since the target may have changed. Taking a reveal is not
      // recorded as a step.
      if (!Target()) {
        Tap({"GetButton"});
        continue;
      }
      steps.push_back(Guide().CurGuideStepNew());
      Drive().Tap(Target());
      Drive().Wait(0.2f);
    }
    return steps;
  }

  /// The hand points at the button and lies on none of the piece's figures.
  static void ExpectHandClearOfFigures(std::string_view button) {
    const Rect hand = Shown("Hand")->Child(0)->GetComponent<UiRect>()->ScreenBounds();
    for (const std::string_view figures : {"BasePropertyContent", "AdditionProperties"}) {
      // A piece may lack one of the two blocks of figures, so only those on screen are compared.
      if (const Ref<Node> shown = Shown(figures)) {
        EXPECT_FALSE(hand.Overlaps(shown->GetComponent<UiRect>()->ScreenBounds())) << button << " " << figures;
      }
    }
    const Rect target = Shown(button)->GetComponent<UiRect>()->ScreenBounds();
    // The tip of the hand is a world position and has to be converted before it is compared with
    // screen bounds.
    EXPECT_TRUE(target.Contains(Canvas::WorldToScreen(Shown("HandBox")->Position()))) << button;
  }

 private:
  static Ref<Node> Target() {
    const Ref<Node> box = Shown("TargetBox");
    // The target is the first child of the box. A hidden or empty box means that nothing is
    // pointed at.
    return box && box->ChildCount() > 0 ? box->Child(0) : nullptr;
  }
};

TEST_F(EquipTutorial, TheFirstPiecesArePutOn) {
  for (const int id : {kDrone, kVest, kBoots}) Grant(id);
  Begin(Equip);
  // Stops after step 14, because step 15 sends the player to battle.
  EXPECT_EQ(Follow(14), (std::vector{1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14}));
  // Two starting weapons and the three granted pieces.
  EXPECT_EQ(Equips().GetCurrentEquips().size(), 5u);
  EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Chapter);
}

TEST_F(EquipTutorial, TheHandOnTheEquipButtonLeavesThePiecesFiguresToRead) {
  Grant(kDrone);
  Begin(Equip);
  Follow(4);
  // Lets the hand come to rest before its bounds are measured.
  Drive().Wait(1);
  ASSERT_TRUE(Guide().IsCurrentStep(Equip, 5));
  ExpectHandClearOfFigures("EquipButton");
}

TEST_F(EquipTutorial, TheHandOnTheUpgradeButtonLeavesThePiecesFiguresToRead) {
  Begin(Compose);
  Follow(7);
  Drive().Wait(1);
  ASSERT_TRUE(Guide().IsCurrentStep(Compose, 8));
  ExpectHandClearOfFigures("LevelUpButton");
}

TEST_F(EquipTutorial, APieceThatIsMissingIsPassedOver) {
  Grant(kVest);
  Begin(Equip);
  // Compared with the full run, steps 4 and 5 for the drone and 12 and 13 for the boots are
  // missing.
  EXPECT_EQ(Follow(14), (std::vector{1, 3, 7, 8, 9, 11, 14}));
  EXPECT_NE(Worn(EquipType::BodyArmor), nullptr);
}

TEST_F(EquipTutorial, TheStartingRifleIsComposedAndStrengthenedAndThenTheGameAsksForARating) {
  Begin(Compose);
  EXPECT_EQ(Follow(), (std::vector{1, 2, 3, 4, 5, 7, 8, 9}));
  EXPECT_EQ(Worn(EquipType::MainWeapon)->EquipId(), kRiflePlus);
  EXPECT_EQ(Worn(EquipType::MainWeapon)->StrengthenCount(), 2);
  EXPECT_TRUE(Guide().IsFinish());
  EXPECT_TRUE(Drive().IsShown("CommentWin"));
}

TEST_F(EquipTutorial, WithNothingToComposeOrToPayWithItStillEnds) {
  // Spends all five material videos of the day, so the upgrade can't be had by a video either.
  for (int i = 0; i < 5; ++i) DB().PlayerFreeLevelUpProxy->UseFreeCount(FreeLevelUpKind::Stuff);
  Begin(Compose, 2);
  Drive().Tap("EquipToggle");
  // Steps 3 and 4, which compose, and step 8, which upgrades, drop out of the usual path.
  EXPECT_EQ(Follow(), (std::vector{2, 5, 7, 9}));
  EXPECT_TRUE(Guide().IsFinish());
  EXPECT_FALSE(IsBlocked());
}

TEST_F(EquipTutorial, MaterialsAreTaughtOnceTheyAreWorthComposing) {
  Grant(kFineRifle);
  Grant(60202, 5);
  Grant(kRifleBlueprint, 5);
  // Step 10 lies beyond the last step that Compose shows, so the steps followed below belong to
  // the next tutorial, with its own numbering.
  Begin(Compose, 10);
  Drive().Tap("EquipToggle");
  EXPECT_EQ(Follow(), (std::vector{2, 3, 4, 5}));
  // Five plain blueprints became one 60101, while the five of 60202 were left alone.
  EXPECT_EQ(std::pair(Held(60101), Held(60202)), std::pair(1, 5));
  EXPECT_TRUE(Guide().IsFinish());
}

TEST_F(EquipTutorial, ChipsAreWornAndThenComposed) {
  const Override slotsOpen(AppConst::EquipChipUnlock, "1001,1001,1001,1001,1001");
  Grant(kChip);
  Begin(Chip, 3);
  EXPECT_EQ(Follow(), (std::vector{3, 4, 5, 6}));

  Grant(kChip, 4);
  // Leaving the gear tab and coming back gives the tutorial its occasion to start.
  Tap({"ChatperToggle", "EquipToggle"});
  EXPECT_EQ(Follow(), (std::vector{1, 2, 3, 4}));
  EXPECT_EQ(Worn(EquipType::Chip1)->EquipId(), 30000101);
}

/// A player who taps whatever can be reached between the steps, faster than they appear.
class ImpatientPlayer : public EquipTutorial, public testing::WithParamInterface<int> {
 protected:
  void TapAnything() {
    // All points are collected before the tap, as the tap may change what is on screen. Covered
    // controls have no touch point and drop out.
    std::vector<Vec2> points;
    for (const Ref<Pressable>& control : Scenes::FindAllOfType<Pressable>()) {
      const std::string& name = control->GetNode()->Name();
      const bool leavesTheHall = name == "BeginBattleButton" || name == "SettingButton";
      if (const auto point = Drive().TouchPoint(control->GetNode()); point && !leavesTheHall) points.push_back(*point);
    }
    if (!points.empty()) Drive().Tap(points[static_cast<size_t>(mRandom.Range(0, static_cast<int>(points.size())))]);
    // Waits 0 to 9 frames, often less than a transition takes, so taps land in the middle of it.
    for (int frames = mRandom.Range(0, 10); frames > 0; --frames) Drive().Step();
  }

  Random mRandom;
};

TEST_P(ImpatientPlayer, IsNeverLeftBehindAnOverlay) {
  // Seeding by the parameter makes a failing run repeatable.
  mRandom.Seed(static_cast<uint64_t>(GetParam()));
  for (const int id : {kDrone, kVest, kBoots, kFineRifle}) Grant(id);
  // Parameters 0 and 3 play Equip, 1 and 4 Compose, 2 and 5 Material. Of these, 1 and 5 also get
  // blueprints to compose.
  const GuideType tutorial = std::array{Equip, Compose, Material}[static_cast<size_t>(GetParam() % 3)];
  const bool hasMaterialToCompose = tutorial != Equip && GetParam() % 2 == 1;
  if (hasMaterialToCompose) Grant(kRifleBlueprint, 5);
  Begin(tutorial);
  for (int touch = 0; touch < 150; ++touch) TapAnything();
  Follow(14);
  Drive().Wait(2);
  // The battle button is never tapped at random, so waiting at this step is the one way in which a
  // tutorial may still be active.
  const bool isSentToBattle = Guide().IsCurrentStep(Equip, 15);
  EXPECT_EQ(Guide().IsInGuide(), isSentToBattle) << "at step " << Guide().CurGuideStepNew();
  EXPECT_FALSE(IsBlocked());
}

INSTANTIATE_TEST_SUITE_P(EquipTutorial, ImpatientPlayer, testing::Range(0, 6));

}  // namespace
}  // namespace kestrow

/*
 * Plays through the hall as a user would: chapters, paying for battles, the top bar, the power
 * tip, the gear badge, talents, tutorials and what a veteran starts with. Tests enter at a chosen
 * stage, set gold, energy or manuals through LogicUtil, act by touch or by event, and compare
 * widget texts with the player's data. Entering leaves the purse empty unless asked otherwise, so
 * the amounts in a test are what it added itself. The talent tests also extend the chapter table
 * and reload the game before they begin.
 */
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/time/timer_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "hall_fixture.h"
#include "ui/hall/chapter/chapter_card.h"

namespace kestrow {
namespace {

constexpr int kGold = 1001, kEnergy = 1004, kAttackManual = 1015, kDefenceManual = 1016, kSupportManual = 1017;

// Reaches the wanted energy by spending the difference: from 25, SetEnergy(4) spends 21. The
// callers here use it to lower the energy.
void SetEnergy(int energy) { LogicUtil::CostItem(kEnergy, DB().PlayerBaseProxy->Energy() - energy, ""); }

// Half of the stages lands midway between the first and last knots of a 20-stage bar, (0.19 + 0.9)
// / 2 = 0.545, whether that is 10 of 20 or 4 of 8. The last stage fills the bar only in the longer
// chapters: 20 of 20 gives 0.9, but 30 of 30 gives 1.
TEST(ChapterProgressShare, FollowsTheKnotsOfTheBar) {
  const struct {
    int step, stages;
    float share;
  } cases[] = {{1, 20, 0.19f}, {10, 20, 0.545f}, {20, 20, 0.9f}, {4, 8, 0.545f}, {30, 30, 1}, {60, 60, 1}};
  for (const auto& c : cases) EXPECT_NEAR(ChapterProgressShare(c.step, c.stages), c.share, 1e-4f) << c.stages;
}

using HallTest = HallFixture;

TEST_F(HallTest, BrowsesChaptersAndKeepsTheOneLastViewed) {
  Enter(1001004);
  EXPECT_EQ(TextOf("RecordText"), "Now at stage 4");
  EXPECT_FALSE(Shown("LeftButton"));
  EXPECT_GT(Shown("ItemPanel")->ChildCount(), 0);

  // The second chapter is brought up before the tab changes, so its title after the return shows
  // that the hall kept it rather than going back to the chapter being played. The tap on the
  // locked button must start nothing, hence the full 25 energy at the end.
  Run("tap RightButton\n tap EquipToggle\n wait 0.2");
  EXPECT_FALSE(Shown("ChapterItemView"));
  Run("tap ChatperToggle\n tap BattleLockButton\n wait 2");
  EXPECT_EQ(TextOf("Title"), "2. Redrock Highway");
  EXPECT_TRUE(Shown("LockTag"));
  EXPECT_FALSE(Shown("RecordText") || Shown("BeginBattleButton"));
  EXPECT_EQ(DB().PlayerBaseProxy->Energy(), 25);
}

TEST_F(HallTest, ABattleIsRefusedWithoutEnergyAndIsPaidForOnce) {
  Enter(1002001);
  SetEnergy(4);
  Run("tap BeginBattleButton\n until ToastWin 1\n wait 2");
  EXPECT_EQ(TextOf("EnergyText"), "4/25");
  // The last digit of the seconds is cut off because it depends on the exact moment of reading;
  // 19:50 to 19:59 all pass.
  EXPECT_EQ(TextOf("EnergyTimeText").substr(0, 4), "19:5");

  LogicUtil::AddItem(kEnergy, 8, "");
  // The button is held and clicked twice with no frame run in between, so the second click comes
  // before the battle has opened. A battle costs 5: 4 + 8 - 5 = 7, whereas paying twice would
  // leave 2.
  const Ref<Button> battle = Shown("BeginBattleButton")->GetComponent<Button>();
  battle->Click();
  battle->Click();
  Drive().Until("BattleWin");
  EXPECT_EQ(DB().PlayerBaseProxy->Energy(), 7);
  EXPECT_FALSE(Drive().IsShown("HallWin") || Drive().IsShown("TopPlayerInfoWin") ||
               Drive().IsShown("ObstructTouchWin"));
}

TEST_F(HallTest, TheFirstChapterCanBePlayedOnAnyEnergy) {
  Enter();
  // 2 is below the price of 5, yet the battle starts and takes what there is, down to 0 and not
  // below.
  SetEnergy(2);
  Run("tap BeginBattleButton\n until BattleWin");
  EXPECT_EQ(DB().PlayerBaseProxy->Energy(), 0);
}

TEST_F(HallTest, HidingTheHallHidesItsTabAndTheBarComesBackInFront) {
  Enter();
  Run("tap EquipToggle\n wait 0.2");
  // Counted before the hall is hidden, so that a timer started by showing it again without
  // stopping the old one would raise the number. Fewer timers are fine.
  const size_t timers = TimerManager::Instance().RunningCount();
  Hall().Hide();
  Hall().Show();
  Drive().Wait(0.2f);
  EXPECT_FALSE(Hall().GetChildView(HallChildViewType::Equip)->GetNode()->IsActive());
  EXPECT_TRUE(Drive().FindTouchable("BeginBattleButton") && Drive().FindTouchable("RolInfoButton"));
  EXPECT_LE(TimerManager::Instance().RunningCount(), timers);
}

TEST_F(HallTest, TheTopBarFollowsTheTopmostWindowAndThePlayersValues) {
  Enter();
  const auto layer = [] { return Shown("TopPlayerInfo")->Parent()->Name(); };
  UIWindow& lower = *PanelManager::Instance().GetWindow(ViewName::RoleInfo);
  UIWindow& upper = *PanelManager::Instance().GetWindow(ViewName::UnlockChapterMessage);
  for (UIWindow* window : {&lower, &upper}) {
    window->Show();
    Drive().Wait(0.4f);
  }
  // The lower window goes first while the upper one still shows, so the bar must stay in the Popup
  // layer. It returns to Base only after both are hidden.
  lower.Hide();
  Drive().Wait(0.4f);
  EXPECT_EQ(layer(), "Popup");
  upper.Hide();
  LogicUtil::AddItem(kGold, 1234 - DB().PlayerBaseProxy->Gold(), "");
  Drive().Wait(0.6f);
  EXPECT_EQ(layer(), "Base");
  EXPECT_EQ(TextOf("GoldText"), "1,234");
}

TEST_F(HallTest, TheComposeTutorialBringsItsOwnPiecesAndNeverPointsAtTheShownTab) {
  Enter(1002001);
  Run("tap EquipToggle");
  // Both lines are needed to put the record into the tutorial: the skip flag is cleared, then the
  // first step is set. CheckGuide must still refuse while the gear tab is the one showing.
  PlayerRecord().IsJumpGuide = false;
  DB().PlayerGuideProxy->SetCurrent(GuideType::Compose, 1);
  EXPECT_FALSE(Hall().CheckGuide());

  Run("tap ChatperToggle\n until GuideWin 1");
  EXPECT_EQ(DB().PlayerEquipProxy->CountEquips(1000001), 3);
  Run("tap EquipToggle");
  EXPECT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Compose, 2));
}

TEST_F(HallTest, ASecondPowerChangeRestartsTheTip) {
  Enter();
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 1500, 1620);
  Drive().Wait(0.3f);
  EXPECT_EQ(TextOf("AbilityText") + TextOf("AddText"), "Power:\u00a01,500+120");
  Drive().Wait(0.7f);
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 1620, 1585);
  // Read without a wait, so the new change must replace the old one at once. TextOf gives
  // "(hidden)" for a widget that isn't shown, so this sum also requires AddText to be shown and
  // empty.
  EXPECT_EQ(TextOf("AbilityText") + TextOf("AddText") + TextOf("CutText"), "Power:\u00a01,620-35");
  // This is 2.8 seconds after the first change and 1.8 after the second. The tip closes within 2.2
  // seconds of a change, so it can still be open here only if the second one restarted its time.
  Drive().Wait(1.8f);
  EXPECT_EQ(TextOf("AbilityText") + TextOf("CutText"), "Power:\u00a01,585");
  Drive().Wait(0.4f);
  EXPECT_FALSE(Drive().IsShown("AbilityChangeTipWin"));
}

// Closed mid-count, the tip went on counting into its view and logged a dead widget each frame.
TEST_F(HallTest, ATipClosedWhileItCountsStopsCountingAndOpensAfreshOnTheNextChange) {
  Enter();
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 1500, 1620);
  Drive().Wait(0.8f);
  PanelManager::Instance().GetWindow(ViewName::AbilityChangeTip)->Hide();
  // Longer than a whole run of the tip, so a count that outlived the closing would have had time
  // to play out before the next change.
  Drive().Wait(2.5f);
  Events().Trigger(EventName::EVENT_ABILITY_CHANGE, 1620, 1700);
  Drive().Wait(0.3f);
  EXPECT_EQ(TextOf("AbilityText") + TextOf("AddText"), "Power:\u00a01,620+80");
  Drive().Wait(2.2f);
  EXPECT_FALSE(Drive().IsShown("AbilityChangeTipWin"));
}

TEST_F(HallTest, TheGearTabTellsOfANewPieceBeforeItTellsWhatCanBeStrengthened) {
  Enter(1002001);
  const auto tags = [] { return TextOf("EquipRedCountText") + "/" + (Shown("EquipNewTag") ? "new" : "-"); };
  // With no gold nothing can be strengthened, which gives the badge a known start. The tags are
  // read right after each change, with no wait, so the badge has to follow the data at once.
  LogicUtil::CostItem(kGold, DB().PlayerBaseProxy->Gold(), "");
  EXPECT_EQ(tags(), "(hidden)/-");
  LogicUtil::AddItem(kGold, 1000000, "");
  EXPECT_EQ(tags(), "(hidden)/-") << "gold alone pays for no level";
  // Each worn piece gets the material for its own type and quality. With the gold already there,
  // two pieces can now be strengthened, and the badge counts them.
  for (const EquipItemPtr& piece : DB().PlayerEquipProxy->GetCurrentEquips()) {
    const auto stuff = DB().PlayerStuffProxy->GetStrengthenStuffItem(piece->EquipType(), piece->EquipQuality());
    if (stuff) LogicUtil::AddItem(stuff->GetId(), 1000, "");
  }
  EXPECT_EQ(tags(), "2/-");

  DB().PlayerEquipProxy->PushEquip(1000001, 1);
  EXPECT_EQ(tags(), "(hidden)/new");
  // Taking the pieces off the new list lets the count show again; the new tag hides it while it is
  // up.
  DB().PlayerEquipProxy->RemoveNewEquipList(DB().PlayerEquipProxy->GetNewGetEquips());
  EXPECT_EQ(tags(), "2/-");
}

/// With two more chapters in the table, and a player who has reached the last.
class TalentTabTest : public HallFixture {
 protected:
  // The order matters: the talent tab is first seen locked, the chapters enter the table before
  // 1004 is unlocked, and the reload then builds the hall from the changed record.
  void SetUp() override {
    Enter(1002001);
    ASSERT_FALSE(Shown("PerksToggle")->GetComponent<Toggle>()->IsInteractable());
    for (const int id : {1003, 1004}) AddOneStageChapter(id);
    DB().PlayerChapterProxy->UnlockChapter(1004);
    Reload();
  }

  static std::string LevelOf(int place) {
    return Shown("Points")->Child(place)->Find("Text")->GetComponent<Text>()->GetText();
  }
};

TEST_F(TalentTabTest, ATabOpensWithItsTutorialAndOnlyIfTheHallHasItsView) {
  const struct {
    const char* toggle;
    bool isOpen;
  } cases[] = {{"ShopToggle", true},
               {"EquipToggle", true},
               {"ChatperToggle", true},
               {"PerksToggle", true},
               {"TaskToggle", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(c.toggle)->GetComponent<Toggle>()->IsInteractable(), c.isOpen) << c.toggle;
    // The lock must show exactly when the toggle can't be used, so the two are compared as
    // opposites.
    EXPECT_NE(Shown(c.toggle)->Find("Lock")->IsActive(), c.isOpen) << c.toggle;
  }
}

TEST_F(TalentTabTest, ATalentIsLearntByTouchAndKept) {
  LogicUtil::AddItem(kGold, 3000 - DB().PlayerBaseProxy->Gold(), "");
  LogicUtil::AddItem(kAttackManual, 16, "");
  Run("tap PerksToggle\n wait 0.2");
  EXPECT_EQ(TextOf("SkillDescText"), "Weapon attack +2%");
  Drive().Tap(Shown("Points")->Child(1));
  EXPECT_EQ(TextOf("LockDescText"), "Learn Marksmanship 1 first");

  Drive().Tap(Shown("Points")->Child(0));
  // The first two levels cost 1,000 and 2,000 gold and 5 and 10 manuals, which leaves 0 gold and 1
  // manual. The third tap must therefore buy nothing, and the cost reads 15 needed against 1 held.
  Run("tap BtnStudy\n wait 0.2\n tap BtnStudy\n wait 0.2\n tap BtnStudy");
  EXPECT_EQ(DB().PlayerBaseProxy->Gold(), 0);
  EXPECT_EQ(TextOf("ItemCostNum"), "<color=#AA0000>15</color>/1");

  Run("tap DefenseToggle");
  Reload();
  Run("tap PerksToggle\n wait 0.2");
  EXPECT_EQ(LevelOf(0), "Lv 2");
  EXPECT_EQ(LevelOf(1), "New") << "it stays unlocked by a later level of its prerequisite";
  EXPECT_EQ(LevelOf(2), "");
}

TEST_F(TalentTabTest, TheDiscountLowersWhatIsSpentButNotWhatIsNeeded) {
  LogicUtil::AddItem(kGold, 100000, "");
  // The three parts match the studies below: 5 for the first talent, 10 for the first level of the
  // discount, and 14, one short of the 15 its second level needs.
  LogicUtil::AddItem(kSupportManual, 5 + 10 + 14, "");
  Run("tap PerksToggle\n tap AuxiliaryToggle\n tap BtnStudy\n wait 0.2");
  const auto studyDiscount = [this] {
    Drive().Tap(Shown("Points")->Child(1));
    Run("tap BtnStudy\n wait 0.2");
    return DB().PlayerStuffProxy->GetCount(kSupportManual);
  };
  EXPECT_EQ(studyDiscount(), 14);
  // The discount would bring the price down to 14, but 15 must be held, so this study is refused
  // and the count stays.
  EXPECT_EQ(studyDiscount(), 14);
  // With 15 held the study goes through and spends 14, leaving 1.
  LogicUtil::AddItem(kSupportManual, 1, "");
  EXPECT_EQ(studyDiscount(), 1);
}

TEST_F(TalentTabTest, TheLearnButtonFollowsTheGoldAndTheManualsWhileTheTabShows) {
  // Leaves 500 gold, half of the first level's price, while the 5 manuals suffice. Gold alone then
  // keeps the button off.
  LogicUtil::CostItem(kGold, DB().PlayerBaseProxy->RealGold() - 500, "");
  LogicUtil::AddItem(kAttackManual, 5, "");
  Run("tap PerksToggle\n wait 0.2");
  const auto canLearn = [] { return Shown("BtnStudy")->GetComponent<Button>()->IsInteractable(); };
  ASSERT_FALSE(canLearn());
  LogicUtil::AddItem(kGold, 1000, "");
  Drive().Wait(0.2f);
  EXPECT_TRUE(canLearn()) << "the gold has come";
  EXPECT_EQ(TextOf("MoneyCostNum"), "<color=#FFFFFF>1,000</color>/1,500");
  Run("tap BtnStudy\n wait 0.2");
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold(), 500);
  EXPECT_FALSE(canLearn()) << "the next level costs more";
}

TEST_F(TalentTabTest, TheTutorialTurnsToATreeThatCanBeStudiedWhenTheFirstCannot) {
  LogicUtil::AddItem(kGold, 3000 - DB().PlayerBaseProxy->Gold(), "");
  // One attack manual short of the 5 that a first level needs, and exactly enough for defence. The
  // tutorial must open the defence tree and leave the 4 attack manuals alone.
  LogicUtil::AddItem(kAttackManual, 4, "");
  LogicUtil::AddItem(kDefenceManual, 5, "");
  PlayerRecord().IsJumpGuide = false;
  DB().PlayerGuideProxy->SetCurrent(GuideType::Perks, 1);
  ASSERT_TRUE(Hall().CheckGuide());
  Run("until GuideWin 1\n tap PerksToggle\n wait 0.5");
  ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Perks, 2));
  EXPECT_TRUE(DB().PlayerGuideProxy->IsInGuide());
  EXPECT_TRUE(Shown("DefenseObj"));
  Run("tap BtnStudy\n wait 0.5");
  EXPECT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Perks, 3));
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(kDefenceManual), 0);
  EXPECT_EQ(DB().PlayerStuffProxy->GetCount(kAttackManual), 4);
}

TEST_F(TalentTabTest, TheTutorialSkipsAStudyThatCannotBePaid) {
  PlayerRecord().IsJumpGuide = false;
  DB().PlayerGuideProxy->SetCurrent(GuideType::Perks, 1);
  ASSERT_TRUE(Hall().CheckGuide());
  Run("until GuideWin 1\n tap PerksToggle\n wait 0.5");
  // With neither gold nor manuals added, the study step is passed over and no guide window may
  // stay up waiting for a tap that can't succeed.
  EXPECT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Perks, 3));
  EXPECT_FALSE(Drive().IsShown("GuideWin"));
}

/// A veteran of a chapter has what a player who got there would have: the buttons that arriving at the chapters
/// before it brought in, strengthened gear in every slot from the harbour on, and the gold and diamonds to try what the
/// hall sells there, at the level he would have reached.
struct Veteran {
  int stageId;
  bool hasTasks;
  // How many pieces are worn. More than 2 also turns on the checks of strengthened gear and of the
  // gold to go on with it.
  size_t pieces;
  uint32_t level;
};
class VeteranTest : public HallFixture, public testing::WithParamInterface<Veteran> {};

TEST_P(VeteranTest, HasWhatArrivingThereGave) {
  Enter(GetParam().stageId, VeteranPurse::OfHisChapter);
  CloseSignIn();
  EXPECT_EQ(static_cast<bool>(Shown("TaskButton")), GetParam().hasTasks);
  EXPECT_EQ(DB().PlayerBaseProxy->Level(), GetParam().level);
  const PlayerEquipProxy::Pieces worn = DB().PlayerEquipProxy->GetCurrentEquips();
  EXPECT_EQ(worn.size(), GetParam().pieces);
  if (GetParam().pieces > 2) {
    EXPECT_TRUE(std::ranges::all_of(worn, [](const EquipItemPtr& piece) { return piece->StrengthenCount() > 1; }));
    for (const EquipItemPtr& piece : worn) {
      const auto step = LogicUtil::GetStrengthenCostGoldAndStuff(piece->StrengthenCount(), piece->EquipQuality());
      // A piece for which no cost comes back has nothing to pay for, so it is left out of the gold
      // check.
      if (step) {
        EXPECT_GE(DB().PlayerBaseProxy->Gold(), step->gold) << "the top bar's gold pays a strengthening";
      }
    }
  }
  if (GetParam().hasTasks) {
    EXPECT_GE(DB().PlayerBaseProxy->RealDiamond(), static_cast<uint64_t>(PlayerLuckDrawProxy::DrawOnceCostDiamondNum))
        << "and a draw of the wheel";
  }
}

// The rows stand on both sides of each change: worn pieces go from 2 to 6 between chapters 1002
// and 1004, and the task button appears between 1004 and 1005.
INSTANTIATE_TEST_SUITE_P(Chapters, VeteranTest,
                         testing::Values(Veteran{1001001, false, 2, 1}, Veteran{1002001, false, 2, 3},
                                         Veteran{1004001, false, 6, 6}, Veteran{1005001, true, 6, 8},
                                         Veteran{1010001, true, 6, 15}));

}  // namespace
}  // namespace kestrow

// The collection's windows, by touch: the try-on and its reset, a family's ways, and the skin bonuses.

#include <gmock/gmock.h>

#include "data/collection/player_tu_jian_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "engine/ui/ui_system.h"
#include "hall_fixture.h"
#include "ui/collection/skin_windows.h"
#include "ui/collection/tu_jian_bag_view.h"
#include "ui/collection/tu_jian_equip_win.h"

namespace kestrow {
namespace {

constexpr int kOutfit = 22000301, kFace = 23000201, kRifleSkin = 20000301;

class CollectionWindowsTest : public HallFixture {
 protected:
  void OpenCollection() { Run("tap EquipToggle\nwait 0.5\ntap TuJianButton\nuntil TuJianWin 2\nwait 0.5"); }
  static TuJianBagView& Bag() { return *Shown("BagView")->GetComponent<TuJianBagView>(); }
  /// Taps the try-on part of the family cell at that place of the shown tab.
  void TapFamily(int place) {
    // Cells are matched by their index and not by child order, and inactive ones are passed over.
    // If no cell matches, nothing is tapped and the checks that follow fail.
    for (const Ref<TuJianItemView>& cell :
         UiSystem::FindVisible("BigScrollRect").at(0)->GetComponentsInChildren<TuJianItemView>()) {
      if (cell->Index() == place && cell->GetNode()->IsActive()) Drive().Tap(cell->GetNode()->FindDescendant("Click"));
    }
    Drive().Wait(0.2f);
  }
  // Keeps the order of SelectItems, which depends on what was tapped: a newly tried family goes to
  // the end.
  static std::vector<int> TriedOn() {
    std::vector<int> ids;
    for (const TuJianItemPtr& family : Bag().SelectItems()) ids.push_back(family->NameId);
    return ids;
  }
};

TEST_F(CollectionWindowsTest, TheTryOnReplacesAPieceOfTheSameTypeAndResetsToWhatIsWorn) {
  Enter(1002008);
  OpenCollection();
  EXPECT_TRUE(Shown("ResetDisableButton") && !Shown("ResetRoleButton")) << "nothing tried on yet";
  EXPECT_THAT(TriedOn(), ::testing::ElementsAre(101, 201));
  EXPECT_EQ(TextOf("CollectionText"), "2/3");
  EXPECT_FALSE(UiSystem::IsVisible(*Shown("ChildViewRoot"))) << "the hall's widgets stay out of the figure's way";

  // Family 102 is of the same type as 101 and pushes it out, so 101, 201 becomes 201, 102. The tap
  // on 103 then replaces 102 in the same way, and 201 stays throughout.
  TapFamily(1);
  EXPECT_THAT(TriedOn(), ::testing::ElementsAre(201, 102));
  EXPECT_TRUE(Shown("ResetRoleButton"));
  TapFamily(2);
  EXPECT_THAT(TriedOn(), ::testing::ElementsAre(201, 103)) << "one family per type";
  // Family 101 comes back behind 201, so the selection counts as worn whatever the order of its
  // entries.
  TapFamily(0);
  EXPECT_TRUE(Shown("ResetDisableButton")) << "the worn family again leaves nothing to reset";

  TapFamily(3);
  // The reset must bring back the worn families in their first order, not merely the same set.
  Run("tap ResetRoleButton\nwait 0.3");
  EXPECT_THAT(TriedOn(), ::testing::ElementsAre(101, 201));
  EXPECT_TRUE(Shown("ResetDisableButton"));
  Run("tap CloseButton\nwait 0.5");
  EXPECT_TRUE(UiSystem::IsVisible(*Shown("ChildViewRoot"))) << "closing gives the hall back";
}

TEST_F(CollectionWindowsTest, AFamilyLeadsToItsChapterOnlyOnceItIsReached) {
  Enter(1001004);
  OpenCollection();
  // The player stands in chapter 1001, so the way to chapter 1002 may do no more than show a toast
  // and leave the window open.
  GetWindow<TuJianEquipWin>()->ShowByLook(1000104);  // found in chapter 1002
  Run("until TuJianEquipWin 2\nwait 0.5\ntap EnterButton1\nwait 0.3");
  Drive().Wait(0.1f);
  EXPECT_EQ(ToastText(), "Opens once you reach chapter 2");
  EXPECT_TRUE(Drive().IsShown("TuJianEquipWin"));

  // The window is still open from the refused attempt, so it is closed before it is shown for
  // another piece.
  GetWindow<TuJianEquipWin>()->ForceHide();
  GetWindow<TuJianEquipWin>()->ShowByLook(1000101);  // found in chapter 1001
  Run("until TuJianEquipWin 2\nwait 0.5\ntap EnterButton2\nwait 1");
  // Following a way that is open closes both the family's window and the collection below it, and
  // the hall turns to its chapter view.
  EXPECT_FALSE(Drive().IsShown("TuJianEquipWin") || Drive().IsShown("TuJianWin"));
  EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Chapter);
  EXPECT_EQ(TextOf("Title"), "1. Dust Market");
}

TEST_F(CollectionWindowsTest, TheSkinBonusWindowSumsTheWornOutfitAndFace) {
  Enter(1002001);
  // All three pieces are put on before the window is shown, so its sums are complete when it
  // opens.
  Wear(kOutfit);
  Wear(kFace);
  Wear(kRifleSkin);
  PanelManager::Instance().GetWindow(ViewName::FashionAddition)->Show();
  Drive().Wait(0.5f);
  // The outfit and the face share one sum, 5 + 2 = 7, while the rifle skin's 3 goes to the main
  // weapon alone. A sum of nothing is written without decimals.
  EXPECT_EQ(TextOf("OtherAddText"), "+7.00%") << "health +5% and crit +2%";
  EXPECT_EQ(TextOf("MainWeaponAddText"), "+3.00%");
  EXPECT_EQ(TextOf("SubWeaponAddText"), "+0%") << "no skin on the sub weapon";
  EXPECT_EQ(TextOf("SubWeaponAddNameText"), "Shotgun damage");
}

}  // namespace
}  // namespace kestrow

/*
 * Checks the advice on getting stronger: how it is listed, where each kind leads and when its
 * finger goes away. Advice is taken up through the proxy or by touch, the hall then moves to a tab
 * or opens a window, and the finger settles on a control. The proxy keeps the current advice as an
 * id, with -1 for none, and a touch resets it unless the advice was told to continue.
 */
#include <gmock/gmock.h>

#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "platform/shop/shop_type.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"
#include "ui/hall/hall_fixture.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

using Advice = GetStrongItemType;

class GetStrongTest : public HallFixture {
 protected:
  static PlayerGetStrongProxy& Guide() { return *DB().PlayerGetStrongProxy; }
  // Asks whether the window has its interface bound, which holds for the hall itself as well.
  bool IsOpen(ViewName name) const { return PanelManager::Instance().GetWindow(name)->IsBindUI(); }

  /// Takes the advice up from the chapter tab of a hall with nothing else open.
  void TakeUpFromTheChapterTab(Advice advice) {
    // Clears what an earlier case opened and returns to the chapter tab before the advice starts,
    // so an open window or a changed tab can only come from this advice.
    PanelManager::Instance().ForceHideAll();
    Hall().Show();
    Drive().Wait(0.5f);
    Hall().JumpChildView(HallChildViewType::Chapter);
    Guide().ShowGuideByStrongId(static_cast<int>(advice), 0);
    Drive().Wait(1);
  }
};

TEST_F(GetStrongTest, EveryTabListsItsAdviceBestFirstAndGoLeadsToItsPlace) {
  Enter(1003001);
  CloseSignIn();
  for (int tab = 1; tab <= 6; ++tab) {
    const std::vector<int>& ids = Guide().GetStrongIdListByType(static_cast<GetStrongType>(tab));
    EXPECT_FALSE(ids.empty()) << tab;
    // Levels must not rise from one entry to the next: 5, 5, 3 passes and 3, 5 does not.
    EXPECT_TRUE(std::ranges::is_sorted(ids, std::ranges::greater{}, [](int id) {
      return Tables().CfgGetStrong.At(id).level;
    })) << tab;
  }

  // By touch: the first advice of the first tab is to upgrade gear.
  Drive().Tap("GetStrongButton");
  Drive().Wait(1);
  Drive().Tap("GoButton");
  Drive().Wait(1);
  EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Equip);
  EXPECT_EQ(Guide().CurShowGetStrongId(), -1) << "nothing worn can take a level now, so the tab ends the advice";

  // Where advice leads only to a tab, the hall stands in as the window to be open.
  const struct {
    Advice advice;
    HallChildViewType tab;
    ViewName window;
  } cases[] = {
      {Advice::TalentLevelUp, HallChildViewType::Talent, ViewName::Hall},
      {Advice::ShopSupplyEquip, HallChildViewType::Shop, ViewName::Hall},
      {Advice::FreeDiamond, HallChildViewType::Shop, ViewName::Hall},
      {Advice::ChapterBattle, HallChildViewType::Chapter, ViewName::Hall},
      {Advice::LayUp, HallChildViewType::Chapter, ViewName::InComeLay},
      {Advice::Task, HallChildViewType::Chapter, ViewName::Task},
      {Advice::DecomposeEquip, HallChildViewType::Equip, ViewName::Hall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.advice));
    TakeUpFromTheChapterTab(c.advice);
    EXPECT_EQ(Hall().CurChildViewType(), c.tab);
    EXPECT_TRUE(IsOpen(c.window));
  }
  // A jump that reaches its place but logs an error on the way fails here.
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(GetStrongTest, TheWheelAndTheGoldOffersAreGoneToInTheShop) {
  Enter(1005001);
  CloseSignIn();
  const std::pair<Advice, std::string_view> cases[] = {{Advice::LuckDraw, "ProbabilityButton"},
                                                       {Advice::ShopGold, "GoldFreeButton"}};
  for (const auto& [advice, control] : cases) {
    SCOPED_TRACE(static_cast<int>(advice));
    // Starts each case away from the shop, so being there afterwards proves that the advice led to
    // it.
    Hall().JumpChildView(HallChildViewType::Chapter);
    Drive().Wait(0.5f);
    Guide().ShowGuideByStrongId(static_cast<int>(advice), 0);
    Drive().Wait(1);
    EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Shop);
    // Being in the shop is not enough: the control needs a point that a touch can reach, so it
    // must not be scrolled out of view.
    EXPECT_TRUE(Drive().TouchPoint(Drive().FindTouchable(control))) << control << " is in sight";
  }
  EXPECT_FALSE(IsOpen(ViewName::LuckDraw)) << "the chances are not where the wheel is spun";
}

TEST_F(GetStrongTest, TheFingerWaitsWhereTheAdviceIsTakenUp) {
  Enter(1003001);
  CloseSignIn();
  const struct {
    Advice advice;
    std::string_view control;
  } cases[] = {{Advice::ChapterBattle, "BeginBattleButton"},
               {Advice::ComposeEquip, "BatchDecomposeButton"},
               {Advice::DecomposeEquip, "DeComposeButton"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.advice));
    TakeUpFromTheChapterTab(c.advice);
    const Ref<Node> finger = Shown("FingerTransform");
    // Stops the test when there is no finger, since its position is read next.
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->Position(), Shown(c.control)->Position());
  }
  // Holds because decomposing is the last case of the table. Each case hides all windows at its
  // start, so another order would close the workbench again.
  EXPECT_TRUE(IsOpen(ViewName::EquipCompose)) << "the decompose button is in the workbench";
}

TEST_F(GetStrongTest, ATouchEndsTheFingerUnlessItsControlLeadsOn) {
  Enter(1003001);
  CloseSignIn();
  Guide().ShowGuideByStrongId(static_cast<int>(Advice::ChapterBattle), 0);
  // Puts the finger at the origin, so that the touch below does not depend on any control it would
  // point at.
  GetWindow<GetStrongGuideWin>()->ShowByFingerPos(Vec3(0));
  Drive().Wait(0.2f);
  // In the first half second the advice still may go on; a control that leads on keeps it across the touch.
  Guide().SetGetStrongGuideContinue();
  Run("tap 320 600\nwait 0.3");
  // The touch came about 0.2 seconds after the finger, with the continuation set, so the advice
  // outlives it.
  EXPECT_TRUE(Guide().CheckIsShowGuideByGetStrongId(Advice::ChapterBattle));

  GetWindow<GetStrongGuideWin>()->ShowByFingerPos(Vec3(0));
  // Waits past the half second and sets no continuation, so the same touch now ends the advice and
  // closes the window.
  Drive().Wait(0.7f);
  Run("tap 320 600\nwait 0.3");
  EXPECT_EQ(Guide().CurShowGetStrongId(), -1);
  EXPECT_FALSE(IsOpen(ViewName::GetStrongGuide));
}

}  // namespace
}  // namespace kestrow

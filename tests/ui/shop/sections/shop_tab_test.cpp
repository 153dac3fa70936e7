/*
 * Plays the shop tab in three groups: the two chests of the supply section, the jumps that scroll
 * the list to a section, and the arrows that hint at more above or below. The chest tests write
 * straight into the player's record and then raise the refresh event, so that the open section
 * redraws from it. The jump and arrow tests measure the real scroll list, comparing screen edges
 * or the offset against its maximum. That maximum is not fixed: a jump can add or remove room
 * after the last section, so offsets and shares have to be read after the jump.
 */
#include "battle/progression/player_chapter_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "engine/anim/clip_player.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/shop/player_chest_proxy.h"
#include "ui/hall/hall_fixture.h"
#include "ui/shop/sections/hall_shop_view.h"

namespace kestrow {
namespace {

// Seconds that cover a whole video, used both to wait for the chest it opens and to show that no
// chest follows.
constexpr float kVideoTime = 3;

class ShopTabTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1002001);
    Hall().ShowShopPage(ShopType::Supply);
    Drive().Wait(0.3f);
  }

  static PlayerChestProxy& Chests() { return *DB().PlayerChestProxy; }
  static Ref<Node> Cell(std::string_view name) { return Shown(name); }
  /// Redraws the section as the shop does when a chest may have changed.
  void Refresh() {
    // The tests change fields of the player's record directly, so they have to announce the change
    // themselves before reading the labels.
    Events().Trigger(EventName::EVENT_REFRESH_SHOP_SUPPLY);
    Drive().Wait(0.1f);
  }
  // Looks for the image inside the given cell, because both chests are built from nodes of the
  // same names. A playing clip is what counts as jumping.
  static bool Jumps(std::string_view cell) {
    return Cell(cell)->FindDescendant("BoxImage")->GetComponent<ClipPlayer>()->IsPlaying();
  }
  // The number of taps on the box is not fixed: it is tapped until the close button appears, with
  // time between taps for the opening to play.
  void CloseChest() {
    while (!Shown("CloseButton")) Run("tap BoxButton\n wait 1.2");
    Run("tap CloseButton\n wait 1");
  }
};

TEST_F(ShopTabTest, TheVideoChestCountsDownItsDayThenOnlyToasts) {
  // Three of the day's five are used, so the label must read 5 - 3 = 2 left, and 1 after the next
  // video.
  PlayerRecord().SupplyFreeDailyBuyNum = 3;
  Refresh();
  EXPECT_EQ(TextOf("WatchBtnLeftFreeTimesText"), "Free (2/5)");
  Run("tap WatchButton\n wait " + std::to_string(kVideoTime));
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin"));
  CloseChest();
  EXPECT_EQ(TextOf("WatchBtnLeftFreeTimesText"), "Free (1/5)");

  PlayerRecord().SupplyFreeDailyBuyNum = 5;
  Refresh();
  EXPECT_FALSE(Shown("WatchButton"));
  Run("tap GrayButton\n wait 0.2");
  EXPECT_EQ(ToastText(), "None left today");
  // The cell's background is a second way to open the chest, so it is tried as well as the grey
  // button. The wait lasts a full video, or a wrongly started one could still be running when the
  // check is made.
  Drive().Tap(Cell("SuperSupplyView"));
  Drive().Wait(kVideoTime);
  EXPECT_FALSE(Drive().IsShown("SupplyRewardWin")) << "a spent video chest asks for no video";
}

TEST_F(ShopTabTest, TheDiamondChestCountsDownToFreeAndItsBackgroundOpensItAsItsButtonWould) {
  EXPECT_EQ(TextOf("CostText"), "x500");
  // The free chest comes round every 259200 seconds, which is 72 hours. The countdown has just
  // begun, so it reads 71:59 and some seconds.
  EXPECT_THAT(TextOf("NextFreeTimesText"), testing::StartsWith("Free in 71:59:"));
  EXPECT_EQ(TextOf("FreeBtnLeftFreeTimesText"), "(hidden)");
  EXPECT_FALSE(Jumps("LegendSupplyView"));

  // Moves the last free opening back by 259198 seconds, leaving at most two to go. The refresh
  // comes before they run out, so the cell has to turn free through its own countdown during the
  // three-second wait.
  PlayerRecord().LastFreeAgentSupplyTime -= 259200 - 2;
  Refresh();
  Drive().Wait(3);
  EXPECT_TRUE(Shown("FreeButton"));
  EXPECT_EQ(TextOf("FreeBtnLeftFreeTimesText"), "Free (1/1)");
  EXPECT_TRUE(Jumps("LegendSupplyView")) << "a free chest jumps";
  Drive().Tap(Cell("LegendSupplyView"));
  Drive().Wait(0.5f);
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin"));
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 0u) << "a free chest costs nothing";
  CloseChest();
  // Opening the chest used up the free turn, so the cell must offer the paid button again.
  EXPECT_TRUE(Shown("BuyButton"));
}

TEST_F(ShopTabTest, EachChestIsNamedBeforeItIsOpened) {
  const auto name = [](std::string_view cell) {
    return Cell(cell)->FindDescendant("ChestName")->GetComponent<Text>()->GetText();
  };
  EXPECT_EQ(name("SuperSupplyView"), "Field crate");
  EXPECT_EQ(name("LegendSupplyView"), "Diamond crate");
}

TEST_F(ShopTabTest, TheTutorialsVideoChestOpensWithoutAVideoWhateverTheDay) {
  // With all five of the day's videos used, only the tutorial step can let the chest open.
  PlayerRecord().SupplyFreeDailyBuyNum = 5;
  PlayerRecord().IsJumpGuide = false;
  DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 2);
  // SetUp already opened the supply page, so the test leaves the shop and comes back, to have the
  // page shown with the tutorial step in force.
  Hall().JumpChildView(HallChildViewType::Chapter);
  Hall().ShowShopPage(ShopType::Supply);
  Drive().Wait(0.5f);
  ASSERT_TRUE(DB().PlayerGuideProxy->IsInGuide()) << "the step points at the video chest";
  // Only half a second is waited after this tap, far less than a video takes, so a chest on the
  // screen means that none was played.
  Drive().Tap("WatchButton");
  Drive().Wait(0.5f);
  ASSERT_TRUE(Drive().IsShown("SupplyRewardWin"));
  EXPECT_EQ(TextOf("SupplyItemNumText"), "5/5");
  EXPECT_FALSE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::OpenChest, 2));
}

TEST_F(ShopTabTest, HiddenSectionsFollowTheChapterReached) {
  // The whole set is compared, so a section that is hidden too many fails the test just like one
  // that is missing.
  const auto& hidden = Hall().GetChildView(HallChildViewType::Shop).As<HallShopView>()->HideShopTypeList();
  EXPECT_EQ(hidden, (std::set{ShopType::VIP, ShopType::LuckDraw, ShopType::Diamond, ShopType::Gold}));
}

/// Past the wheel's chapter, where the gold offers come last.
class ShopJumpTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1006001);
    CloseSignIn();
  }
};

TEST_F(ShopJumpTest, EveryJumpShowsItsSectionAtTheTopAndAJumpToNoneTheShopsTop) {
  const Ref<HallShopView> shop = Hall().GetChildView(HallChildViewType::Shop).As<HallShopView>();
  // Screen y grows upwards here, so the top edge is max.y and the bottom edge min.y.
  const auto top = [](const Ref<Node>& node) { return node->GetComponent<UiRect>()->ScreenBounds().max.y; };
  const Ref<Node> scroll = shop->GetNode()->FindDescendant("ScrollView");
  // Gold comes first although it lies last in the list: it is the jump that needs extra room below
  // to reach the top, and the later jumps must land correctly after it.
  const std::vector<std::pair<ShopType, std::string>> sections = {{ShopType::Gold, "GoldSection"},
                                                                  {ShopType::LuckDraw, "LuckDrawSection"},
                                                                  {ShopType::Accessory, "EquipmentSection"},
                                                                  {ShopType::Supply, "SupplySection"}};
  for (const auto& [type, name] : sections) {
    Hall().ShowShopPage(type);
    Drive().Wait(0.2f);
    EXPECT_NEAR(top(shop->GetNode()->FindDescendant(name)), top(scroll), 1) << name;
  }
  Hall().ShowShopPage(ShopType::None);
  Drive().Wait(0.2f);
  const Ref<ScrollArea> area = scroll->GetComponent<ScrollArea>();
  EXPECT_EQ(area->Offset(), 0);
  // With no jump to make room for, the scroll ends where the last section does.
  area->SetOffset(1e6f);
  // The offset asked for is far beyond the list, so it has to be cut back to the end. There the
  // top edge of EndRoom meets the bottom edge of the view, which means that none of that room can
  // be seen.
  EXPECT_NEAR(top(shop->GetNode()->FindDescendant("EndRoom")), scroll->GetComponent<UiRect>()->ScreenBounds().min.y, 1);
}

/// What the shop's two arrows and their shades show.
struct Arrows {
  bool top, bottom;
  // Alpha values from 0, no shade, to 1, a full one.
  float topShade, bottomShade;
};

/// A veteran in the hall, with the shop's arrows in reach.
class ShopArrowsTest : public HallFixture {
 protected:
  // Hides the base fixture's Enter so that the sign-in window is always closed too. There is no
  // SetUp here: each test calls this first with the stage it needs.
  void Enter(int stageId) {
    HallFixture::Enter(stageId);
    CloseSignIn();
  }
  static Ref<HallShopView> Shop() { return Hall().GetChildView(HallChildViewType::Shop).As<HallShopView>(); }
  static ScrollArea& List() { return *Shop()->GetNode()->FindDescendant("ScrollView")->GetComponent<ScrollArea>(); }
  /// The share of the list's way that it has scrolled down.
  static float Down() { return List().MaxOffset() > 0 ? List().Offset() / List().MaxOffset() : 0; }

  // Nodes are found through the view rather than with Shown, because an arrow that is expected to
  // be off must still be found to be checked.
  static void Expect(const Arrows& want, std::string_view where) {
    const Ref<Node> view = Shop()->GetNode();
    const auto alpha = [&](std::string_view name) {
      return view->FindDescendant(name)->GetComponent<CanvasGroup>()->Alpha();
    };
    EXPECT_EQ(view->FindDescendant("TopTip")->IsActive(), want.top) << where;
    EXPECT_EQ(view->FindDescendant("BottomTip")->IsActive(), want.bottom) << where;
    EXPECT_NEAR(alpha("TopTipBgCanvasGroup"), want.topShade, 0.01f) << where;
    EXPECT_NEAR(alpha("BottomTipBgCanvasGroup"), want.bottomShade, 0.01f) << where;
  }
};

TEST_F(ShopArrowsTest, EachShadeDeepensWithHowMuchOfTheListLiesBeyondItsEnd) {
  Enter(1006001);
  Hall().ShowShopPage(ShopType::None);
  Drive().Wait(0.2f);
  // The top shade equals the share scrolled and the bottom shade the rest, so 0.03 gives 0.03 and
  // 0.97. An arrow is already off that close to its own end, while its shade still shows faintly.
  const struct {
    float down;
    Arrows arrows;
  } cases[] = {{0.5f, {true, true, 0.5f, 0.5f}},
               {0.03f, {false, true, 0.03f, 0.97f}},
               {0.97f, {true, false, 0.97f, 0.03f}},
               {1, {true, false, 1, 0}},
               {0, {false, true, 0, 1}}};
  for (const auto& c : cases) {
    // No time passes between the scroll and the check, so the arrows have to follow the offset at
    // once.
    List().SetOffset(c.down * List().MaxOffset());
    Expect(c.arrows, "scrolled " + std::to_string(c.down));
  }
}

TEST_F(ShopArrowsTest, AJumpSetsTheArrowsForWhereItLandsThoughTheListMayNotHaveMoved) {
  Enter(1006001);
  // Wraps a jump as an action for the table below. The type is captured by value, because the
  // action runs long after this call has returned.
  const auto go = [](ShopType type) { return [type] { Hall().ShowShopPage(type); }; };
  // Puts the player at the first step of the chip lesson outside the shop, then enters by the
  // shop's toggle as the lesson asks. Reaching step 2 proves that the lesson made the jump and not
  // an ordinary opening of the tab.
  const auto lesson = [this] {
    Hall().JumpChildView(HallChildViewType::Chapter);
    PlayerRecord().IsJumpGuide = false;
    DB().PlayerGuideProxy->SetCurrent(GuideType::Chip, 1);
    Events().Trigger(EventName::EVENT_CHECK_TRAIN_OR_GUIDE);
    Run("wait 1\n tap ShopToggle");
    ASSERT_TRUE(DB().PlayerGuideProxy->IsCurrentStep(GuideType::Chip, 2));
  };
  // The gold offers' jump leaves room after the last section; the player then scrolls back to the crates by hand, so
  // the Go lands where the list stands while the room it takes away changes how far the list reaches.
  const auto byHandToTheCrates = [] {
    Hall().ShowShopPage(ShopType::Supply);
    const float crates = List().Offset();
    Hall().ShowShopPage(ShopType::Gold);
    List().SetOffset(crates);
    const float reach = List().MaxOffset();
    Hall().ShowShopPage(ShopType::Supply);
    ASSERT_EQ(List().Offset(), crates) << "the list has not moved";
    ASSERT_NE(List().MaxOffset(), reach) << "the room after the last section is gone";
  };
  const struct {
    const char* jump;
    std::function<void()> make;
    bool isAtAnEnd;
  } cases[] = {
      // The list starts at the top, so opening the tab moves nothing.
      {"the tab's first opening", go(ShopType::None), true},
      {"a task's Go to the gold offers, the last", go(ShopType::Gold), true},
      {"the chip lesson's way to the wheel", lesson, false},
      {"a task's Go to the crates", go(ShopType::Supply), false},
      {"a task's Go to the crates, scrolled to by hand after the gold offers", byHandToTheCrates, false},
      {"back to the top", go(ShopType::None), true},
  };
  // The cases share one session and each starts where the one before left the list, so their order
  // matters.
  for (const auto& c : cases) {
    c.make();
    Drive().Wait(0.2f);
    const float down = Down();
    // Checks the case itself first: landing at an end when the middle was meant would leave the
    // arrows tested for the wrong place.
    EXPECT_EQ(down == 0 || down == 1, c.isAtAnEnd) << c.jump << " lands at " << down;
    // The wanted state is worked out from where the list really landed. At 0.4, both arrows show,
    // with shades of 0.4 and 0.6; an arrow goes off within 0.05 of its end.
    Expect({down > 0.05f, down < 0.95f, down, 1 - down}, c.jump);
  }
}

TEST_F(ShopArrowsTest, TheArrowsStayHiddenUntilTheGoldOffersOpenAndThenShowAtOnce) {
  Enter(1003001);
  Hall().ShowShopPage(ShopType::None);
  Drive().Wait(0.2f);
  // Without this, hidden arrows would prove nothing, since a list that fits its view has nothing
  // to point at.
  ASSERT_GT(List().MaxOffset(), 0) << "a list that scrolls";
  Expect({false, false, 0, 0}, "at the top, with neither the wheel nor the gold offers open");
  List().SetOffset(List().MaxOffset() / 2);
  Expect({false, false, 0, 0}, "scrolled halfway");

  List().SetOffset(0);
  // Opens the gold offers while the shop is on screen. Nothing is scrolled and no time passes
  // before the check, so the arrows must be updated by the unlocking itself.
  DB().PlayerChapterProxy->UnlockChapter(1004);
  ASSERT_FALSE(Shop()->HideShopTypeList().contains(ShopType::Gold));
  EXPECT_EQ(List().Offset(), 0) << "the list has not moved";
  Expect({false, true, 0, 1}, "with the gold offers come");
}

}  // namespace
}  // namespace kestrow

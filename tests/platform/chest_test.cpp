/*
 * Checks how chests pick their row, roll their rewards and are opened, paid for and counted. Rolls
 * are tested on small tables that replace the shipped ones, and openings through a display that
 * only notes what it is asked to show. `mChapters.reached` decides which rows apply, so tests set
 * it before they ask. Values reach the saved record through `Serialize`, and edits to the record
 * reach the proxies through `RestartProxies`.
 */
#include <set>

#include "base/json/json.h"
#include "base/seam.h"
#include "battle/progression/chest_drop_bags.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/player_chest_proxy.h"
#include "support/game/noted_toasts.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum ChestBoxType;

/// Remembers what the opening window was asked to show, and runs each chest's action when the test says so.
struct HeldChests : Tracked, ChestDisplay {
  // The action is moved into the list and not run, so a test decides when, and whether, a window
  // counts as hidden.
  void ShowByChestIdList(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden) override {
    shown.push_back({rewards, kind, std::move(onHidden)});
  }
  struct Shown {
    std::vector<BaseItem> rewards;
    ChestBoxType kind;
    Action onHidden;
  };
  std::vector<Shown> shown;
};

// Sets up a player who has reached chapter 1003 and is past the chest tutorial, with the windows
// and toasts replaced by ones that take notes. A test that needs the tutorial moves its step back
// itself.
class ChestTest : public PlayerDataTest {
 protected:
  ChestTest() {
    // The drop bags are handed over for the seam to own, while the display and the toasts below
    // remain members of the fixture, where tests can read them.
    Seam<ChestDropBags>::Connect(std::make_unique<BattleChestDropBags>());
    Seam<ChestDisplay>::Connect(&mDisplay);
    Seam<CommonDialogs>::Connect(&mToasts);
    mChapters.reached = 1003;
    // Within the tutorial the video chest has fixed contents, which would upset the tests of
    // ordinary openings.
    FinishChestTutorial();
  }

  static PlayerChestProxy& Chests() { return *DB().PlayerChestProxy; }
  static PlayerSimpleData& Record() { return PlayerRecord(); }
  static void FinishChestTutorial() { DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 4); }

  /// Puts these rows in place of the shipped chests.
  static void UseChestRows(std::string_view rows) { Tables().CfgChestBox.Read(Json::Parse(rows)); }

  HeldChests mDisplay;
  NotedToasts mToasts;
};

TEST(ChestRoll, ADrawFallsOnTheFirstWeightWhoseSpanHoldsIt) {
  struct Case {
    std::vector<float> weights;
    int draw;
    int index;
  };
  // A draw falls on the first entry whose running sum exceeds it. With {30, 0, 70}, 29 gives entry
  // 0, and 30 passes both 30 and 30 + 0 and gives entry 2. Fractions count in full: with two
  // weights of 10.6 the sums are 10.6 and 21.2, so 10 gives entry 0, and 11 and 20 give entry 1.
  // With no weights, or none above zero, the answer is -1.
  const Case cases[] = {
      {{50, 50}, 0, 0},        {{50, 50}, 49, 0},       {{50, 50}, 50, 1},    {{50, 50}, 99, 1},
      {{30, 0, 70}, 29, 0},    {{30, 0, 70}, 30, 2},    {{0.4f, 0.5f}, 0, 0}, {{10.6f, 10.6f}, 10, 0},
      {{10.6f, 10.6f}, 11, 1}, {{10.6f, 10.6f}, 20, 1}, {{}, 0, -1},          {{0, 0}, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerChestProxy::RandomEachChest(c.weights, c.draw), c.index) << c.draw;
}

TEST(ChestRoll, ItemIdsNameTheirKinds) {
  EXPECT_EQ(PlayerChestProxy::GetChestBoxTypeById(2009), TaskC);
  EXPECT_EQ(PlayerChestProxy::GetChestBoxTypeById(2001), VideoC);
  EXPECT_EQ(PlayerChestProxy::GetChestBoxTypeById(1001), DiamondC);
}

TEST_F(ChestTest, TheRowOfTheGreatestChapterReachedAppliesAndTheFirstOfEqualsWins) {
  UseChestRows(R"({
    "1": {"id": 1, "costoms": 1002, "ChestType": 3, "Possquantity": 1, "Poss1": [1], "probability1": [1], "number1": [10]},
    "2": {"id": 2, "costoms": 1005, "ChestType": 3, "Possquantity": 1, "Poss1": [1], "probability1": [1], "number1": [20]},
    "3": {"id": 3, "costoms": 1005, "ChestType": 3, "Possquantity": 1, "Poss1": [1], "probability1": [1], "number1": [30]},
    "4": {"id": 4, "costoms": 1009, "ChestType": 4, "Possquantity": 1, "Poss1": [1], "probability1": [1], "number1": [40]}
  })");
  const std::pair<int, int> cases[] = {{1001, 0}, {1004, 1}, {1005, 2}, {1010, 2}};
  // At 1001 no row applies yet. At 1004 the row for 1002 does. At 1005 rows 2 and 3 are level and
  // the first wins. At 1010 row 4 has the greatest chapter, 1009, but is of another kind, so row 2
  // stays.
  for (const auto& [reached, row] : cases) {
    mChapters.reached = reached;
    const ChestBoxData* found = Chests().FindChestRow(OrangeC);
    EXPECT_EQ(found ? found->id : 0, row) << reached;
  }
  mChapters.reached = 1001;
  EXPECT_TRUE(Chests().GetResultByChest(OrangeC, false).empty());
  // A chest without a row gives nothing and reports one error, which the test collects here.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ChestTest, EachRewardTakesItsOwnEntrysAmountAndTheMonthSlotComesOnlyWithBoth) {
  // Entry 999 has no row: it gives nothing, and the gold after it keeps its own amount.
  UseChestRows(R"({
    "1": {"id": 1, "costoms": 1001, "ChestType": 1, "Possquantity": 2, "Monthcard": 1,
          "Poss1": [999], "probability1": [1], "number1": [7], "Poss2": [1], "probability2": [1], "number2": [250],
          "Monthposs": [1], "probability999": [1], "number999": [40]},
    "2": {"id": 2, "costoms": 1001, "ChestType": 2, "Possquantity": 1, "Monthcard": 0,
          "Poss1": [1], "probability1": [1], "number1": [5], "Monthposs": [1], "probability999": [1], "number999": [9]}
  })");
  // The first slot falls on entry 999 and gives nothing. The second gives 250, and the month slot
  // adds 40, because the row has `Monthcard` 1 and the caller passes true.
  EXPECT_EQ(Chests().GetResultByChest(VideoC, true), (std::vector<BaseItem>{{1001, 250}, {1001, 40}}));
  EXPECT_EQ(Chests().GetResultByChest(VideoC, false), (std::vector<BaseItem>{{1001, 250}}));
  // One error for entry 999 from each of the two rolls.
  EXPECT_EQ(TakeErrors().size(), 2u);
  // The caller passes true again, but this row has `Monthcard` 0, so its 9 is left out.
  EXPECT_EQ(Chests().GetResultByChest(DiamondC, true), (std::vector<BaseItem>{{1001, 5}}));
}

TEST_F(ChestTest, ShippedChestsGiveWhatTheirEntriesName) {
  for (const ChestBoxType kind : {VideoC, DiamondC, OrangeC, RedC, TaskC}) {
    const std::vector<BaseItem> rewards = Chests().GetResultByChest(kind, true);
    // Video and diamond chests give one reward more than their chapter's number, from the month
    // slot. The comparison relies on these two kinds standing before the others in the enum.
    EXPECT_EQ(std::ssize(rewards), Chests().GetChestNumWithChapter(kind) + (kind <= DiamondC ? 1 : 0));
    for (const BaseItem& reward : rewards) {
      EXPECT_NE(LogicUtil::GetTypeById(reward.id), ItemType::None) << reward.ToString();
      EXPECT_GT(reward.value, 0) << reward.ToString();
    }
  }
}

TEST_F(ChestTest, TheTutorialsVideoChestIsFixedAndCountsTowardTheDay) {
  DB().PlayerGuideProxy->SetCurrent(GuideType::OpenChest, 2);
  ASSERT_TRUE(Chests().IsInGuide());
  // Only the video chest is fixed by the tutorial; an orange one still rolls its usual number of
  // rewards.
  EXPECT_EQ(Chests().GetResultByChest(OrangeC, false).size(), Chests().GetChestNumWithChapter(OrangeC));
  Chests().OpenBox(VideoC, ShopSupplyStateType::Free);
  ASSERT_EQ(mDisplay.shown.size(), 1u);
  EXPECT_EQ(mDisplay.shown[0].rewards, PlayerChestProxy::GetGuideVideoCList());
  // The tutorial's opening uses up one of the day's five.
  EXPECT_EQ(Chests().GetDailySupplyFreeLeftNum(VideoC), 4);
  EXPECT_TRUE(DB().PlayerEquipProxy->IsBagHaveEquip(4000001));
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold(), 1500);
}

TEST_F(ChestTest, TheDiamondChestIsFreeEverySeventyTwoHoursAndBuyingLeavesItsTimer) {
  // A new player has to wait too: the timer runs from the start, and 72 × 3600 = 259200 seconds
  // are almost all still ahead.
  EXPECT_EQ(Chests().GetSupplyState(DiamondC), ShopSupplyStateType::Buy);
  EXPECT_NEAR(Chests().GetSupplyNextFreeSecond(DiamondC), 259199, 1);
  EXPECT_EQ(Chests().GetDailySupplyFreeLeftNum(DiamondC), 0);

  // One diamond short of the price of 500. The refusal shows a toast, opens nothing and takes
  // nothing; one diamond more pays for the chest exactly and leaves 0.
  Grant(1002, 499);
  Chests().OpenBox(DiamondC, ShopSupplyStateType::Buy);
  EXPECT_TRUE(mDisplay.shown.empty());
  EXPECT_EQ(mToasts.toasts.size(), 1u);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 499u);
  Grant(1002, 1);
  const double waiting = Chests().GetSupplyNextFreeSecond(DiamondC);
  Chests().OpenBox(DiamondC, ShopSupplyStateType::Buy);
  EXPECT_EQ(mDisplay.shown.size(), 1u);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), 0u);
  // Buying neither restarts nor shortens the wait. The tolerance of a second allows for the clock
  // moving on during the test.
  EXPECT_NEAR(Chests().GetSupplyNextFreeSecond(DiamondC), waiting, 1);

  // Moves the last free chest back by the whole 72 hours instead of waiting for them.
  Record().LastFreeAgentSupplyTime -= 259200;
  EXPECT_EQ(Chests().GetSupplyState(DiamondC), ShopSupplyStateType::Free);
  EXPECT_TRUE(Chests().CheckIsHaveFreeSupply());
  Chests().OpenBox(DiamondC, ShopSupplyStateType::Free);
  EXPECT_EQ(mDisplay.shown.size(), 2u);
  // Unlike a purchase, a free opening starts the wait afresh.
  EXPECT_NEAR(Chests().GetSupplyNextFreeSecond(DiamondC), 259200, 1);
}

TEST_F(ChestTest, FiveVideoChestsADayAndTheCountResetsOnALaterDay) {
  for (int used = 0; used < 5; ++used) {
    EXPECT_TRUE(Chests().CheckCanBuySupplyFree()) << used;
    Chests().OpenBox(VideoC, ShopSupplyStateType::Free);
  }
  EXPECT_EQ(Chests().GetDailySupplyFreeLeftNum(VideoC), 0);
  EXPECT_FALSE(Chests().CheckCanBuySupplyFree());
  EXPECT_FALSE(Chests().CheckIsHaveFreeSupply()) << "the diamond chest waits too";
  // Two days back is an earlier date at any time of day. The proxies look at it when they start,
  // hence the restart.
  Record().LastResetSupplyFreeTime -= 86400 * 2;
  RestartProxies();
  EXPECT_EQ(Chests().GetDailySupplyFreeLeftNum(VideoC), 5);
  // The second way to a new count: midnight passes while the game runs, with no restart.
  Record().SupplyFreeDailyBuyNum = 5;
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_TRUE(Chests().CheckCanBuySupplyFree());
}

TEST_F(ChestTest, AGrantOfChestsOpensEachAndEachKeepsItsOwnShowing) {
  int opened = 0;
  Events().Register(EventName::EVENT_OPEN_ONE_SUPPLY_BOX, {&mDisplay, [&] { ++opened; }});
  LogicUtil::AddItem(2009, 2, "test");
  // A grant of two opens two chests in turn, each with its own event and its own window.
  EXPECT_EQ(opened, 2);
  ASSERT_EQ(mDisplay.shown.size(), 2u);
  EXPECT_EQ(mDisplay.shown[1].kind, TaskC);
  int hidden = 0;
  Chests().OpenSupplyBox(OrangeC, {&mDisplay, [&] { ++hidden; }});
  ASSERT_EQ(mDisplay.shown.size(), 3u);
  // Chests from a grant carry no action. The one given to the third opening must not end up on an
  // earlier window, and it runs only when its own window is hidden.
  EXPECT_FALSE(mDisplay.shown[1].onHidden);
  mDisplay.shown[2].onHidden();
  EXPECT_EQ(hidden, 1);
}

TEST_F(ChestTest, TheAirDropsRollIsKeptAcrossARestartAndBadPiecesAreDropped) {
  Chests().SetSupplyFlyLastReward({{1001, 1500}, {60100, 2}});
  // The roll is written into the record's text here, as id and amount with "|" between the pieces.
  DB().Serialize();
  EXPECT_EQ(Record().SupplyFlyLastReward, "1001,1500|60100,2");
  // The empty piece, the one without an amount and "1006,3" are dropped on reading, while the good
  // ones around them keep their order.
  Record().SupplyFlyLastReward = "1001,1500||junk|1006,3|60100,2";
  RestartProxies();
  EXPECT_EQ(Chests().GetSupplyFlyLastReward(), (std::vector<BaseItem>{{1001, 1500}, {60100, 2}}));
  Chests().ClearSupplyFlyLastReward();
  // Written out again, so that the cleared roll can't come back from the record.
  DB().Serialize();
  EXPECT_EQ(Record().SupplyFlyLastReward, "");
}

TEST_F(ChestTest, ABranchChestsPreviewListsTheGearOfItsBagsOnceItsChapterIsReached) {
  mChapters.reached = 1004;
  // The chapter is raised before the unlock is announced, so that whoever listens already finds
  // 1004.
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  const std::vector<int>& preview = Chests().GetItemListForShow(BranchChapterC_1);
  EXPECT_FALSE(preview.empty());
  for (const int id : preview) EXPECT_TRUE(LogicUtil::IsEquipEquip(id)) << id;
  // A set drops repeats, so equal sizes mean that no piece of gear is listed twice.
  EXPECT_EQ(std::set(preview.begin(), preview.end()).size(), preview.size());
  // A video chest has no such preview, and asking for it gives an empty list.
  EXPECT_TRUE(Chests().GetItemListForShow(VideoC).empty());
}

}  // namespace
}  // namespace kestrow

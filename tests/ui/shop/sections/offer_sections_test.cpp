// The shop's gear and gold sections, the currency window and the top bar's buttons, played by touch.

#include <gmock/gmock.h>

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "platform/shop/player_shop_equipment_proxy.h"
#include "ui/hall/hall_fixture.h"
#include "ui/shop/sections/shop_vip_view.h"
#include "ui/shop/top_up/currency_add_win.h"

namespace kestrow {
namespace {

// Seconds waited after a tap on a video button, by which time the video is over and its reward has
// been given.
constexpr float kVideoTime = 3;

class OfferSectionsTest : public HallFixture {
 protected:
  void SetUp() override {
    Enter(1004001);
    CloseSignIn();
    Drive().Wait(2);  // the sign-in's gold lands
  }

  static PlayerShopEquipmentProxy& Gear() { return *DB().PlayerShopEquipmentProxy; }
  // Waits a second per round, for at most ten rounds, and checks the window again before each tap,
  // because it may have closed during the wait. Running out of rounds fails the second assertion.
  // A failed ASSERT here leaves only this helper, so the calling test still runs on.
  void CloseReward() {
    ASSERT_TRUE(Drive().IsShown("CommonRewardNewWin"));
    for (int wait = 0; wait < 10 && Drive().IsShown("CommonRewardNewWin"); ++wait) {
      Drive().Wait(1);
      if (Drive().IsShown("CommonRewardNewWin") && Shown("GetButton")) Drive().Tap("GetButton");
    }
    ASSERT_FALSE(Drive().IsShown("CommonRewardNewWin"));
  }
};

TEST_F(OfferSectionsTest, GearSellsByVideoAndDiamondsAndShowsItsMarks) {
  Hall().ShowShopPage(ShopType::Accessory);
  Drive().Wait(0.5f);
  // The last digit is left open because some seconds have already passed: anything from 03:59:50
  // to 03:59:59 matches.
  EXPECT_THAT(TextOf("RefreshTimeText"), testing::StartsWith("New deals in 03:59:5"));
  Run("tap OfferWatchButton\n wait " + std::to_string(kVideoTime));
  CloseReward();
  EXPECT_TRUE(Gear().IsSold(0));
  EXPECT_FALSE(Shown("OfferWatchButton"));
  EXPECT_TRUE(Shown("OfferSoldMark"));

  // Spends the whole balance, so the first tap on the buy button has to be refused whatever the
  // slot costs.
  DB().PlayerBaseProxy->CostDiamond(DB().PlayerBaseProxy->RealDiamond());
  Run("tap OfferBuyButton\n wait 0.2");
  EXPECT_EQ(ToastText(), "Not enough diamonds");
  // Starts at slot 1 because slot 0 has already gone to the video and would otherwise be counted
  // as a diamond sale.
  const auto sold = [] {
    std::vector<int> slots;
    for (int slot = 1; slot < PlayerShopEquipmentProxy::kSlots; ++slot) {
      if (Gear().IsSold(slot)) slots.push_back(slot);
    }
    return slots;
  };
  // A refused purchase must leave every diamond slot unsold.
  EXPECT_THAT(sold(), testing::IsEmpty());
  // The prices are noted before the purchase, since a sold slot reports a price of 0 afterwards.
  std::vector<int> prices;
  for (int slot = 0; slot < PlayerShopEquipmentProxy::kSlots; ++slot) prices.push_back(Gear().GetPriceByIndex(slot));
  // The test does not fix which slot the tap buys, so it hands out enough for the dearest one.
  // With a dearest price of 300 and a bought slot at 100, the balance must end at 200.
  const int dearest = std::ranges::max(prices);
  LogicUtil::AddItem(AppConst::DiamondId, dearest, "test");
  Run("tap OfferBuyButton\n wait 0.5");
  CloseReward();
  ASSERT_EQ(sold().size(), 1u);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), static_cast<uint64_t>(dearest - prices[sold()[0]]));
  EXPECT_EQ(Gear().GetPriceByIndex(sold()[0]), 0);
}

TEST_F(OfferSectionsTest, TheFreeGoldPackGoesGreyAfterTwoVideosUntilMidnight) {
  Hall().ShowShopPage(ShopType::Gold);
  Drive().Wait(0.5f);
  const PlayerShopCurrencyProxy& shop = *DB().PlayerShopCurrencyProxy;
  // The expected size comes from the first row of the coins table through the shop's own
  // calculation, so the test holds when the table or the player's progress changes.
  const Decimal pack = shop.GetGoldNumBySecond(Tables().CfgCoins.Dic.front().second.times);
  EXPECT_EQ(TextOf("NumText"), "x" + FormatGrouped(pack));
  EXPECT_EQ(TextOf("FreeTimeText"), "Free (2/2)");
  const Decimal before = DB().PlayerBaseProxy->Gold();
  for (int video = 0; video < 2; ++video) Run("tap GoldFreeButton\n wait " + std::to_string(kVideoTime));
  // Gold is compared as a difference from the balance before the videos, so what the player
  // already owned does not matter.
  EXPECT_EQ(DB().PlayerBaseProxy->Gold() - before, pack * 2);
  EXPECT_FALSE(Shown("GoldFreeButton"));
  EXPECT_EQ(TextOf("FreeTimeOnGrayBtnText"), "Free (0/2)");
  Run("tap GoldFreeGrayButton\n wait 0.2");
  EXPECT_EQ(ToastText(), "None left today");
  // Raising the event takes the place of waiting for midnight. The page stays open throughout, so
  // the label can return to 2/2 only if the open section listens for it.
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  Drive().Wait(0.2f);
  EXPECT_EQ(TextOf("FreeTimeText"), "Free (2/2)") << "redrawn without reopening the tab";
}

TEST_F(OfferSectionsTest, TheTopBarsButtonsLeadToTheGoldAndFreeDiamondSections) {
  Run("tap BuyGold\n wait 0.5");
  EXPECT_EQ(Hall().CurChildViewType(), HallChildViewType::Shop);
  EXPECT_TRUE(Shown("GoldFreeButton"));
  Run("tap BuyDiamond\n wait 0.5");
  EXPECT_TRUE(Shown("FreeDiamondSection"));

  // The window is opened by a direct call over the hall, which lets the test check that the bar's
  // button goes away with it and returns once it closes.
  GetWindow<CurrencyAddWin>()->ShowAddDiamond();
  Drive().Wait(0.5f);
  EXPECT_FALSE(Shown("BuyDiamond")) << "the bar's buttons are for the hall alone";
  Run("tap CloseButton\n wait 0.5");
  EXPECT_FALSE(Drive().IsShown("CurrencyAddWin"));
  EXPECT_TRUE(Shown("BuyDiamond"));
}

TEST_F(OfferSectionsTest, TheDiamondPacksWriteTheirCountsInFullDigits) {
  GetWindow<CurrencyAddWin>()->ShowAddDiamond();
  Drive().Wait(0.5f);
  std::vector<std::string> counts;
  // The search stays inside the diamond section and keeps only the nodes named NumText, so other
  // labels cannot slip in. The comparison also fixes the order of the packs.
  for (const Ref<Text>& text : Shown("ShopDiamondView")->GetComponentsInChildren<Text>()) {
    if (text->GetNode()->Name() == "NumText") counts.push_back(text->GetText());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"x60", "x300", "x680", "x1280"}));
}

TEST_F(OfferSectionsTest, TheHiddenVipSectionListsTheBenefitsAndTheDaysLeft) {
  Hall().ShowShopPage(ShopType::VIP);
  Drive().Wait(0.3f);
  ASSERT_FALSE(Shown("VipSection")) << "nothing sells VIP";
  Ref<Node> section;
  // The section is inactive, so it is looked up by walking the nodes under the GUI camera instead
  // of through Shown, which has just failed to find it.
  PanelManager::Instance().GuiCamera()->Walk([&](Node& node) {
    if (node.Name() == "VipSection") section = &node;
  });
  ASSERT_TRUE(section);
  // Switched on by hand only to read its texts, with a short wait so that it can fill them in, and
  // switched off again at the end.
  section->SetActive(true);
  Drive().Wait(0.1f);
  std::vector<std::string> lines;
  for (const Ref<Text>& text : Shown("RewardTextList")->GetComponentsInChildren<Text>())
    lines.push_back(text->GetText());
  EXPECT_EQ(lines, (std::vector<std::string>{"30 diamonds every day", "+1 reward in every crate",
                                             "2 hours of idle gold every day", "+1 revive in every battle"}));
  EXPECT_EQ(TextOf("LeftTimeText"), "VIP days left: 0");
  section->SetActive(false);
}

class LockedGoldTest : public HallFixture {
 protected:
  // An earlier stage than the other fixture uses, at which the gold section is still locked.
  void SetUp() override {
    Enter(1002001);
    CloseSignIn();
  }
};

TEST_F(LockedGoldTest, BeforeTheIdleBattleTheGoldButtonShowsItsLockAndTheSectionStaysHidden) {
  EXPECT_TRUE(Shown("BuyGoldGray"));
  EXPECT_FALSE(Shown("BuyGold"));
  Hall().ShowShopPage(ShopType::Gold);
  Drive().Wait(0.5f);
  EXPECT_FALSE(Shown("GoldSection"));
  EXPECT_TRUE(Shown("EquipmentSection"));
}

// A day that has begun counts as a whole one, so the result is the full days plus one: 86399
// seconds give 0 + 1 = 1, and exactly 86400 give 1 + 1 = 2. Zero seconds is the exception and
// gives 0.
TEST(ShopVipViewTest, DaysLeftCountTheDayThatHasBegun) {
  struct Case {
    int seconds;
    int days;
  };
  for (const Case c : {Case{86400, 2}, Case{86399, 1}, Case{1, 1}, Case{0, 0}}) {
    EXPECT_EQ(ShopVipView::GetLeftDays(c.seconds), c.days) << c.seconds;
  }
}

}  // namespace
}  // namespace kestrow

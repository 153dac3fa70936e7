// The shop's gear offers and gold packs.

#include <gmock/gmock.h>

#include <cmath>

#include "base/seam.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/idle_rows.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/idle_stage_price.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "platform/shop/player_shop_equipment_proxy.h"
#include "support/game/noted_display.h"
#include "support/game/player_data_test.h"
#include "support/game/video_stand_ins.h"

namespace kestrow {
namespace {

// The period after which the gear offers are drawn anew: 4 x 3600 seconds.
constexpr double kFourHours = 14400;

/// An idle stage that the test moves by hand.
struct FixedIdleStage : Tracked, IdleStagePrice {
  int GetCurrentFangZhiIndex() const override { return index; }
  std::array<float, 2> PassiveGoldAndExp() const override { return passive; }

  int index = 1;
  std::array<float, 2> passive{};
};

// Gear purchases are followed through mDisplay, which notes revealed and flown rewards, and
// through mVideos, which answers videos and notes toasts. The display is a member, so the
// destructor disconnects it from the seam before it is destroyed.
class ShopOfferTest : public PlayerDataTest {
 protected:
  ShopOfferTest() { Seam<RewardDisplay>::Connect(&mDisplay); }
  ~ShopOfferTest() override { Seam<RewardDisplay>::Disconnect(); }

  static PlayerShopEquipmentProxy& Gear() { return *DB().PlayerShopEquipmentProxy; }
  static PlayerShopCurrencyProxy& Gold() { return *DB().PlayerShopCurrencyProxy; }
  static PlayerBaseProxy& Base() { return *DB().PlayerBaseProxy; }
  // The equipment ids in slot order. An empty slot gives 0, so the list always has kSlots entries.
  static std::vector<int> Offers() {
    std::vector<int> ids;
    for (int slot = 0; slot < PlayerShopEquipmentProxy::kSlots; ++slot) {
      ids.push_back(Gear().GetmPlayerShopEquipmentListByIndex(slot));
    }
    return ids;
  }
  static int Owned(int equipId) { return DB().PlayerEquipProxy->CountEquips(equipId); }
  // Spends everything before granting, so the player ends with exactly this amount and a price can
  // be tested to the last diamond.
  static void HoldDiamonds(uint64_t diamonds) {
    Base().CostDiamond(Base().RealDiamond());
    Grant(AppConst::DiamondId, diamonds);
  }
  // The frames after the skip let the running shop notice that its period has ended.
  void PassRealSeconds(double seconds) {
    mEngine->SkipRealTime(seconds);
    RunFrames(2);
  }
  void Restart() {
    // Saving has to come before the login, or the state that the test has just built up would not
    // be there to load.
    ASSERT_TRUE(ClientDataManager::Instance().SaveClientData());
    LogIn();
  }

  VideoStandIns mVideos;
  NotedDisplay mDisplay;
};

TEST_F(ShopOfferTest, ANewPlayerGetsFourOffersOfTheFirstRowsQualities) {
  const ShopEquipData& row = *Tables().CfgShopEquip[1];
  EXPECT_EQ(PlayerRecord().LastChapter, 1001);
  for (int slot = 0; slot < PlayerShopEquipmentProxy::kSlots; ++slot) {
    const int id = Gear().GetmPlayerShopEquipmentListByIndex(slot);
    SCOPED_TRACE(id);
    // The row's quality and pay lists run in parallel: the position of an offer's quality is also
    // the position of its price. The assertion below keeps a quality that is not in the row from
    // indexing past the end of pay.
    const auto quality = std::ranges::find(row.quality, static_cast<int>(LogicUtil::GetEquipQuality(id)));
    ASSERT_NE(quality, row.quality.end());
    EXPECT_TRUE(LogicUtil::IsEquipEquip(id));
    EXPECT_FALSE(Gear().IsSold(slot));
    EXPECT_EQ(Gear().GetPriceByIndex(slot), row.pay[static_cast<size_t>(quality - row.quality.begin())]);
  }
  EXPECT_EQ(Gear().GetLeftRefreshTime(), static_cast<int>(kFourHours));
}

TEST_F(ShopOfferTest, TheVideoSlotAndTheDiamondSlotsSellOnceEach) {
  const std::vector<int> offers = Offers();
  // Slot 0 is sold for a video and needs frames to complete. The other slots are paid in diamonds
  // and settle within the call.
  Gear().BuyEquipment(offers[0], 0, Vec3(0));
  RunFrames(2);
  EXPECT_TRUE(Gear().IsSold(0));
  EXPECT_EQ(Gear().GetPriceByIndex(0), 0);

  const int price = Gear().GetPriceByIndex(1);
  // One diamond short of the price: the sale is refused with a toast and the slot stays open.
  HoldDiamonds(static_cast<uint64_t>(price) - 1);
  Gear().BuyEquipment(offers[1], 1, Vec3(0));
  EXPECT_EQ(mVideos.dialogs.toasts, std::vector{LanguageUtil::GetLanguage("SC_10002")});
  EXPECT_FALSE(Gear().IsSold(1));

  HoldDiamonds(static_cast<uint64_t>(price));
  Gear().BuyEquipment(offers[1], 1, Vec3(0));
  EXPECT_EQ(Base().RealDiamond(), 0u) << "held diamonds equal to the price are enough";
  EXPECT_TRUE(Gear().IsSold(1));
  Gear().BuyEquipment(offers[1], 1, Vec3(0));
  Gear().BuyEquipment(offers[0], 0, Vec3(0));
  RunFrames(2);
  EXPECT_EQ(mDisplay.revealed, (std::vector<std::vector<BaseItem>>{{{offers[0], 1}}, {{offers[1], 1}}}))
      << "each sold once";
  EXPECT_EQ(mVideos.dialogs.toasts.size(), 1u) << "a sold slot answers nothing";
  EXPECT_EQ(PlayerRecord().PlayerShopBuyEquipment, "1|1|0|0");
}

TEST_F(ShopOfferTest, SoldMarksOutliveARestartAndFourHoursRenewTheOffers) {
  const std::vector<int> offers = Offers();
  HoldDiamonds(100000);
  Gear().BuyEquipment(offers[2], 2, Vec3(0));
  // Stops a minute before the period ends, so the restart has to keep the same offers and the time
  // that is left instead of starting over.
  PassRealSeconds(kFourHours - 60);
  Restart();
  EXPECT_EQ(Offers(), offers);
  EXPECT_TRUE(Gear().IsSold(2));
  EXPECT_NEAR(Gear().GetLeftRefreshTime(), 60, 1);

  PassRealSeconds(61);
  EXPECT_FALSE(Gear().IsSold(2)) << "the timer renews them while the game runs";
  EXPECT_EQ(PlayerRecord().PlayerShopBuyEquipment, "0|0|0|0");
  EXPECT_NEAR(Gear().GetLeftRefreshTime(), kFourHours, 1);

  Gear().BuyEquipment(Offers()[3], 3, Vec3(0));
  // Only the clock is moved and no frames run, so the renewal can come only from the login and not
  // from the timer.
  mEngine->SkipRealTime(kFourHours);
  Restart();
  EXPECT_FALSE(Gear().IsSold(3)) << "and so does a start after the period";
}

TEST_F(ShopOfferTest, ALateVideoGrantsWhatItWasAskedForAndMarksOnlyThatOffer) {
  mVideos.curtain.isHolding = true;
  const int asked = Offers()[0];
  Gear().BuyEquipment(asked, 0, Vec3(0));
  // The offers are renewed while the video is still open, so its answer meets a slot that now
  // holds something else.
  PassRealSeconds(kFourHours + 1);
  // If the same piece were drawn again, the check on the slot could not tell the old offer from
  // the new one.
  ASSERT_NE(Offers()[0], asked) << "the renewal drew another piece";
  const int before = Owned(asked);
  mVideos.curtain.Release();
  RunFrames(2);
  EXPECT_EQ(Owned(asked), before + 1);
  EXPECT_FALSE(Gear().IsSold(0)) << "the renewed slot still sells";
}

TEST_F(ShopOfferTest, TheRowOfAChapterIsTheLastThatHasBegun) {
  struct Case {
    int chapter;
    int row;
  };
  // A chapter takes the last row that starts at or before it, so 1042 still gets row 10. A chapter
  // before the first row, such as 1000, gets row 1.
  for (const Case c : {Case{1000, 1}, Case{1001, 1}, Case{1004, 4}, Case{1010, 10}, Case{1042, 10}}) {
    SCOPED_TRACE(c.chapter);
    EXPECT_EQ(PlayerShopEquipmentProxy::GetLastChapterFromShopEquip(c.chapter), Tables().CfgShopEquip[c.row]);
  }
  // Reaching a chapter that a row names renews the offers with its qualities; the prices follow that row.
  mChapters.reached = 1006;
  // The reached chapter is set before the event, because the renewal reads it while handling the
  // event.
  Events().Trigger(EventName::EVENT_STAGE_UNLOCK);
  EXPECT_EQ(PlayerRecord().LastChapter, 1006);
  for (const int id : Offers()) {
    EXPECT_THAT(Tables().CfgShopEquip[6]->quality,
                ::testing::Contains(static_cast<int>(LogicUtil::GetEquipQuality(id))));
  }
}

TEST_F(ShopOfferTest, DamagedStoredOffersAreDrawnAnewOrDropped) {
  // Two parts cannot fill four slots, so the whole list is drawn anew, with one warning.
  PlayerRecord().PlayerShopEquipment = "1|2";
  RestartProxies();
  EXPECT_THAT(Offers(), ::testing::Each(::testing::Gt(0)));
  EXPECT_EQ(TakeWarnings().size(), 1u);

  const std::vector<int> offers = Offers();
  PlayerRecord().PlayerShopEquipment = "3|" + std::to_string(offers[1]) + "|x|4";
  RestartProxies();
  EXPECT_THAT(Offers(), ::testing::Each(::testing::Gt(0))) << "a part that is no number";
  TakeWarnings();

  // Four proper numbers keep the list, but 77 names no equipment: that slot alone becomes 0 and
  // the other three keep their offers.
  PlayerRecord().PlayerShopEquipment =
      "77|" + std::to_string(offers[1]) + "|" + std::to_string(offers[2]) + "|" + std::to_string(offers[3]);
  RestartProxies();
  EXPECT_EQ(Offers(), (std::vector<int>{0, offers[1], offers[2], offers[3]}));
  EXPECT_EQ(TakeWarnings().size(), 1u);
  Gear().BuyEquipment(0, 0, Vec3(0));
  EXPECT_FALSE(Gear().IsSold(0)) << "an empty slot sells nothing";
}

// Gold packs

TEST_F(ShopOfferTest, AGoldPackIsWorthItsSecondsOfTheIdleStage) {
  FixedIdleStage stage;
  Seam<IdleStagePrice>::Connect(&stage);
  const CoinsData& paid = *Tables().CfgCoins[Gold().GetCoinsIdByIndex(1)];
  // Gold per second of the stage, raised by both passive shares, times the pack's seconds, rounded
  // up to whole gold. Shares of 0.1 and 0.05 give a factor of 1.15. The stage is captured by
  // reference, so later calls follow its changes.
  const auto worth = [&](int index) {
    const float perSecond = Tables().CfgFangZhiStage.At(index).dropGold * (1 + stage.passive[0] + stage.passive[1]);
    return Decimal(static_cast<double>(std::ceil(perSecond * static_cast<float>(paid.times))));
  };
  EXPECT_EQ(Gold().GetGoldNumBySecond(paid.times), worth(1));
  stage.index = 3;
  stage.passive = {0.1f, 0.05f};
  EXPECT_EQ(Gold().GetGoldNumBySecond(paid.times), worth(3));
  EXPECT_GT(worth(3), worth(1));

  // Exactly one pack's cost, so the first purchase leaves 0 diamonds and the second has to fail.
  HoldDiamonds(static_cast<uint64_t>(paid.cost));
  const Decimal before = Base().Gold();
  Gold().BuyGold(paid.id, 1, Vec3(0));
  EXPECT_EQ(Base().Gold() - before, worth(3)) << "priced at the moment of the sale";
  EXPECT_EQ(Base().RealDiamond(), 0u);
  EXPECT_EQ(mDisplay.flown, (std::vector<BaseItem>{{AppConst::GoldId, worth(3)}}));

  int shakes = 0;
  Events().Register(EventName::EVENT_SHAKE_DIAMOND, [&] { ++shakes; });
  // The refused purchase shows the toast, shakes the diamond display once and leaves the gold as
  // it was.
  Gold().BuyGold(paid.id, 1, Vec3(0));
  EXPECT_EQ(mVideos.dialogs.toasts, std::vector{LanguageUtil::GetLanguage("SC_10002")});
  EXPECT_EQ(shakes, 1);
  EXPECT_EQ(Base().Gold() - before, worth(3));
  // The stage is a local, so the seam must drop it before the test ends.
  Seam<IdleStagePrice>::Disconnect();
}

TEST_F(ShopOfferTest, TheFreeGoldPackTakesTwoVideosADay) {
  const CoinsData& free = *Tables().CfgCoins[Gold().GetCoinsIdByIndex(0)];
  ASSERT_EQ(free.cost, 0);
  const Decimal pack = Gold().GetGoldNumBySecond(free.times);
  ASSERT_GT(pack, 0);
  const Decimal before = Base().Gold();
  int redraws = 0;
  Events().Register(EventName::EVENT_REFRESH_GOLD_VIEW, [&] { ++redraws; });
  // All three presses come before any frame runs. Two of them pay and redraw the view, and the
  // third gets only the limit toast, so the limit also holds for quick presses.
  for (int press = 0; press < 3; ++press) Gold().BuyGold(free.id, 0, Vec3(0));
  RunFrames(2);
  EXPECT_EQ(Base().Gold() - before, pack * 2);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(Gold().GetDailyGoldLeftBuyNum(), 0);
  EXPECT_EQ(mVideos.dialogs.toasts, std::vector{LanguageUtil::GetLanguage("FreeDiamindLimit")});
}

}  // namespace
}  // namespace kestrow

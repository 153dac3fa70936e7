/*
 * Checks the sale of energy for diamonds or videos, the daily limits of the video offers, and the
 * lookup of shop rows by position. Each test sets what the player holds or the counts in the
 * record, presses through the shop proxy, and reads back the balances and toasts. Amounts and
 * prices come from the tables and AppConst, so the tests follow changes there. Counts written to
 * the record take effect at once, while the check for a new day needs a restart or the midnight
 * event.
 */
#include "base/seam.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/windows/ui_tools.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/shop_rows.h"
#include "platform/shop/player_shop_currency_proxy.h"
#include "support/game/noted_toasts.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

class EnergyOfferTest : public PlayerDataTest {
 protected:
  EnergyOfferTest() { Seam<CommonDialogs>::Connect(&mToasts); }

  static PlayerShopCurrencyProxy& Shop() { return *DB().PlayerShopCurrencyProxy; }
  static PlayerBaseProxy& Base() { return *DB().PlayerBaseProxy; }
  static const EnergyData& Pack() { return *Tables().CfgEnergy[Shop().EnergyId]; }

  /// Sets the energy and the diamonds held.
  static void Hold(int energy, uint64_t diamonds) {
    // Grant adds to what is held, so each balance is first spent down to zero. Without that, the
    // amounts left by an earlier case would add up.
    Base().CostEnergy(Base().Energy());
    Grant(AppConst::EnergyId, energy);
    Base().CostDiamond(Base().RealDiamond());
    Grant(AppConst::DiamondId, diamonds);
  }

  NotedToasts mToasts;
};

TEST_F(EnergyOfferTest, DiamondsBuyThePackUpToTheCeilingAndNoFurther) {
  struct Case {
    int energy;
    uint64_t diamonds;
    bool sold;
    const char* refusal;
  };
  // The highest energy at which a whole pack still fits. One more and the purchase is refused,
  // even though the diamonds suffice.
  const int below = AppConst::MaxCurrentEnergy - Pack().energy;
  const uint64_t price = static_cast<uint64_t>(Pack().cost);
  // The last case holds three prices and must lose only one of them. A refused sale changes
  // neither balance and shows exactly one toast.
  for (const Case c : {Case{below, price, true, nullptr}, Case{below + 1, price, false, "SC_10015"},
                       Case{0, price - 1, false, "SC_10002"}, Case{0, price * 3, true, nullptr}}) {
    SCOPED_TRACE(c.energy);
    Hold(c.energy, c.diamonds);
    mToasts.toasts.clear();
    Shop().BuyEnergyByDiamond();
    EXPECT_EQ(mToasts.toasts,
              c.refusal ? std::vector{LanguageUtil::GetLanguage(c.refusal)} : std::vector<std::string>{});
    EXPECT_EQ(Base().Energy(), c.energy + (c.sold ? Pack().energy : 0));
    EXPECT_EQ(Base().RealDiamond(), c.diamonds - (c.sold ? price : 0));
  }
  EXPECT_EQ(PlayerRecord().EnergyDailyBuyNum, 0) << "diamonds use no video";
}

TEST_F(EnergyOfferTest, TheWindowOpensOnlyWhileAnotherPackFits) {
  // No diamonds are held, which shows that the window depends on the room for energy alone and not
  // on the means to pay.
  Hold(AppConst::MaxCurrentEnergy - Pack().energy, 0);
  EXPECT_TRUE(Shop().CheckIsShowBuyEnergy());
  Hold(AppConst::MaxCurrentEnergy - Pack().energy + 1, 0);
  EXPECT_FALSE(Shop().CheckIsShowBuyEnergy());
}

TEST_F(EnergyOfferTest, TheDaysVideosRunOutAndComeBackOnAnotherDay) {
  PlayerRecord().EnergyDailyBuyNum = AppConst::MaxDailyEnergyNum;
  PlayerRecord().GoldDailyBuyNum = AppConst::MaxDailyFreeGoldNum;
  EXPECT_FALSE(Shop().CheckCanBuyEnergy());
  EXPECT_EQ(Shop().GetDailyEnergyLeftBuyNum(), 0);
  Hold(0, 0);
  Shop().BuyEnergyByWatchVideo();
  EXPECT_EQ(Base().Energy(), 0);
  EXPECT_EQ(mToasts.toasts, std::vector{LanguageUtil::GetLanguage("FreeDiamindLimit")});
  EXPECT_FALSE(Shop().CheckCanBuyFreeGold(0));
  EXPECT_TRUE(Shop().CheckCanBuyFreeGold(1)) << "the count guards only the first gold offer";

  RestartProxies();
  // The stored reset stamp is still today's, so restarting the game does not hand out new videos.
  EXPECT_FALSE(Shop().CheckCanBuyEnergy()) << "still today";
  int redraws = 0;
  Events().Register(EventName::EVENT_REFRESH_ENERGY_VIEW, [&] { ++redraws; });
  // The midnight event resets both counts while the game runs, and the energy view is redrawn
  // once.
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(Shop().GetDailyEnergyLeftBuyNum(), AppConst::MaxDailyEnergyNum);
  EXPECT_EQ(Shop().GetDailyGoldLeftBuyNum(), AppConst::MaxDailyFreeGoldNum);

  PlayerRecord().EnergyDailyBuyNum = 3;
  PlayerRecord().LastResetEnergyFreeTime = 0;
  RestartProxies();
  EXPECT_EQ(PlayerRecord().EnergyDailyBuyNum, 0) << "a stamp of another day starts the count again";
}

TEST_F(EnergyOfferTest, RowsAreFoundByTheirPlace) {
  EXPECT_EQ(Shop().GetEnergyIdByIndex(0), Shop().EnergyId);
  // Positions outside the table, here one before the first row and one past the last, give id 0.
  EXPECT_EQ(Shop().GetCoinsIdByIndex(-1), 0);
  EXPECT_EQ(Shop().GetGemsIdByIndex(static_cast<int>(Tables().CfgGems.Dic.size())), 0);
  const uint64_t diamonds = Base().RealDiamond();
  Shop().AddDiamondPack(Shop().GetGemsIdByIndex(0));
  EXPECT_EQ(Base().RealDiamond(), diamonds + static_cast<uint64_t>(Tables().CfgGems.Dic[0].second.gems));
}

}  // namespace
}  // namespace kestrow

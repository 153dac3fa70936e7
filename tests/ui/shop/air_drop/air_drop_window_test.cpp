/*
 * Plays the hall's air drop by touch, from the box on the chapter tab to the window and the reward
 * it pays. The reward is fixed through the chest proxy before the tap, so the gold can be checked
 * exactly. Taking it adds one to the supply count, while closing the window leaves both the count
 * and the contents alone.
 */
#include "data/items/player_base_proxy.h"
#include "platform/shop/player_chest_proxy.h"
#include "platform/shop/player_supply_proxy.h"
#include "ui/hall/hall_fixture.h"

namespace kestrow {
namespace {

class AirDropWindowTest : public HallFixture {
 protected:
  void SetUp() override { Enter(1002001); }

  /// Gold alone, so that nothing but the counters shows it.
  static void RollGold() { DB().PlayerChestProxy->SetSupplyFlyLastReward({{1001, 300}}); }
};

TEST_F(AirDropWindowTest, TheDropShowsOnTheChapterTabOpensTakesAndComesBackThirtySecondsLater) {
  ASSERT_TRUE(Shown("SupplyFlyBox"));
  Hall().JumpChildView(HallChildViewType::Talent);
  EXPECT_FALSE(Shown("SupplyFlyBox"));
  Hall().JumpChildView(HallChildViewType::Chapter);
  ASSERT_TRUE(Shown("SupplyFlyBox"));

  RollGold();
  Run("tap SupplyFlyBox\n wait 0.5");
  EXPECT_FALSE(Shown("SupplyFlyBox"));
  EXPECT_FALSE(Shown("CloseButton")) << "the window can be closed only after 2 s";
  Run("wait 2");
  ASSERT_TRUE(Shown("CloseButton"));
  Run("tap FreeButton\n wait 1");
  EXPECT_FALSE(Drive().IsShown("SupplyWin"));
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold(), 300);
  EXPECT_EQ(DB().PlayerSupplyProxy->SupplyNum(), 1);

  // The second waited after the tap on FreeButton counts too: about 30 s have gone at the first
  // check and 31.5 s at the next.
  Run("wait 29");
  EXPECT_FALSE(Shown("SupplyFlyBox"));
  Run("wait 1.5");
  EXPECT_TRUE(Shown("SupplyFlyBox"));
}

TEST_F(AirDropWindowTest, AClosedDropWaitsWithItsContentsForTheNextPress) {
  RollGold();
  // Each 2.5 s wait outlasts the 2 s before the window can be closed, and the 31 s would outlast
  // the thirty-second pause after a taken drop.
  Run("tap SupplyFlyBox\n wait 2.5\n tap CloseButton\n wait 31\n tap SupplyFlyBox\n wait 2.5");
  EXPECT_EQ(DB().PlayerSupplyProxy->SupplyNum(), 0);
  EXPECT_EQ(DB().PlayerChestProxy->GetSupplyFlyLastReward(), (std::vector<BaseItem>{{1001, 300}}));
  Run("tap FreeButton\n wait 1");
  EXPECT_EQ(DB().PlayerBaseProxy->RealGold(), 300);
}

}  // namespace
}  // namespace kestrow

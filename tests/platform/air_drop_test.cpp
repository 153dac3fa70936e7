/*
 * Checks how air drops are rolled, kept and handed out over a day. `PrepareDrop` settles the kind
 * and the rewards of the next drop, which wait until `TakeDrop` hands them over and counts them.
 * The fixture supplies the shelf that says whether the player is on a tab for drops, and counts
 * how often the button is announced.
 */
#include "base/seam.h"
#include "core/events/event_manager.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "platform/shop/player_supply_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using enum ChestBoxType;

struct Shelf : Tracked, AirDropShelf {
  bool IsOnDropTab() const override { return isOnDropTab; }
  bool isOnDropTab = true;
};

class AirDropTest : public PlayerDataTest {
 protected:
  AirDropTest() {
    Seam<AirDropShelf>::Connect(&mShelf);
    Events().Register(EventName::EVENT_SUPPLY_SHOW, {&mShelf, [this] { ++mShown; }});
    mChapters.reached = 1003;
  }

  static PlayerSupplyProxy& Drops() { return *DB().PlayerSupplyProxy; }
  static PlayerChestProxy& Chests() { return *DB().PlayerChestProxy; }

  Shelf mShelf;
  int mShown = 0;
};

TEST_F(AirDropTest, TwentyADayEveryFifthRedThenNoneUntilMidnight) {
  for (int drop = 1; drop <= 20; ++drop) {
    // Drops 5, 10, 15 and 20 are red; the other sixteen are orange.
    EXPECT_EQ(Drops().PrepareDrop(), drop % 5 == 0 ? RedC : OrangeC) << drop;
    EXPECT_FALSE(Drops().TakeDrop().empty()) << drop;
  }
  EXPECT_EQ(Drops().SupplyNum(), 20);
  EXPECT_EQ(Drops().PrepareDrop(), Invalid);
  Events().Trigger(EventName::EVENT_ZERO_REFRESH);
  EXPECT_EQ(Drops().PrepareDrop(), OrangeC);
}

TEST_F(AirDropTest, ADropIsTakenOnceAndNothingIsCountedWithoutOne) {
  Drops().PrepareDrop();
  EXPECT_FALSE(Drops().TakeDrop().empty());
  // With nothing prepared, taking gives an empty list and leaves the count at 1.
  EXPECT_TRUE(Drops().TakeDrop().empty());
  EXPECT_EQ(Drops().SupplyNum(), 1);
  EXPECT_EQ(DB().PlayerKVProxy->Get(KVKey::ResetSupplyFlyData), "1");
}

TEST_F(AirDropTest, AnUntakenDropWaitsAcrossARestartAndAnotherDay) {
  for (int drop = 1; drop <= 4; ++drop) {
    Drops().PrepareDrop();
    Drops().TakeDrop();
  }
  // The fifth drop is rolled but not taken, so its rewards must outlive the restart.
  ASSERT_EQ(Drops().PrepareDrop(), RedC);
  const std::vector<BaseItem> waiting = Chests().GetSupplyFlyLastReward();
  DB().Serialize();
  RestartProxies();
  EXPECT_TRUE(Drops().IsDropAvailable());
  EXPECT_EQ(Drops().PrepareDrop(), RedC);
  EXPECT_EQ(Chests().GetSupplyFlyLastReward(), waiting);

  // A time of 0 puts the last drop on an earlier day. The count starts over and the kind is that
  // of a first drop, but the rewards are still those rolled before.
  DB().PlayerKVProxy->Set(KVKey::SupplyFlyDataTime, "0");
  RestartProxies();
  EXPECT_EQ(Drops().SupplyNum(), 0);
  EXPECT_EQ(Drops().PrepareDrop(), OrangeC);
  EXPECT_EQ(Drops().TakeDrop(), waiting);
}

TEST_F(AirDropTest, TheNextButtonComesThirtySecondsAfterAWindowAndOnlyOnItsTabs) {
  Drops().BeginShowTimer();
  EXPECT_EQ(Drops().PrepareDrop(), Invalid);
  // 29.5 and then 1 more second straddle the thirty, so the test doesn't hang on the exact frame.
  RunSeconds(29.5f);
  EXPECT_FALSE(Drops().IsDropAvailable());
  RunSeconds(1);
  EXPECT_TRUE(Drops().IsDropAvailable());
  EXPECT_EQ(mShown, 1);

  mShelf.isOnDropTab = false;
  Drops().BeginShowTimer();
  RunSeconds(31);
  EXPECT_TRUE(Drops().IsDropAvailable());
  // Away from its tabs the drop still becomes available, but it isn't announced, so the count
  // stays at 1.
  EXPECT_EQ(mShown, 1);
}

}  // namespace
}  // namespace kestrow

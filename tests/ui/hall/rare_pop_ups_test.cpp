/*
 * Checks two rare windows of the hall: the look reward, which stays closed for a look the player
 * does not own, and the compensation window, which sets a separate flag for each of the two kinds
 * tried.
 */
#include <gmock/gmock.h>

#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "ui/hall/hall_fixture.h"
#include "ui/hall/rare/rare_pop_ups.h"

namespace kestrow {
namespace {

using RarePopUpsTest = HallFixture;

TEST_F(RarePopUpsTest, ALookNotOwnedShowsNothingAndACompensationWritesItsFlagOnce) {
  Enter(1002001);
  CloseSignIn();
  GetWindow<SkinRewardWin>()->ShowByData(987654);
  Drive().Wait(0.5f);
  EXPECT_FALSE(Drive().IsShown("SkinRewardWin"));

  // Read once for both compensations: the level change must leave it untouched, so the perks
  // change has to end at exactly 500 more.
  const uint64_t diamonds = DB().PlayerBaseProxy->RealDiamond();
  GetWindow<NewVersionCompensationWin>()->ShowByBegin({NewVersionCompensationType::LevelChange});
  Drive().Wait(1);
  Drive().Tap("GetButton");
  Drive().Wait(1);
  EXPECT_TRUE(DB().PlayerKVProxy->HasFlag(PlayerKVProxy::KVKey::IsGetNewVersionCompensation));
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), diamonds) << "a level change brings nothing";

  GetWindow<NewVersionCompensationWin>()->ShowByBegin({NewVersionCompensationType::PerksChange});
  Drive().Wait(1);
  Drive().Tap("GetButton");
  Drive().Wait(2);
  EXPECT_EQ(DB().PlayerBaseProxy->RealDiamond(), diamonds + 500);
  EXPECT_TRUE(DB().PlayerKVProxy->HasFlag(PlayerKVProxy::KVKey::IsGetNewVersionCompensation1));
  // Asking for the unknown look must not log an error either.
  EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace kestrow

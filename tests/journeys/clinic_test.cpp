#include "battle/session/game_play.h"
#include "core/events/event_name.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

/// Each stage of the hill clinic, fought by the autoplayer in the gear that a player has when he gets there.
class ClinicStage : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(ClinicStage, IsClearedWithinAMinuteAndLeavesNobodyAlive) {
  Enter(GetParam());
  EventCounter cleared(EventName::EVENT_MISSION_CLEAR);
  const float start = Time::Now();
  PlayUntil([&] { return cleared.count > 0; }, 120);
  EXPECT_LT(Time::Now() - start, 60);
  EXPECT_GT(Time::Now() - start, 15);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, ClinicStage, testing::Range(1004001, 1004011),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace kestrow

#include "battle/session/game_play.h"
#include "core/events/event_name.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

/// Each stage of the harbour, fought by the autoplayer in the gear that a player has when he gets there.
class HarbourStage : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(HarbourStage, IsClearedWithinAMinuteAndLeavesNobodyAlive) {
  Enter(GetParam());
  EventCounter cleared(EventName::EVENT_MISSION_CLEAR);
  const float start = Time::Now();
  PlayUntil([&] { return cleared.count > 0; }, 120);
  EXPECT_LT(Time::Now() - start, 60);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, HarbourStage, testing::Range(1003001, 1003013),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace kestrow

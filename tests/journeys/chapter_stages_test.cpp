#include "battle/session/game_play.h"
#include "core/events/event_name.h"
#include "driver/scenarios.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

/// Each stage of a chapter after the highway, fought by the autoplayer in the gear that a player has when he gets
/// there and with the skills that the chapter's earlier stages offer on the way.
class ChapterStage : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(ChapterStage, IsClearedWithinAMinuteAndLeavesNobodyAlive) {
  mVeteranStage = VeteranStageFor(GetParam(), kRoomStage);
  Enter(GetParam());
  TakeSkillsOfEarlierStages();
  EventCounter cleared(EventName::EVENT_MISSION_CLEAR);
  const float start = Time::Now();
  PlayUntil([&] { return cleared.count > 0; }, 120);
  EXPECT_LT(Time::Now() - start, 60);
  EXPECT_GT(Time::Now() - start, 15);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
}

const auto kById = [](const auto& info) { return std::to_string(info.param); };
INSTANTIATE_TEST_SUITE_P(Harbour, ChapterStage, testing::Range(1003001, 1003013), kById);
INSTANTIATE_TEST_SUITE_P(Clinic, ChapterStage, testing::Range(1004001, 1004012), kById);
INSTANTIATE_TEST_SUITE_P(Delta, ChapterStage, testing::Range(1006001, 1006013), kById);
INSTANTIATE_TEST_SUITE_P(Coast, ChapterStage, testing::Range(1009001, 1009013), kById);
INSTANTIATE_TEST_SUITE_P(Dam, ChapterStage, testing::Range(1005001, 1005011), kById);
INSTANTIATE_TEST_SUITE_P(Refinery, ChapterStage, testing::Range(1008001, 1008011), kById);
INSTANTIATE_TEST_SUITE_P(Citadel, ChapterStage, testing::Range(1010001, 1010011), kById);
INSTANTIATE_TEST_SUITE_P(Quarantine, ChapterStage, testing::Range(1007001, 1007013), kById);
INSTANTIATE_TEST_SUITE_P(ZombieEvent, ChapterStage, testing::Values(1997001), kById);

// The festival is not cleared: it counts a minute down, and its monsters are shot or escape before that.
TEST_F(BattleTest, TheFestivalCountsDownAndLeavesNoMonsterBehind) {
  Enter(1998001);
  EventCounter over(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH), escaped(EventName::EVENT_ENEMY_RUN_AWAY),
      scored(EventName::EVENT_KILL_ACTIVE_ENEMY);
  PlayUntil([&] { return over.count > 0; }, 90);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
  EXPECT_EQ(escaped.count + scored.count, 16);
}

}  // namespace
}  // namespace kestrow

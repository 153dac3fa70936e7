/*
 * Asks the skill proxy in the hall, with the record on a stage but none loaded, for the skills
 * owed on a jump; each quality may return fewer than the three requested, never more.
 */
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "data/game_db.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using SkippedSkillsTest = PlayerDataTest;

TEST_F(SkippedSkillsTest, TheSkillsOwedForASkipAreDealtInTheHallWithNoStageLoaded) {
  PlayerRecord().StageId = 1007001;
  RestartProxies();
  ASSERT_EQ(Game::Stage(), nullptr);
  for (const bool isHighQuality : {false, true}) {
    EXPECT_LE(DB().PlayerBattleSkillProxy->GetJumpStageSkillIdListByNum(isHighQuality, 3).size(), 3u);
  }
}

}  // namespace
}  // namespace kestrow

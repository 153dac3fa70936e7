#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/render/renderer.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

constexpr int kMostTriangles = 60'000;
constexpr int kMostDrawCalls = 150;

class StageBudget : public BattleTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageBudget, EveryStageOfTheChapterIsLightEnoughToDraw) {
  mOptions.size = Vec2i(160, 300);
  mOptions.dataFolder.clear();  // so that no launch finds the battle of the one before
  int stageId = GetParam() * 1000;
  do {
    Enter(++stageId, Unbeatable);
    Stage().SetAICanShoot(true);
    Drive().Wait(4);
    // The first frame also draws the scenery's shadows.
    for (int frame = 0; frame < 2; ++frame) Drive().Draw();
    const RenderStats& stats = Drive().GetRenderer().Stats();
    EXPECT_LE(stats.triangles, kMostTriangles) << stageId;
    EXPECT_LE(stats.drawCalls, kMostDrawCalls) << stageId;
  } while (stageId < Tables().CfgChapter.At(GetParam()).endStage);
}

INSTANTIATE_TEST_SUITE_P(Chapters, StageBudget, ::testing::Values(1999, 1001, 1002));

}  // namespace
}  // namespace kestrow

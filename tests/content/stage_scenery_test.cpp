#include "base/json/json.h"
#include "battle/session/layers.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/io/file_system.h"
#include "engine/io/folders.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

constexpr int kMostTriangles = 60'000;
constexpr int kMostDrawCalls = 150;

/// Every chapter of the built tables, in their order.
std::vector<int> ChapterIds() {
  std::vector<int> ids;
  const FileContent table = FileSystem().Read(FindContentFolder() + "/Config/CfgChapter.json");
  if (!table) return ids;
  const Json rows = Json::Parse(table.bytes);
  for (const auto& [id, row] : rows["Dic"].Members()) ids.push_back(row.At("id").AsInt());
  return ids;
}

class StageScenery : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  void InEveryStage(const std::function<void()>& check) {
    mOptions.size = Vec2i(160, 300);
    mOptions.dataFolder.clear();  // so that no launch finds the battle of the one before
    int stageId = GetParam() * 1000;
    do {
      Enter(++stageId, Unbeatable);
      SCOPED_TRACE(stageId);
      check();
    } while (stageId < Tables().CfgChapter.At(GetParam()).endStage);
  }
};

TEST_P(StageScenery, IsLightEnoughToDraw) {
  InEveryStage([this] {
    Stage().SetAICanShoot(true);
    Drive().Wait(4);
    // The first frame also draws the scenery's shadows.
    for (int frame = 0; frame < 2; ++frame) Drive().Draw();
    const RenderStats& stats = Drive().GetRenderer().Stats();
    EXPECT_LE(stats.triangles, kMostTriangles);
    EXPECT_LE(stats.drawCalls, kMostDrawCalls);
  });
}

// A rifleman keeps his place for good, so one who can't be seen there makes the stage impossible to clear.
TEST_P(StageScenery, HidesNoHeadWhereEnemiesStand) {
  InEveryStage([this] {
    if (Stage().IsVehicleStage()) return;
    const LayerMask scenery = LayerMask::Only(BattleLayers::Default);
    const Vec3 eye = Soldier().GetNode()->Position() + kUp * 1.6f;
    std::string hidden;
    const float farthest = Stage().StageType() == StageType::Boss ? 8 : 12;  // Infantry keeps in front of a boss.
    for (float z = 5; z <= farthest; z += 0.5f) {
      for (float x = -4; x <= 4; x += 0.25f) {
        const bool hasRoom = Physics::OverlapSphere({x, 0.5f, z}, 0.3f, scenery).empty();
        const Vec3 head{x, 1.65f, z};
        if (hasRoom && Physics::Raycast(eye, head - eye, Distance(eye, head), scenery)) {
          hidden += fmt::format("({} {}) ", x, z);
        }
      }
    }
    EXPECT_EQ(hidden, "");
  });
}

INSTANTIATE_TEST_SUITE_P(Chapters, StageScenery, ::testing::ValuesIn(ChapterIds()));

}  // namespace
}  // namespace kestrow

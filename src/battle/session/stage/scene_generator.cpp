/*
 * Gathers the settings of a stage from the config tables and settles which scene it is played in.
 * Init comes first, because it reads the scene group from which Generate draws. Both return false
 * when a row they cannot do without is missing.
 */
#include "battle/session/stage/scene_generator.h"

#include "core/util/random_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"

namespace kestrow {
namespace {

/// 0 when the group has no scene.
int PickScene(const SceneGroupData& group) {
  std::vector<int> sceneIds;
  // Goes through the columns by name, so each one starting with "sceneId" counts and has to hold
  // an int. Zero marks an unused column; an id found in two columns is in the draw twice.
  for (const FieldInfo& column : SceneGroupData::FieldTable()) {
    if (column.name.starts_with("sceneId") && *column.As<int>(group) != 0) sceneIds.push_back(*column.As<int>(group));
  }
  return sceneIds.empty() ? 0 : RandomUtil::Pick(sceneIds);
}

}  // namespace

bool SceneGenerator::Init(int chapterId, int stepId) {
  ChapterId = chapterId;
  StepId = stepId;
  StageId = MakeStageId(chapterId, stepId);
  const ChapterData* chapter = GameConfigManager::Instance().CfgChapter.Find(ChapterId);
  const ChapterStageData* stage = GameConfigManager::Instance().CfgChapterStage.Find(StageId);
  // On failure the three ids above are already the new ones, while the other settings keep their
  // former values.
  if (!chapter || !stage) return false;
  MainShelterHpPoint = chapter->shelterHpPoint;
  EnemyHpAddFactor = stage->enemyHpAddFactor;
  EnemyAttackAddFactor = stage->enemyAttackAddFactor;
  EnemyDefendAddFactor = stage->enemyDefendAddFactor;
  VehicleBaseHp = stage->VehicleBaseVolume;
  FightingPower = stage->fightingPower;
  SceneGroupId = stage->sceneGroupId;
  StageType = static_cast<kestrow::StageType>(stage->stageType);
  EnemyLibId = stage->enemyLibId;
  EnemyFixedTime = stage->EnemyFixedTime;
  RandomSkillCount = stage->RandomSkillCount;
  PlayMode = static_cast<GamePlayMode>(stage->gamePlay);
  return true;
}

bool SceneGenerator::Generate(std::optional<int> savedSceneId) {
  const GameConfigManager& tables = GameConfigManager::Instance();
  if (savedSceneId) {
    // A saved id is taken as it is, without a draw, so the stage gets the same scene again.
    SceneId = *savedSceneId;
  } else if (const SceneGroupData* group = tables.CfgSceneGroup.Find(SceneGroupId)) {
    SceneId = PickScene(*group);
  }
  const SceneData* scene = tables.CfgScene.Find(SceneId);
  if (!scene) return false;
  SceneName = scene->resName;
  SceneType = scene->resType;
  return true;
}

}  // namespace kestrow

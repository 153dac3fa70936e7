#pragma once

#include <optional>
#include <string>

#include "battle/session/game_play_mode.h"

namespace kestrow {

/// What the tables say about one stage, and the scene in which it is played.
struct SceneGenerator {
  /// Reads the chapter's and the stage's rows. False when one is missing.
  bool Init(int chapterId, int stepId);
  /// Takes the scene of a resumed battle, or picks one of the stage's group at random. False when there is none.
  bool Generate(std::optional<int> savedSceneId);

  int ChapterId = 0;
  int StepId = 0;
  int StageId = 0;
  int MainShelterHpPoint = 0;
  float EnemyHpAddFactor = 0.f;
  float EnemyAttackAddFactor = 0.f;
  float EnemyDefendAddFactor = 0.f;
  float VehicleBaseHp = 0.f;
  float FightingPower = 0.f;
  int SceneGroupId = 0;
  kestrow::StageType StageType = kestrow::StageType::None;
  int EnemyLibId = 0;
  float EnemyFixedTime = 0.f;
  int RandomSkillCount = 0;
  GamePlayMode PlayMode = GamePlayMode::None;
  int SceneId = 0;
  std::string SceneName;
  int SceneType = 0;  ///< 1 for a scene kept in a bundle.
};

}  // namespace kestrow

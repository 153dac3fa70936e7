// Which class, body and band each AI type of the enemy table stands for.

#include <algorithm>

#include "battle/bosses/boat_ai.h"
#include "battle/bosses/mech_ai.h"
#include "battle/bosses/plane_ai.h"
#include "battle/enemies/ai/cover_ai.h"
#include "battle/enemies/ai/infantry_ai.h"
#include "battle/enemies/ai/robot_ai.h"
#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using Band = EnemyPersonAI::Band;
constexpr Band kNear{5, 8}, kMiddle{8, 10}, kFar{10, 12}, kAir{9, 12}, kAnywhere{5, 12};

struct AIType {
  std::string_view name;
  Component::Factory make;
  Band band;
  /// Infantry keeps in front of a boss.
  Band bandOnBossStage = kNear;
  EHumanType body = EHumanType::enemy;
};

template <class T>
constexpr Component::Factory kClass = &Component::Make<T>;

constexpr AIType kTypes[] = {
    {"base", kClass<AINormal>, kNear},
    {"ordinaryMoving", kClass<AIOrdinaryMoving>, kMiddle},
    {"shield", kClass<AIShield>, kMiddle},
    {"dodge", kClass<AIDodge>, kMiddle},
    {"gatling", kClass<AIGatling>, kMiddle},
    {"hide", kClass<AIHide>, kFar},
    {"grenade", kClass<AIGrenade>, kFar},
    {"buynlarge", kClass<AIBuynlarge>, kFar},
    {"walle", kClass<AIWallE>, kAnywhere, kAnywhere, EHumanType::wallE},
    {"droneBase", kClass<AIEnemyBaseDrone>, kAir, kAir, EHumanType::droneE},
    {"droneDodge", kClass<AIEnemyDodgeDrone>, kAir, kAir, EHumanType::droneE},
    {"droneSniper", kClass<AIEnemyDodgeHide>, kAir, kAir, EHumanType::droneE},
    {"plane", kClass<AIPlane>, kNear, kNear, EHumanType::plane},
    {"boatBOSS", kClass<AIBoatBOSS>, kNear, kNear, EHumanType::boatBoss},
    {"robotGatling", kClass<AIRobotBase>, kFar, kFar, EHumanType::robot},
    {"robotRPG", kClass<AIRobotBase>, kFar, kFar, EHumanType::robot},
    {"robotGrenade", kClass<AIRobotBase>, kFar, kFar, EHumanType::robot},
    {"robotKing", kClass<AIRobotBase>, kFar, kFar, EHumanType::robot},
};
constexpr AIType kUnknownType{"", kClass<AINormal>, kAnywhere, kAnywhere};

const AIType& FindType(const std::string& name) {
  const auto found = std::ranges::find(kTypes, name, &AIType::name);
  if (found != std::end(kTypes)) return *found;
  Log::Error("cant find type {}", name);
  return kUnknownType;
}

}  // namespace

Ref<EnemyPersonAI> EnemyPersonAI::AddAIPersonComponent(Node& node, const std::string& aiType, int aiId) {
  const EnemyData& row = Tables().CfgEnemy.At(aiId);
  const AIType& type = kestrow::FindType(aiType);
  const bool isBossStage = Game::Stage() && Game::Stage()->StageType() == StageType::Boss;

  const Ref<EnemyPersonAI> ai = static_cast<EnemyPersonAI*>(node.AddComponent(type.make));
  ai->mId = aiId;
  ai->mType = aiType;
  ai->mEnemyData = &row;
  ai->mBand = isBossStage ? type.bandOnBossStage : type.band;
  ai->mEnemy = node.GetComponent<Enemy>();
  ai->mEnemy->ai = ai;
  ai->mEnemy->Type = type.body;
  ai->Init();
  return ai;
}

}  // namespace kestrow

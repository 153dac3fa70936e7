/*
 * Sends a monster to the one point that all of its kind share and takes it out of the stage there.
 * AIInit finds the point, FindTarget makes it the target, and the fight state, instead of
 * shooting, runs Run2End. That way out triggers the run-away event, while Dead calls RaiseKill.
 */
#include "battle/enemies/ai/activity/holiday_monster_ai.h"

#include "battle/enemies/enemy.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/player/player.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/log.h"
#include "data/tables/enemy_rows.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr char kTargetPointName[] = "AI目标点";
constexpr float kLeastPush = 150, kMostPush = 250;

}  // namespace

void AIHolidayMonster::AIInit(Action done, int) {
  mEnemy->SetSummon();
  mIsCanInterrupt = false;
  EnemyPersonAI::AIInit(done, kFind);
  if (Player* soldier = Soldier()) soldier->AddAmmunition();
  if (CameraManager* camera = CameraManager::Instance()) camera->SetCantAssistedAiming();
  mEnemy->DeadForceScare = Utils::RandomRange(kLeastPush, kMostPush);
  // The lookup by name is repeated only while the shared reference is empty.
  if (!sTargetPoint) sTargetPoint = Scenes::Find(kTargetPointName);
}

void AIHolidayMonster::FindTarget() {
  static bool isMissingLogged = false;
  // The flag is touched only when the point is missing, so the error is logged once however many
  // monsters ask.
  if (!sTargetPoint && !std::exchange(isMissingLogged, true)) Log::Error("the scene has no {}", kTargetPointName);
  // Without a point it escapes where it stands.
  SetTargetPos(sTargetPoint ? sTargetPoint->Position() : mEnemy->Position());
  SaveState(kMove);
}

bt::NodePtr AIHolidayMonster::FireAIN() {
  return bt::Selector(When(kEnemyState, kFight, bt::Do([this] { Run2End(); })));
}

void AIHolidayMonster::Run2End() {
  // Called from inside the tree's own action; afterwards RestartTree refuses to start it again.
  StopBehaviorTree();
  // The escape runs the clear test, which must not count it among the living any more.
  mEnemy->MarkGone();
  Events().Trigger(EventName::EVENT_ENEMY_RUN_AWAY, GetNode(), GUID, static_cast<EnemyType>(mEnemyData->enemyType));
  mEnemy->ClearAll();
}

void AIHolidayMonster::Dead() {
  RaiseKill();
  EnemyPersonAI::Dead();
}

}  // namespace kestrow

/*
 * Advances the zombie mode's steps, checking after each kill, and whenever the spawner finds its
 * queue empty, whether the field and the queues are both clear.
 */
#include "battle/enemies/spawning/enemy_step_counter.h"

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game_play.h"

namespace kestrow {

void EnemyStepCounter::Init(GamePlayMode mode) {
  if (mode != GamePlayMode::Zombie) return;
  BuffEventCenter::Register(BuffEvent::EVENT_KILL, {this, &EnemyStepCounter::OnKillEvent});
  mStage.EnemyManager->OnNothingToSpawn.Add(this, &EnemyStepCounter::OnKillEvent);
}

void EnemyStepCounter::Uninit() {
  BuffEventCenter::Unregister(BuffEvent::EVENT_KILL, {this, &EnemyStepCounter::OnKillEvent});
}

void EnemyStepCounter::OnKillEvent() {
  EnemyManager& spawner = *mStage.EnemyManager;
  if (mStage.GetAliveModeAICount() > 0 || !spawner.IsCurStepEmpty()) return;
  // The final step gets no bonus; when `LoadBonusStep` refuses, the next step is loaded at once.
  if (!spawner.IsFinalStep() && spawner.IsCanEnterBonusStep() && spawner.LoadBonusStep()) return;
  spawner.LoadNextStep();
}

}  // namespace kestrow

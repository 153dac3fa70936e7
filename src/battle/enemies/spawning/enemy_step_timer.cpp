/*
 * Runs the countdown between enemy steps in the time-limit modes. `Init` leaves the clock at 0,
 * where it stands until `StartNewTimer` or an early advance sets it going. From then on `OnTimer`
 * loads a step and restarts the clock, until no step is left.
 */
#include "battle/enemies/spawning/enemy_step_timer.h"

#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game_play.h"
#include "core/events/event_name.h"

namespace kestrow {
namespace {

constexpr float kStepTime = 20;

}  // namespace

void EnemyStepTimer::Init(GamePlayMode mode) {
  mIsTimerLimit = GamePlayModeUtil::IsTimeLimit(mode);
  mTimer = 0;
  Events().Register(EventName::EVENT_ENEMY_STEP_PAUSE, {this, &EnemyStepTimer::OnEnemyStepPause});
  if (!mIsTimerLimit) return;
  BuffEventCenter::Register(BuffEvent::EVENT_KILL, {this, &EnemyStepTimer::OnKillEvent});
  mStage.EnemyManager->OnNothingToSpawn.Add(this, &EnemyStepTimer::MoveOnIfClear);
}

void EnemyStepTimer::Uninit() {
  Events().Unregister(EventName::EVENT_ENEMY_STEP_PAUSE, {this, &EnemyStepTimer::OnEnemyStepPause});
  BuffEventCenter::Unregister(BuffEvent::EVENT_KILL, {this, &EnemyStepTimer::OnKillEvent});
}

void EnemyStepTimer::StartNewTimer() {
  if (!mIsTimerLimit) return;
  mTimer = kStepTime;
  OnChangeTimer();
}

void EnemyStepTimer::Tick(float deltaTime) {
  if (mIsPause || mTimer <= 0) return;
  mTimer = std::max(mTimer - deltaTime, 0.f);
  // Announced before `OnTimer`, so listeners get the 0 ahead of the next step's 20.
  OnChangeTimer();
  if (mTimer == 0) OnTimer();
}

void EnemyStepTimer::OnTimer() {
  mWasCutShort = false;
  if (mStage.EnemyManager->LoadNextStep()) StartNewTimer();
}

void EnemyStepTimer::OnKillEvent() {
  // A vehicle reports a kill for each passenger, and only the first may move on.
  if (!mWasCutShort || mStage.EnemyManager->HasStepBegun()) MoveOnIfClear();
}

void EnemyStepTimer::MoveOnIfClear() {
  if (mStage.GetAliveModeAICount() > 0) return;
  OnTimer();
  // Set after `OnTimer`, which clears it.
  mWasCutShort = true;
}

void EnemyStepTimer::OnChangeTimer() {
  // Rounded up and sent only on a change: 19.9 and 19.2 both count as 20, so just the first is
  // announced.
  const int seconds = CeilToInt(mTimer);
  if (std::exchange(mAnnounced, seconds) != seconds)
    Events().Trigger(EventName::EVENT_ENEMY_CUR_STEP_LEFT_SECONDS, seconds);
}

}  // namespace kestrow

#pragma once

#include "base/ref.h"
#include "battle/session/game_play_mode.h"

namespace kestrow {

class GamePlay;

/// In the time-limit modes, loads the next step of enemies after 20 seconds, or as soon as a kill leaves none alive.
class EnemyStepTimer : public Tracked {
 public:
  explicit EnemyStepTimer(GamePlay& stage) : mStage(stage) {}

  void Init(GamePlayMode mode);
  void Uninit();
  void StartNewTimer();
  void StopTimer() { mTimer = 0; }
  void Tick(float deltaTime);

 private:
  void OnTimer();
  void OnKillEvent();
  void MoveOnIfClear();
  void OnEnemyStepPause(bool isPaused) { mIsPause = isPaused; }
  void OnChangeTimer();

  GamePlay& mStage;
  bool mIsTimerLimit = false;
  bool mIsPause = false;
  /// The current step came before the time of the last was up.
  bool mWasCutShort = false;
  /// The seconds left; 0 while it stands.
  float mTimer = 0;
  int mAnnounced = 0;
};

}  // namespace kestrow

#pragma once

#include "base/ref.h"
#include "battle/session/game_play_mode.h"

namespace kestrow {

class GamePlay;

/// In the zombie mode, moves on when a step has spawned and died: to its bonus step, and from there to the next step.
class EnemyStepCounter : public Tracked {
 public:
  explicit EnemyStepCounter(GamePlay& stage) : mStage(stage) {}

  void Init(GamePlayMode mode);
  void Uninit();

 private:
  void OnKillEvent();

  GamePlay& mStage;
};

}  // namespace kestrow

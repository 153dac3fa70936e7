#pragma once

#include "battle/session/game_play_mode.h"

namespace kestrow {

/// The countdown of an `ActivityYear` stage. It announces its start, every whole second left, and its end.
class GamePlayTimer {
 public:
  static constexpr float MaxTime = 60.f;

  void Init(GamePlayMode mode);
  /// Starts the countdown in the mode that has one.
  void Begin();
  void StartTimer();
  /// Ends the countdown without announcing it.
  void StopTimer() { mTimer = 0.f; }
  void Pause(bool pause) { mIsPause = pause; }
  void Tick(float deltaTime);

  float Timer() const { return mTimer; }

 private:
  void OnChangeTimer();

  GamePlayMode mMode = GamePlayMode::None;
  float mTimer = 0.f;
  int mIntTimer = -1;
  bool mIsPause = false;
};

}  // namespace kestrow

/*
 * Runs a countdown that announces its start, then the whole seconds as Tick passes them, and its
 * finish last; Init sets the mode that Begin checks.
 */
#include "battle/session/game_play_timer.h"

#include <algorithm>

#include "base/rounding.h"
#include "core/events/event_manager.h"

namespace kestrow {

void GamePlayTimer::Init(GamePlayMode mode) {
  mMode = mode;
  mIntTimer = -1;
  mTimer = 0.f;
}

void GamePlayTimer::Begin() {
  if (mMode == GamePlayMode::ActivityYear) StartTimer();
}

void GamePlayTimer::StartTimer() {
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_START, TruncToInt(MaxTime));
  mTimer = MaxTime;
  // One above the top, so that 60 is announced at once: 61 steps down to 60 here, and 59 follows
  // when mTimer reaches 59.
  mIntTimer = CeilToInt(MaxTime) + 1;
  OnChangeTimer();
}

void GamePlayTimer::Tick(float deltaTime) {
  if (mIsPause || mTimer <= 0.f) return;
  mTimer = std::max(mTimer - deltaTime, 0.f);
  const bool isOver = mTimer == 0.f;
  OnChangeTimer();
  if (isOver) Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH);
}

void GamePlayTimer::OnChangeTimer() {
  for (const int left = CeilToInt(mTimer); mIntTimer > left;) {
    Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, --mIntTimer);
  }
}

}  // namespace kestrow

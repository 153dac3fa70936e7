/*
 * The ticker's callback owns the countdown and the handle only observes it, so dropping the handle
 * changes nothing, and the countdown is freed once the ticker drops the callback.
 */
#include "core/time/timeout.h"

#include <utility>

#include "core/time/ticker.h"

namespace kestrow {

struct Timeout::Countdown {
  float secondsLeft = 0;
  Action onTimeout;

  void Tick(float deltaTime) {
    if (secondsLeft <= 0) return;
    secondsLeft -= deltaTime;
    if (secondsLeft > 0) return;
    // Zeroed and emptied before the action runs, so the action already sees the timeout as over
    // and can't be run twice.
    secondsLeft = 0;
    if (const Action action = std::exchange(onTimeout, {})) action();
  }
};

Timeout Timeout::Start(float seconds, Action onTimeout) {
  Timeout handle;
  if (seconds <= 0) {
    if (onTimeout) onTimeout();
    return handle;
  }
  const auto countdown = std::make_shared<Countdown>(Countdown{seconds, std::move(onTimeout)});
  Ticker::TickWhile([countdown](float deltaTime) {
    countdown->Tick(deltaTime);
    return countdown->secondsLeft > 0;
  });
  handle.mCountdown = countdown;
  return handle;
}

void Timeout::Stop() const {
  // Releases the action now; the callback answers false at its next tick.
  if (const auto countdown = mCountdown.lock()) *countdown = {};
}

float Timeout::SecondsLeft() const {
  const auto countdown = mCountdown.lock();
  return countdown ? countdown->secondsLeft : 0;
}

}  // namespace kestrow

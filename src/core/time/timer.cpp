/*
 * Measures a timer by subtracting its start from the clock instead of adding up frames, so
 * rounding doesn't build up. Handles share one `State`, which is why const methods can change it.
 * `TimerManager` calls `Update` each frame, and pausing works by moving the start forward there.
 */
#include "core/time/timer.h"

#include <optional>

#include "engine/scene/time.h"

namespace kestrow {

struct Timer::State {
  /// Keeps rounding from costing a frame: 0.1 s is due after exactly six.
  static constexpr double kSlack = 1e-6;

  float duration;
  Action onComplete;
  TimerOptions options;
  // Initialised after `options`, on which it depends, as does `startTime` through `Now`. The raw
  // pointer in `options` only records that an owner was given; this reference tells whether it
  // still exists.
  Ref<Tracked> owner = options.owner;
  double startTime = Now();
  double lastUpdateTime = startTime;
  bool isCompleted = false;
  std::optional<float> elapsedAtCancel;
  std::optional<float> elapsedAtPause;

  double Now() const { return options.useRealTime ? Time::RealNowPrecise() : Time::NowPrecise(); }
  bool IsDue() const { return Now() - startTime + kSlack >= static_cast<double>(duration); }
};

Timer::Timer(float duration, Action onComplete, TimerOptions options)
    : mState(new State{duration, std::move(onComplete), std::move(options)}) {}

void Timer::Cancel() const {
  if (IsDone()) return;
  // Read before the pause is cleared, so a timer paused at 2 s of 5 is cancelled with 2 s, not
  // with the time that the clock has run since.
  mState->elapsedAtCancel = GetTimeElapsed();
  mState->elapsedAtPause.reset();
}

void Timer::Pause() const {
  if (!IsDone() && !IsPaused()) mState->elapsedAtPause = GetTimeElapsed();
}

void Timer::Resume() const {
  if (!IsDone()) mState->elapsedAtPause.reset();
}

bool Timer::IsPaused() const { return mState && mState->elapsedAtPause; }

bool Timer::IsCompleted() const { return mState && mState->isCompleted; }

bool Timer::IsCancelled() const { return mState && mState->elapsedAtCancel; }

bool Timer::IsDone() const {
  return !mState || IsCompleted() || IsCancelled() || (mState->options.owner && !mState->owner);
}

float Timer::Duration() const { return mState ? mState->duration : 0; }

float Timer::GetTimeElapsed() const {
  if (!mState || mState->isCompleted || mState->IsDue()) return Duration();
  const auto running = static_cast<float>(mState->Now() - mState->startTime);
  return mState->elapsedAtCancel.value_or(mState->elapsedAtPause.value_or(running));
}

void Timer::Update() const {
  if (IsDone()) return;
  State& state = *mState;
  const double now = state.Now();
  const double sinceLastUpdate = now - std::exchange(state.lastUpdateTime, now);
  if (IsPaused()) {
    // Paused from one update to the next 0.5 s later, a start of 10 becomes 10.5, so the elapsed
    // time stands still and `Resume` has nothing to correct.
    state.startTime += sinceLastUpdate;
    return;
  }
  // Comes before completion, and on the due frame gets exactly the duration, however late the
  // frame is.
  if (state.options.onUpdate) state.options.onUpdate(GetTimeElapsed());
  if (!state.IsDue()) return;

  // Settled before the completion runs, so that one that throws is not due again in the next frame.
  if (state.options.isLooped) {
    // Counts from this frame: a 1 s loop that fires at 1.3 is next due at 2.3.
    state.startTime = now;
  } else {
    state.isCompleted = true;
  }
  if (state.onComplete) state.onComplete();
}

}  // namespace kestrow

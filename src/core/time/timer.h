#pragma once

#include <memory>

#include "base/delegate.h"
#include "base/ref.h"

namespace kestrow {

struct TimerOptions {
  /// Gets the elapsed seconds every frame.
  Delegate<void(float)> onUpdate = {};
  /// Periods that were missed are not caught up.
  bool isLooped = false;
  bool useRealTime = false;
  /// The timer ends silently when this is destroyed.
  Tracked* owner = nullptr;
};

/// A handle to a timer of `TimerManager`; copies name the same timer. An empty handle counts as done.
class Timer {
 public:
  Timer() = default;

  /// True from registration until the handle is overwritten, also when the timer is done.
  explicit operator bool() const { return mState != nullptr; }
  friend bool operator==(const Timer&, const Timer&) = default;

  void Cancel() const;
  void Pause() const;
  void Resume() const;

  bool IsPaused() const;
  bool IsCompleted() const;
  bool IsCancelled() const;
  /// Completed, cancelled or without its owner.
  bool IsDone() const;

  float Duration() const;
  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return Duration() - GetTimeElapsed(); }

 private:
  friend class TimerManager;
  struct State;

  Timer(float duration, Action onComplete, TimerOptions options);
  void Update() const;

  std::shared_ptr<State> mState;
};

}  // namespace kestrow

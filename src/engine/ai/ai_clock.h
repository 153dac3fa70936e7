#pragma once

#include <functional>
#include <vector>

#include "base/ref.h"

namespace kestrow {

class AiTimer;

/// The one clock that drives every behaviour tree and blackboard. It advances once a frame by the scaled time step,
/// so at time scale 0 it stands still while its update, and with it every timer of delay 0, goes on.
class AiClock : public Tracked {
 public:
  /// The engine's clock, which updates itself every frame.
  static AiClock& Main();

  /// Advances the clock and fires the due timers in the order they were set. One set meanwhile waits for the next
  /// update; one cancelled meanwhile does not fire.
  void Update(float deltaTime);

 private:
  friend class AiTimer;

  double mElapsed = 0;
  std::vector<AiTimer*> mTimers;  ///< A cancelled timer leaves a null behind until the end of the next update.
};

/// A one-shot timer on an `AiClock` that is cancelled when it is destroyed.
class AiTimer {
 public:
  AiTimer(AiClock& clock, std::function<void()> action) : mClock(&clock), mAction(std::move(action)) {}
  AiTimer(const AiTimer&) = delete;
  AiTimer& operator=(const AiTimer&) = delete;
  ~AiTimer() { Cancel(); }

  /// Fires after `delay` ± `variance` / 2 seconds, replacing any earlier schedule.
  void Set(float delay, float variance = 0);
  void Cancel();
  bool IsSet() const { return mIsSet; }

 private:
  friend class AiClock;

  Ref<AiClock> mClock;
  std::function<void()> mAction;
  double mDue = 0;
  size_t mSlot = 0;
  bool mIsSet = false;
};

}  // namespace kestrow

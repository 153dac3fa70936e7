#pragma once

#include <optional>
#include <vector>

#include "core/singletons.h"
#include "core/time/timer.h"

namespace kestrow {

/// Advances the timers once a frame. It also turns the app's leaving and returning into `EVENT_APPLICATION_PAUSE`,
/// `EVENT_APPLICATION_RESUME` (seconds away) and `EVENT_CHECK_POP_AD_BY_APPLICATION_RESUME` (seconds away).
class TimerManager : public SingleSceneManager<TimerManager> {
 public:
  /// The timer counts from now, and is first looked at in the manager's next update.
  Timer Register(float duration, Action onComplete, TimerOptions options = {});
  /// Harmless on an empty handle and on a timer that is done.
  void CancelTimer(const Timer& timer) { timer.Cancel(); }

  void CancelAllTimers();
  void Clear() { CancelAllTimers(); }

  /// How many timers are not done yet.
  size_t RunningCount() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnAppFocus(bool hasFocus);
  void OnAppPause(bool isPaused);
  void NoteDeparture();
  double SecondsAway();

  std::vector<Timer> mTimers;
  std::optional<double> mPauseTime;
};

}  // namespace kestrow

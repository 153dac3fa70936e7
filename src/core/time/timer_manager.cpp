/*
 * Keeps the list of timers and advances it once a frame, and turns the app's focus and pause
 * changes into events that carry the real seconds spent away. A finished timer stays listed until
 * the next frame begins, while handles outside keep its state readable after that.
 */
#include "core/time/timer_manager.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "engine/scene/device/application.h"
#include "engine/scene/time.h"

namespace kestrow {

Timer TimerManager::Register(float duration, Action onComplete, TimerOptions options) {
  mTimers.push_back(Timer(duration, std::move(onComplete), std::move(options)));
  return mTimers.back();
}

void TimerManager::CancelAllTimers() { std::ranges::for_each(mTimers, &Timer::Cancel); }

// Finished timers may still be in the list, so they are subtracted.
size_t TimerManager::RunningCount() const { return mTimers.size() - std::ranges::count_if(mTimers, &Timer::IsDone); }

void TimerManager::OnCreate() {
  Application::FocusChanged().Add(this, &TimerManager::OnAppFocus);
  Application::PauseChanged().Add(this, &TimerManager::OnAppPause);
  Application::Quitting().Add(this, &TimerManager::CancelAllTimers);
}

void TimerManager::OnFrame() {
  std::erase_if(mTimers, [](const Timer& timer) { return timer.IsDone(); });
  // Completions may register more timers, which join the end of the list and wait for the next frame.
  for (size_t i = 0, count = mTimers.size(); i < count; ++i) Timer(mTimers[i]).Update();
}

void TimerManager::OnAppFocus(bool hasFocus) {
  if (!hasFocus) return NoteDeparture();
  Events().Trigger(EventName::EVENT_APPLICATION_RESUME, SecondsAway());
}

void TimerManager::OnAppPause(bool isPaused) {
  if (isPaused) return NoteDeparture();
  const double seconds = SecondsAway();
  Events().Trigger(EventName::EVENT_APPLICATION_RESUME, seconds);
  Events().Trigger(EventName::EVENT_CHECK_POP_AD_BY_APPLICATION_RESUME, seconds);
}

void TimerManager::NoteDeparture() {
  // Focus loss and pause share this mark, so when both occur the later one sets the start of the
  // absence.
  mPauseTime = Time::RealNowPrecise();
  Events().Trigger(EventName::EVENT_APPLICATION_PAUSE);
}

double TimerManager::SecondsAway() {
  const double now = Time::RealNowPrecise();
  // A return with no departure before it, such as a first gain of focus, counts as 0 seconds.
  if (!mPauseTime) mPauseTime = now;
  return now - *mPauseTime;
}

}  // namespace kestrow

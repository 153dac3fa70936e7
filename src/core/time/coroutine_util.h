#pragma once

#include "base/delegate.h"
#include "engine/scene/routine.h"

namespace kestrow {

/// Runs routines and delayed actions that outlive the scene or window that started them. A relogin and a language
/// switch stop them all. Once the app is quitting nothing starts.
struct CoroutineUtil {
  static RoutineHandle StartCoroutine(Routine routine);
  /// Harmless on an empty handle and on a routine that has ended.
  static void StopCoroutine(RoutineHandle routine);
  static void StopAllCoroutines();

  /// Waits on game time. With no time to wait, the action runs inside the call.
  static RoutineHandle StartDelayExec(float seconds, Action action);
  static RoutineHandle StartDelayExec(Wait wait, Action action);
  static RoutineHandle StartAtEndOfFrame(Action action) { return StartDelayExec(EndOfFrame(), std::move(action)); }
};

}  // namespace kestrow

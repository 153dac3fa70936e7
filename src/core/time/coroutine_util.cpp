/*
 * Passes each request to one scene-held host, which runs the routines. Starting looks the host up
 * with `Find` and gives an empty handle when there is none, so callers can't count on getting a
 * live one.
 */
#include "core/time/coroutine_util.h"

#include "core/singletons.h"

namespace kestrow {

/// The host of the routines.
class GlobalCoroutine : public SingleSceneManager<GlobalCoroutine> {};

RoutineHandle CoroutineUtil::StartCoroutine(Routine routine) {
  GlobalCoroutine* host = GlobalCoroutine::Find();
  return host ? host->StartRoutine(std::move(routine)) : nullptr;
}

void CoroutineUtil::StopCoroutine(RoutineHandle routine) {
  if (routine) GlobalCoroutine::Instance().StopRoutine(routine);
}

void CoroutineUtil::StopAllCoroutines() { GlobalCoroutine::Instance().StopAllRoutines(); }

RoutineHandle CoroutineUtil::StartDelayExec(float seconds, Action action) {
  if (seconds > 0) return StartDelayExec(Seconds(seconds), std::move(action));
  // Zero, negative and NaN delays end up here, and the null handle returned is one that
  // `StopCoroutine` ignores.
  action();
  return nullptr;
}

RoutineHandle CoroutineUtil::StartDelayExec(Wait wait, Action action) {
  GlobalCoroutine* host = GlobalCoroutine::Find();
  return host ? host->After(wait, std::move(action)) : nullptr;
}

}  // namespace kestrow

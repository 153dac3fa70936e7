/*
 * Counts the actions not yet run in a state that they share with the waiter, and runs the callback
 * once none is pending.
 */
#include "battle/session/result_waiter.h"

#include <utility>

namespace kestrow {

struct ResultWaiter::State {
  void RunIfDone() {
    // Emptied before it runs, so it fires once per `Wait`.
    if (pending == 0 && callback) std::exchange(callback, {})();
  }

  int pending = 0;
  Action callback;
};

ResultWaiter::ResultWaiter() : mState(std::make_shared<State>()) {}

Action ResultWaiter::AddItem() {
  ++mState->pending;
  return [state = mState, done = std::make_shared<bool>(false)] {
    if (std::exchange(*done, true)) return;
    --state->pending;
    state->RunIfDone();
  };
}

void ResultWaiter::Wait(Action callback) {
  mState->callback = std::move(callback);
  mState->RunIfDone();
}

}  // namespace kestrow

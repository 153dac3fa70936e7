#pragma once

#include <memory>

#include "base/delegate.h"

namespace kestrow {

/// Joins several asynchronous completions into one. The actions that it hands out may outlive it.
class ResultWaiter {
 public:
  ResultWaiter();

  /// One more thing to wait for: run the action when it is done. Running it again changes nothing.
  Action AddItem();
  /// Runs `callback` when every item is done: inside this call when they already are.
  void Wait(Action callback);

 private:
  struct State;
  std::shared_ptr<State> mState;
};

}  // namespace kestrow

#pragma once

#include <functional>

#include "base/delegate.h"

namespace kestrow {

/// Per-frame callbacks for code that is not a component. They get the scaled frame time, and run in the order in which
/// they were added. Additions and removals take effect at the start of the next tick.
struct Ticker {
  using Tickable = Delegate<void(float deltaTime)>;

  /// One that is added twice runs twice.
  static void BeginTick(Tickable tickable);
  /// Takes away one equal callback.
  static void EndTick(Tickable tickable);

  /// Adds a callback that stays, with all that it holds, until it answers false.
  static void TickWhile(std::function<bool(float deltaTime)> step);

  /// Called once a frame by the start scene's `GlobalTicker`.
  static void Tick(float deltaTime);
};

}  // namespace kestrow

#pragma once

#include <memory>

#include "base/delegate.h"

namespace kestrow {

/// A one-shot countdown of game time on the ticker. This is a handle: the countdown runs whether or not one is kept.
class Timeout {
 public:
  /// With no time to wait, `onTimeout` runs inside the call.
  static Timeout Start(float seconds, Action onTimeout);

  /// Harmless on one that has fired or never started.
  void Stop() const;
  /// 0 once it has fired or been stopped.
  float SecondsLeft() const;
  explicit operator bool() const { return SecondsLeft() > 0; }

 private:
  struct Countdown;
  std::weak_ptr<Countdown> mCountdown;
};

}  // namespace kestrow

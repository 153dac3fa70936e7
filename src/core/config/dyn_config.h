#pragma once

#include "base/delegate.h"

namespace kestrow {

/// The switches that the dynamic configuration may set.
struct DynConfigData {
  /// While false, every video succeeds at once with no ad.
  static bool& IsAdEnable();
  static bool& IsRouletteEnable();
  static bool& IsEnableATTReq();
};

/// The fetch of the dynamic configuration at start-up.
struct DynConfig {
  /// Runs `then` exactly once, at once when the build has no configuration address.
  static void Load(Action then);
};

}  // namespace kestrow

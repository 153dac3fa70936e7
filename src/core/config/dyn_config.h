#pragma once

#include "base/delegate.h"

namespace kestrow {

class Json;

/// The switches that the dynamic configuration may set.
struct DynConfigData {
  /// While false, every video succeeds at once with no ad.
  static bool& IsAdEnable();
  static bool& IsRouletteEnable();
  static bool& IsEnableATTReq();

  /// Sets the switches, and the fields of `AppConst` that the member "AppConst" names. A value that is of the wrong
  /// type, or that the game could not run with, is logged and skipped.
  static void LoadData(const Json& document);
};

/// The fetch of the dynamic configuration at start-up.
struct DynConfig {
  /// Runs `then` exactly once: when the document has been applied, after two seconds at the latest, and at once when
  /// the build has no configuration address. The fetch goes on until it succeeds, however late.
  static void Load(Action then);
};

}  // namespace kestrow

#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "base/json/json.h"

namespace kestrow {

/// Fetches the remote JSON documents that steer the app.
struct ConfigLoader {
  /// A body that is no JSON object is logged, and is a success with no document.
  using DocumentAction = Delegate<void(const std::optional<Json>&)>;
  using FailAction = Delegate<void(const std::string& error)>;

  /// With `isSecureOnly`, plain http is refused unless it stays on this device.
  static void LoadConfig(std::string url, bool isSecureOnly, DocumentAction onSuccess, FailAction onFail);
};

}  // namespace kestrow

#pragma once

#include <string>
#include <vector>

#include "base/delegate.h"

namespace kestrow {

/// Switches to a scene that ships in a bundle. Beside the bundles, "scenes/scenes/NAME.config" lists those that the
/// scene needs, and "scenes/scenes/NAME.bundle" is its own; NAME is in lower case.
struct DynamicSceneLoader {
  /// Without the list or the scene's bundle it logs an error, and `onFailed` runs in place of `onFinish`.
  static void LoadScene(const std::string& sceneName, Action onFinish, Action onFailed = {});

  /// The bundle addresses of a list, whose lines read "depth=path|anything"; each once, in the list's order.
  static std::vector<std::string> ParseSceneList(std::string_view text);
};

}  // namespace kestrow

#pragma once

#include <string>

#include "base/delegate.h"

namespace kestrow {

namespace SceneName {
inline constexpr char InitScene[] = "InitScene";
inline constexpr char EmptyScene[] = "EmptyScene";
inline constexpr char HallScene[] = "HallScene";
}  // namespace SceneName

/// Switches between built-in scenes by way of an empty one, so that the old scene is gone before the new one starts.
struct SceneLoader {
  /// A switch that is asked for during another logs an error and is dropped with its callback. An unknown scene logs
  /// an error and does not count as loaded, but the callback runs. `CoroutineUtil::StopAllCoroutines` abandons a
  /// switch.
  static void LoadLevel(std::string sceneName, Action callback = {});

  static bool IsLoading();
  /// The scene of the last switch that succeeded.
  static const std::string& LoadedSceneName();
};

}  // namespace kestrow

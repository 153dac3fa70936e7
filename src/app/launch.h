#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/language/language_util.h"

namespace kestrow {

class NativeSide;

struct LaunchOptions {
  /// Stored in the device's settings before the game starts.
  std::optional<LanguageUtil::LanguageType> language;
  /// Must outlive the engine. host/desktop_native_side.h has the desktop's.
  NativeSide* nativeSide = nullptr;
  /// Runs once the game's services are wired and the language is stored, before the start scene reads the saves:
  /// where a tool or a test prepares a record, which is then named and made as on a device that plays in it.
  std::function<void()> prepare;
};

/// Loads the start scene into the current engine. From then on the engine's frames run the game.
void StartGame(const LaunchOptions& options);

/// Undoes what `StartGame` wired, once the engine that ran the game is gone.
void StopGame();

/// The controllers of the windows and start-screen popups that are shown now, such as "HallWin".
std::vector<std::string> ShownWindowNames();

}  // namespace kestrow

#pragma once

#include "core/singletons.h"

namespace kestrow {

/// How far the application entry has come with loading the game.
struct AppState : SingleManger<AppState> {
  /// False from the start of a load until a moment after the hall has opened.
  bool IsInitComplete = false;
  /// From the save before a relogin or a language switch until the hall is entered again.
  bool IsInRelogin = false;
};

}  // namespace kestrow

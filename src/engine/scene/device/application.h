#pragma once

#include <string>

#include "base/math.h"
#include "base/signal.h"

namespace kestrow {

/// The app's life as the operating system sees it.
class Application {
 public:
  static Signal<bool>& FocusChanged();
  static Signal<bool>& PauseChanged();
  /// Raised once, while every node is still alive.
  static Signal<>& Quitting();

  /// Asks the host to end the app after this frame.
  static void Quit();
  static bool IsQuitRequested();
  /// True from the end of `Quitting` on, while the world is taken down.
  static bool IsQuitting();

  static const std::string& DataFolder();

  // For the host. Each tells the game of both the focus and the pause, as a phone does.
  static void Leave();
  static void Return();

 private:
  friend class Engine;
  static void BeginQuit();
};

/// The drawing surface, in pixels, with the origin at the bottom left.
class Screen {
 public:
  static Vec2i Size();
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  /// 0 when unknown.
  static float Dpi();

  /// For the host.
  static void Resize(Vec2i size, float dpi);
};

}  // namespace kestrow

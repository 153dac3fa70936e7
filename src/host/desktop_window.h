#pragma once

#include <memory>
#include <optional>

#include "base/math.h"

struct SDL_Window;
union SDL_Event;

namespace kestrow {

class Texture;

/// The window, its OpenGL ES 3 context, and the mouse, touches and keys that reach it.
class DesktopWindow {
 public:
  enum class Mode { Visible, Offscreen };

  /// Without a size, the largest portrait window that suits the desktop. Throws, with a line for the player, when there
  /// is no display or no OpenGL ES 3.
  DesktopWindow(Mode mode, std::optional<Vec2i> size);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  Vec2i PixelSize() const;
  void SetIcon(const Texture& icon);

  /// Hands the waiting events to the engine's `Input`. Closing the window, SIGINT and SIGTERM ask the app to quit.
  void PumpEvents();
  /// False between a real loss of focus and its return.
  bool HasFocus() const { return mHasFocus; }

  void Present();

  /// The density that the game is told. A desktop's own says nothing about a mouse, so it grows with the window: a drag
  /// across it then turns the view equally far at any size.
  static float DpiFor(Vec2i pixels) { return pixels.y / 2.0f; }

 private:
  void Handle(const SDL_Event& event);
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  bool mHasFocus = true;
};

}  // namespace kestrow

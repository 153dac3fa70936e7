#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"

namespace kestrow {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// The one finger, in screen pixels with y pointing up.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  /// The way since the last frame.
  Vec2 delta{0, 0};

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

struct TextEvent {
  /// `Compose` carries the input method's unfinished text, which replaces the previous one.
  enum class Kind { Insert, Compose, Backspace, Delete, Left, Right, Submit };

  Kind kind = Kind::Insert;
  std::string text;
};

/// What the player does in this frame. A press and its release never share a frame, however quick the tap.
class Input {
 public:
  /// Empty while no finger is down; a lifted finger is seen for one frame.
  static const std::optional<Touch>& Finger();
  static bool BackPressed();
  static const std::vector<TextEvent>& TextEvents();

  /// Whether a text field wants the keyboard and the input method.
  static void SetTextEntry(bool wanted);
  static bool IsTextEntry();
  /// For a host that has a mouse.
  static void SetCursorShown(bool shown);
  static bool IsCursorShown();

  // For the host: each takes effect in a following frame.
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release();
  static void Cancel();
  static void PressBack();
  static void Type(TextEvent event);

 private:
  friend class Engine;
  static void BeginFrame();
};

}  // namespace kestrow

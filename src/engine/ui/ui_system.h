#pragma once

#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "base/signal.h"

namespace kestrow {

class Canvas;
class Node;

/// What all canvases share: the layout pass, and finding the widget under a finger. Screen points are pixels, y up.
class UiSystem {
 public:
  /// The topmost widget that catches a touch there, or none.
  static Ref<Node> HitTest(Vec2 screenPoint);
  static bool IsOverWidget(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

  /// The widgets of that name, or whose path ends in "a/b", that can be seen; the topmost first.
  static std::vector<Ref<Node>> FindVisible(std::string_view name);
  /// Active, and neither faded nor scaled to nothing.
  static bool IsVisible(const Node& widget);
  /// Whether a touch in the widget's middle ends on it, on a widget inside it, or on the control that it is part of.
  static bool IsReachable(const Ref<Node>& widget);

  /// Raised after a finger has clicked any button or toggle, before its own listeners.
  static Signal<Node&>& OnControlClicked();

  /// Layout runs at most once a frame, and only after a change; `UpdateLayout` runs a pending pass now.
  static void InvalidateLayout();
  static void UpdateLayout();

  static void AddCanvas(Canvas& canvas);
  static void RemoveCanvas(Canvas& canvas);
};

}  // namespace kestrow

#pragma once

#include <optional>

#include "base/math.h"
#include "engine/scene/component.h"

namespace kestrow {

class Painter;
class UiRect;

/// A component that has a say in how its node's `UiRect` is sized, painted or touched. A subclass that overrides
/// `OnCreate`, `OnEnable` or `OnDisable` calls the one here too.
class WidgetPart : public Component {
 public:
  /// The node's rectangle; one is added if there is none.
  UiRect& GetRect() const;

  /// The size that the content asks for on an `auto` axis, if it has a wish.
  virtual std::optional<float> PreferredWidth() { return std::nullopt; }
  virtual std::optional<float> PreferredHeight(float /*width*/) { return std::nullopt; }
  /// Whether the children without anchors get their places from `Arrange`.
  virtual bool ArrangesChildren() const { return false; }
  /// Runs in each layout pass once the node has its size, before the children's turn.
  virtual void Arrange() {}

  /// Changes how this node and all below it are painted.
  virtual void Style(Painter&) {}
  virtual void Paint(Painter&) {}

  /// False keeps a touch at that local point from this node and all below it.
  virtual bool AdmitsTouch(Vec2) const { return true; }
  /// Whether a touch inside the rectangle ends here.
  virtual bool CatchesTouch() const { return false; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable Ref<UiRect> mRect;
};

}  // namespace kestrow

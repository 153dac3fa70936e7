#pragma once

#include "base/math.h"
#include "engine/render/frame/drawable.h"

namespace kestrow {

/// The root of an interface. It covers the screen, scaled so that the design size just fits, and lies in the world's
/// xy plane round the origin, `kWorldHeight` high, for an orthographic camera to see. Widgets are painted in tree
/// order.
class Canvas : public Drawable {
 public:
  static constexpr float kWorldHeight = 10.0f;
  static inline const Vec2 kDesignSize{640, 1200};

  static Vec2 WorldToScreen(const Vec3& point);
  static Vec3 ScreenToWorld(Vec2 pixel);
  static Vec2 ScreenToLocal(const Node& widget, Vec2 pixel);

  /// Pixels to an interface unit.
  float Scale() const { return mScale; }

  /// Follows a change of the screen's size.
  void FitScreen();

  void Draw(DrawList& list) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2i mScreenSize{0};
  float mScale = 1;
};

}  // namespace kestrow

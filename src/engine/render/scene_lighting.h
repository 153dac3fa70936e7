#pragma once

#include "base/math.h"
#include "engine/render/frame/drawable.h"
#include "engine/render/frame/view.h"

namespace kestrow {

/// The light of a place. Sun and ambient colours are amounts of linear light; sky colours are sRGB.
struct Lighting {
  /// Points at the sun.
  Vec3 sunDirection{-0.55f, 0.72f, -0.42f};
  Vec3 sunColor{0.95f, 0.80f, 0.55f};
  Vec3 ambientGround{0.42f, 0.33f, 0.30f};
  Vec3 ambientSky{0.36f, 0.44f, 0.66f};

  Color skyTop{0.20f, 0.56f, 0.90f, 1.0f};
  Color skyMiddle{0.47f, 0.73f, 0.88f, 1.0f};
  /// Also the colour of the fog.
  Color horizon{0.93f, 0.86f, 0.74f, 1.0f};
  float fogStart = 18.0f;
  float fogEnd = 150.0f;

  /// The box in which the sun casts shadows. Keep it tight: one shadow map covers it.
  bool shadows = true;
  Vec3 shadowCenter{0.0f, 2.0f, 14.0f};
  Vec3 shadowSize{24.0f, 6.0f, 40.0f};
  /// The texels of the map that the renderer draws the shadows into: across the box's long side, and along it.
  static constexpr Vec2i kShadowTexels{1536, 2048};

  /// The sun's view of the shadow box.
  CameraView SunView() const;
  /// How many of the shadow map's texels a metre across the sun's view spans, along the finer of its two sides.
  float ShadowTexelsPerMetre() const;
};

/// Lights a scene. A camera uses the latest enabled one whose layer it sees, and without any the default light with no
/// shadows.
class SceneLighting : public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;

  Lighting lighting;
};

}  // namespace kestrow

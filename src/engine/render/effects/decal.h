#pragma once

#include "engine/render/effects/sprite_style.h"
#include "engine/render/frame/drawable.h"

namespace kestrow {

/// A flat picture in its node's xy plane, seen from both sides: a bullet hole, a tyre track, a patch of shade.
class Decal : public Drawable {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;

 private:
  SpriteStyle mStyle;
  Vec2 mSize{1.0f};
  Color mColor;
};

}  // namespace kestrow

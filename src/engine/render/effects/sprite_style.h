#pragma once

#include <memory>

#include "engine/render/frame/draw_list.h"

namespace kestrow {

class Fields;

/// The picture of a particle, ribbon or decal: one cell of a square sheet.
struct SpriteStyle {
  void Describe(Fields& f);

  /// The place on the sheet of a point of the cell, (0, 0) being its top left corner.
  Vec2 Uv(float u, float v) const;

  /// The vertex colour of a point of this picture.
  Color32 PaintAt(const DrawList& list, const Vec3& point, Color color) const;

  /// Starts a run of sprites in this style.
  void Begin(DrawList& list, const Vec3& center) const;

  /// Adds the whole cell to that run; `right` and `up` reach from its middle to its edges.
  void AddSprite(DrawList& list, const Vec3& center, const Vec3& right, const Vec3& up, const Color& color) const;

  /// Null for a plain colour.
  std::shared_ptr<const Texture> sheet;
  int columns = 1;
  int cell = 0;
  /// From 0, which covers what lies behind, to 1, which only adds light to it.
  float glow = 0.0f;
  /// Sorts it as if it were this many metres nearer to the eye.
  float lift = 0.0f;
  /// Nearer to the eye than this it fades, and at half the distance it is gone, so that it never fills the view.
  float nearFade = 0.0f;
};

}  // namespace kestrow

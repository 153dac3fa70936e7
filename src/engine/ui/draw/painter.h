#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/bounds.h"
#include "engine/render/canvas_batch.h"

namespace kestrow {

class Node;

/// Paints in one widget's own space, with the opacity, clipping and greying that it inherits. Cheap to copy.
class Painter {
 public:
  Painter(CanvasBatch& batch, Vec2 screenSize, float canvasScale);

  /// The painter for a child node.
  Painter Inside(const Node& child) const;

  // These hold for everything painted afterwards, children included.
  void Tint(const Color& color) { mTint = mTint * color; }
  void TurnGrey() { mIsGrey = true; }
  void ClipTo(const Rect& area);
  void ScaleAbout(Vec2 centre, float factor);

  bool IsInvisible() const;
  /// Whether any of the area may show.
  bool Shows(const Rect& area) const;

  /// Pixels to a unit: of the canvas at rest, and of this widget as it is scaled now.
  float CanvasScale() const { return mCanvasScale; }
  float Scale() const { return std::max(glm::length(mAxes[0]), glm::length(mAxes[1])); }
  /// The nearest point that falls on a pixel's corner, if this widget is neither scaled nor turned.
  Vec2 Snap(Vec2 point) const;

  CanvasVertex Vertex(Vec2 point, Vec2 uv, const Color& color) const;
  /// `uv.min` belongs to `area.min`.
  std::array<CanvasVertex, 4> Quad(const Rect& area, const Rect& uv, const Color& color) const;
  void AddQuads(std::span<const CanvasVertex> corners, const Texture* texture, bool grey = false) const;

 private:
  Vec2 ToScreen(Vec2 point) const { return mAxes * point + mOrigin; }
  Rect ToScreen(const Rect& area) const;

  CanvasBatch* mBatch;
  float mCanvasScale;
  glm::mat2 mAxes;
  Vec2 mOrigin;
  Rect mClip;
  bool mIsClipped = false;
  Color mTint;
  bool mIsGrey = false;
};

}  // namespace kestrow

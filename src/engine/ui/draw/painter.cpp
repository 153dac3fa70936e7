/*
 * Maps a widget's own coordinates to the screen through `mAxes` and `mOrigin`, and hands tinted
 * corners to a batch that all copies share. `Inside` derives a child's painter by copying, so a
 * child inherits tint, clip and greying but can't alter its parent's.
 */
#include "engine/ui/draw/painter.h"

#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr float kFaintest = 0.004f;

}  // namespace

Painter::Painter(CanvasBatch& batch, Vec2 screenSize, float canvasScale)
    : mBatch(&batch),
      mCanvasScale(canvasScale),
      mAxes(canvasScale),
      mOrigin(screenSize * 0.5f),
      mClip{Vec2(0), screenSize} {}

// The position is mapped with the parent's axes. Turning comes before scaling the columns, so the
// scale acts along the child's own axes.
Painter Painter::Inside(const Node& child) const {
  Painter inner = *this;
  inner.mOrigin = ToScreen(Vec2(child.LocalPosition()));
  if (child.LocalRotation() != kNoRotation) inner.mAxes = mAxes * glm::mat2(glm::mat3_cast(child.LocalRotation()));
  inner.mAxes[0] *= child.LocalScale().x;
  inner.mAxes[1] *= child.LocalScale().y;
  return inner;
}

// The clip can only shrink. A turned area clips to its upright bounding box, and areas that don't
// overlap leave an empty clip, which `IsInvisible` detects.
void Painter::ClipTo(const Rect& area) {
  const Rect box = ToScreen(area);
  mClip = {glm::max(mClip.min, box.min), glm::min(mClip.max, box.max)};
  mIsClipped = true;
}

void Painter::ScaleAbout(Vec2 centre, float factor) {
  mOrigin = ToScreen(centre * (1 - factor));
  mAxes *= factor;
}

bool Painter::IsInvisible() const {
  return mTint.a < kFaintest || mClip.min.x >= mClip.max.x || mClip.min.y >= mClip.max.y;
}

bool Painter::Shows(const Rect& area) const {
  const Rect box = ToScreen(area);
  return glm::all(glm::lessThan(box.min, mClip.max)) && glm::all(glm::greaterThan(box.max, mClip.min));
}

// Rounds on the screen and maps back: at scale 2 and origin 500, 10.3 falls on 520.6, rounds to
// 521 and returns as 10.5.
Vec2 Painter::Snap(Vec2 point) const {
  if (mAxes != glm::mat2(mCanvasScale)) return point;
  return (glm::round(ToScreen(point)) - mOrigin) / mCanvasScale;
}

CanvasVertex Painter::Vertex(Vec2 point, Vec2 uv, const Color& color) const {
  return {ToScreen(point), uv, Color32::From(color * mTint)};
}

std::array<CanvasVertex, 4> Painter::Quad(const Rect& area, const Rect& uv, const Color& color) const {
  const Color32 tinted = Color32::From(color * mTint);
  return {CanvasVertex{ToScreen(area.min), uv.min, tinted},
          {ToScreen(Vec2(area.min.x, area.max.y)), {uv.min.x, uv.max.y}, tinted},
          {ToScreen(area.max), uv.max, tinted},
          {ToScreen(Vec2(area.max.x, area.min.y)), {uv.max.x, uv.min.y}, tinted}};
}

void Painter::AddQuads(std::span<const CanvasVertex> corners, const Texture* texture, bool grey) const {
  if (corners.empty()) return;
  mBatch->AddQuads(corners, {texture, mIsClipped ? std::optional(mClip) : std::nullopt, grey || mIsGrey});
}

Rect Painter::ToScreen(const Rect& area) const {
  const Vec2 centre = ToScreen((area.min + area.max) * 0.5f), half = (area.max - area.min) * 0.5f;
  const Vec2 reach = glm::abs(mAxes[0]) * half.x + glm::abs(mAxes[1]) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace kestrow

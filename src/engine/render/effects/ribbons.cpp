/*
 * Builds camera-facing bands from a list of points. A line transforms its stored points into the
 * world at each draw, while a trail records its node's position late in each frame and draws those
 * marks. Both hand their points to DrawThrough, which opens one sprite run and adds a
 * quadrilateral between each pair of neighbours.
 */
#include "engine/render/effects/ribbons.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {

KESTROW_COMPONENT(LineRenderer);
KESTROW_COMPONENT(TrailRenderer);

void Ribbon::Describe(Fields& f) {
  mStyle.Describe(f);
  f("width", mWidth);
  f("color", mColor);
  f("endColor", mEndColor);
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec3> points) const {
  // Leaving before Begin adds no empty run, and the share below would be 0 / 0 for a single point.
  if (points.size() < 2) return;
  mStyle.Begin(list, points.front());
  DrawList::SpriteVertex lastLeft{};
  DrawList::SpriteVertex lastRight{};
  for (size_t i = 0; i < points.size(); ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    // An inner point takes its direction from both neighbours, so adjoining pieces share an edge:
    // of three points, the middle one uses points[2] - points[0], the first points[1] - points[0].
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
    const Vec3 side =
        Normalize(glm::cross(along, points[i] - list.GetView().position)) * glm::mix(mWidth.x, mWidth.y, share) * 0.5f;
    const Color32 paint = mStyle.PaintAt(list, points[i], Lerp(mColor, mEndColor, share));
    // The whole length shows the cell's middle column.
    const DrawList::SpriteVertex left{points[i] - side, mStyle.Uv(0.5f, 0.0f), paint};
    const DrawList::SpriteVertex right{points[i] + side, mStyle.Uv(0.5f, 1.0f), paint};
    // This order goes round the edge, as the list expects; n points give n - 1 pieces.
    if (i > 0) list.AddSprite(lastLeft, left, right, lastRight);
    lastLeft = left;
    lastRight = right;
  }
}

void LineRenderer::Describe(Fields& f) {
  Ribbon::Describe(f);
  f("points", mPoints);
}

void LineRenderer::Draw(DrawList& list) {
  std::vector<Vec3> points;
  for (const Vec3& point : mPoints) points.emplace_back(GetNode()->WorldMatrix() * Vec4(point, 1.0f));
  DrawThrough(list, points);
}

void TrailRenderer::Describe(Fields& f) {
  Ribbon::Describe(f);
  f("time", time);
}

void TrailRenderer::Draw(DrawList& list) {
  std::vector<Vec3> points;
  for (const Mark& mark : mMarks) points.push_back(mark.position);
  DrawThrough(list, points);
}

void TrailRenderer::OnEnable() {
  Ribbon::OnEnable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  for (Mark& mark : mMarks) mark.age += Time::Delta();
  const Vec3 position = GetNode()->Position();
  // A resting node adds no mark, as two equal points would give the band no direction there.
  if (mMarks.empty() || mMarks.front().position != position) mMarks.push_front({position, 0.0f});
  while (mMarks.size() > 1 && mMarks.back().age > time) mMarks.pop_back();
}

}  // namespace kestrow

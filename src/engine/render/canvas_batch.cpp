#include "engine/render/canvas_batch.h"

#include <algorithm>

namespace kestrow {
namespace {

Rect Extent(std::span<const CanvasVertex> vertices) {
  Rect area{vertices.front().position, vertices.front().position};
  for (const CanvasVertex& vertex : vertices) {
    area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
  }
  return area;
}

}  // namespace

void AppendQuadIndices(size_t cornerCount, std::vector<uint32_t>& indices) {
  for (uint32_t first = 0; first + 4 <= cornerCount; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void CanvasBatch::AddTriangles(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices,
                               CanvasPaint paint) {
  if (vertices.empty() || indices.empty()) return;
  Rect area = Extent(vertices);
  if (paint.clip) area = area.Intersection(*paint.clip);
  if (area.IsEmpty()) return;

  Group& group = GroupFor(paint, area);
  group.covered.push_back(area);
  for (const uint32_t index : indices) group.indices.push_back(static_cast<uint32_t>(mVertices.size()) + index);
  mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
}

void CanvasBatch::AddQuads(std::span<const CanvasVertex> corners, const CanvasPaint& paint) {
  mQuadIndices.clear();
  AppendQuadIndices(corners.size(), mQuadIndices);
  AddTriangles(corners, mQuadIndices, paint);
}

void CanvasBatch::Clear() {
  mVertices.clear();
  mGroups.clear();
}

CanvasBatch::Group& CanvasBatch::GroupFor(const CanvasPaint& paint, const Rect& area) {
  // The earliest group that will do leaves the most room for the pieces that go on top of this one.
  Group* earliest = nullptr;
  for (auto group = mGroups.rbegin(); group != mGroups.rend(); ++group) {
    if (group->paint == paint) earliest = &*group;
    if (std::ranges::any_of(group->covered, [&](const Rect& other) { return area.Overlaps(other); })) break;
  }
  return earliest ? *earliest : mGroups.emplace_back(Group{paint, {}, {}});
}

}  // namespace kestrow

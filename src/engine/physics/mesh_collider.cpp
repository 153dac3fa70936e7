/*
 * Tests casts and overlaps against the triangles of a mesh, copied from the node's renderer as a
 * flat list of corners, three to a triangle, in the node's space. A query is taken into that space
 * to drop triangles by their boxes, and the rest go to world space for the exact test. A cast hits
 * a triangle only when moving against its normal, while an overlap counts from both sides.
 */
#include <algorithm>
#include <array>
#include <span>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(MeshCollider);

namespace {

using Triangle = std::array<Vec3, 3>;

Vec3 NormalOf(const Triangle& t) { return Normalize(glm::cross(t[1] - t[0], t[2] - t[0])); }

/// Whether a point lies straight over or under the triangle.
bool IsOverFace(const Triangle& t, const Vec3& normal, const Vec3& point) {
  // The corners run counter-clockwise around the normal, so a point inside is on the inner side of
  // all three edges; one exactly on an edge gives 0 and counts.
  for (size_t i = 0; i < 3; ++i) {
    if (glm::dot(glm::cross(t[(i + 1) % 3] - t[i], point - t[i]), normal) < 0.f) return false;
  }
  // A triangle without area has a zero normal and passes every test above, so it is refused here.
  return normal != Vec3(0.f);
}

CapsuleShape Edge(const Triangle& t, size_t index) { return {t[index], t[(index + 1) % 3], 0.f}; }

std::optional<ShapeHit> CastAt(const Triangle& t, Segment segment, float radius) {
  const Vec3 normal = NormalOf(t);
  const float closing = -glm::dot(segment.direction, normal);
  if (closing <= 0.f) return std::nullopt;
  // The way until the sphere touches the plane: a centre 3 above it with radius 1, heading
  // straight down, travels (3 - 1) / 1 = 2.
  const float distance = (glm::dot(segment.origin - t[0], normal) - radius) / closing;
  if (distance > 0.f && distance <= segment.length && IsOverFace(t, normal, segment.At(distance))) {
    return ShapeHit{distance, segment.At(distance) - normal * radius, normal};
  }
  std::optional<ShapeHit> first;
  // The sphere can miss the face and still catch the rim. Each hit shortens the local copy of the
  // segment, so a later edge cannot replace it with a farther one.
  for (size_t i = 0; i < 3 && radius > 0.f; ++i) {
    if (const auto hit = Cast(Edge(t, i), segment, radius)) {
      first = hit;
      segment.length = hit->distance;
    }
  }
  return first;
}

bool Touches(const Triangle& t, const Vec3& point, float radius) {
  const Vec3 normal = NormalOf(t);
  if (IsOverFace(t, normal, point)) return std::abs(glm::dot(point - t[0], normal)) <= radius;
  for (size_t i = 0; i < 3; ++i) {
    if (glm::distance(ClosestPoint(Edge(t, i), point), point) <= radius) return true;
  }
  return false;
}

}  // namespace

void MeshCollider::OnEnable() {
  const auto renderer = GetNode()->GetComponent<MeshRenderer>();
  // The corners are copied once; enabling the collider again reuses them.
  if (mCorners.empty() && renderer && renderer->mesh) {
    for (const Mesh::Part& part : renderer->mesh->Parts()) {
      for (const uint32_t index : part.indices) mCorners.push_back(part.vertices[index].position);
    }
    const Bounds& bounds = renderer->mesh->GetBounds();
    center = bounds.Center();
    mSize = bounds.Size();
  }
  Collider::OnEnable();
}

float MeshCollider::Reach() const { return glm::length(mSize) / 2.f; }

Shape MeshCollider::WorldShape() const {
  const Node& node = *GetNode();
  // A mirroring scale is negative, and half sizes must not be.
  return BoxShape{node.TransformPoint(center), node.Rotation(), glm::abs(mSize * node.WorldScale()) / 2.f};
}

void MeshCollider::AppendTriangles(std::vector<Vec3>& corners) const {
  for (const Vec3& corner : mCorners) corners.push_back(GetNode()->TransformPoint(corner));
}

/// Visits, in world space, the triangles whose boxes come within `margin` of the box of the two points.
template <class Visit>
void MeshCollider::ForTrianglesNear(const Vec3& from, const Vec3& to, float margin, Visit visit) const {
  const Node& node = *GetNode();
  const Vec3 scale = glm::abs(node.WorldScale());
  // Turns the world margin into the node's units by the smallest scale, which gives the widest
  // value: 0.5 at scales 1, 2 and 4 stays 0.5. The floor avoids a division by zero, and the last
  // term leaves room for rounding.
  const float slack = margin / std::max(std::min({scale.x, scale.y, scale.z}), 1e-6f) + 1e-4f;
  const Vec3 a = node.InverseTransformPoint(from);
  const Vec3 b = node.InverseTransformPoint(to);
  const Vec3 low = glm::min(a, b) - slack;
  const Vec3 high = glm::max(a, b) + slack;
  // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping around.
  for (size_t i = 0; i + 2 < mCorners.size(); i += 3) {
    const std::span t(&mCorners[i], 3);
    if (glm::any(glm::greaterThan(glm::min(t[0], glm::min(t[1], t[2])), high))) continue;
    if (glm::any(glm::lessThan(glm::max(t[0], glm::max(t[1], t[2])), low))) continue;
    visit(Triangle{node.TransformPoint(t[0]), node.TransformPoint(t[1]), node.TransformPoint(t[2])});
  }
}

std::optional<ShapeHit> MeshCollider::Cast(const Segment& segment, float radius) const {
  std::optional<ShapeHit> first;
  ForTrianglesNear(segment.origin, segment.At(segment.length), radius, [&](const Triangle& triangle) {
    const auto hit = CastAt(triangle, segment, radius);
    if (hit && (!first || hit->distance < first->distance)) first = hit;
  });
  return first;
}

bool MeshCollider::Overlaps(const Vec3& point, float radius) const {
  bool touched = false;
  ForTrianglesNear(point, point, radius, [&](const Triangle& t) { touched = touched || Touches(t, point, radius); });
  return touched;
}

}  // namespace kestrow

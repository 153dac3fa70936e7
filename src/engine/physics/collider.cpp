/*
 * Works out the world shapes of boxes, spheres and capsules from their node's transform, and
 * answers casts, overlaps and requests for triangles from them. A shape is computed anew on each
 * call, so it follows the node; only the attached body is remembered. A sphere is a capsule whose
 * ends coincide. Enabling, disabling and changing layer are passed on to `ColliderRegistry`.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider_registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(BoxCollider);
KESTROW_COMPONENT(SphereCollider);
KESTROW_COMPONENT(CapsuleCollider);

namespace {

// A capsule's box lies along the world's axes. Ends at (0,0,0) and (0,2,0) with radius 0.5 give
// the center (0,1,0) and the half size (0.5,1.5,0.5).
BoxShape BoxAround(const Shape& shape) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return *box;
  const auto& capsule = std::get<CapsuleShape>(shape);
  const Vec3 half = (capsule.b - capsule.a) / 2.f;
  return {capsule.a + half, Quat(1.f, 0.f, 0.f, 0.f), glm::abs(half) + capsule.radius};
}

}  // namespace

void Collider::Describe(Fields& f) {
  f("center", center);
  f("trigger", trigger);
}

void Collider::OnEnable() { Service<ColliderRegistry>().Add(*this); }
void Collider::OnDisable() { Service<ColliderRegistry>().Remove(*this); }
void Collider::OnLayerChanged() { Service<ColliderRegistry>().Relayer(*this); }

RigidBody* Collider::AttachedBody() const {
  // Finding no body is remembered too, so a collider without one doesn't search its ancestors on
  // each call.
  if (mBodyEra != RigidBody::Era()) {
    mBody = GetNode()->GetComponentInParent<RigidBody>();
    mBodyEra = RigidBody::Era();
  }
  return mBody.Get();
}

std::optional<ShapeHit> Collider::Cast(const Segment& segment, float radius) const {
  // Qualified, because the member `Cast` hides the free function.
  return kestrow::Cast(WorldShape(), segment, radius);
}

bool Collider::Overlaps(const Vec3& point, float radius) const {
  return glm::distance(ClosestPoint(WorldShape(), point), point) <= radius;
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
  const BoxShape box = BoxAround(WorldShape());
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      constexpr std::array<Vec2, 6> kFace{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
      for (const Vec2& at : kFace) {
        Vec3 corner;
        corner[axis] = side;
        // Turning `at.x` round with the side keeps opposite faces wound alike from outside: the
        // cross product of a triangle's first two edges points along +axis for side 1 and along
        // -axis for side -1.
        corner[(axis + 1) % 3] = at.x * side;
        corner[(axis + 2) % 3] = at.y;
        corners.push_back(box.center + box.rotation * (corner * box.halfSize));
      }
    }
  }
}

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("size", size);
}

Shape BoxCollider::WorldShape() const {
  const Node& node = *GetNode();
  return BoxShape{node.TransformPoint(center), node.Rotation(), glm::abs(size * node.WorldScale()) / 2.f};
}

float BoxCollider::Reach() const { return glm::length(size) / 2.f; }

void SphereCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("radius", radius);
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(GetNode()->WorldScale());
  const Vec3 middle = GetNode()->TransformPoint(center);
  // The largest scale counts, so the solid stays a sphere: radius 0.5 under the scale (1,2,1)
  // becomes 1.
  return CapsuleShape{middle, middle, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("radius", radius);
  f("height", height);
  f("axis", axis);
}

Shape CapsuleCollider::WorldShape() const {
  const Node& node = *GetNode();
  // Keeps an out-of-range `axis` from indexing past the vectors below.
  const int along = std::clamp(axis, 0, 2);
  const Vec3 scale = glm::abs(node.WorldScale());
  const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vec3 half(0.f);
  // From the middle to the center of a cap. Unscaled, height 3 and radius 0.5 give 1; a height
  // under twice the radius gives 0, a plain sphere.
  half[along] = std::max(height * scale[along] / 2.f - worldRadius, 0.f);
  half = node.Rotation() * half;
  const Vec3 middle = node.TransformPoint(center);
  return CapsuleShape{middle - half, middle + half, worldRadius};
}

// The radius wins when the capsule has shrunk to a sphere.
float CapsuleCollider::Reach() const { return std::max(height / 2.f, radius); }

}  // namespace kestrow

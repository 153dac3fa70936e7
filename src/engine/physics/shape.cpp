/*
 * Finds nearest points on capsules and boxes and casts rays and spheres at them, with `std::visit`
 * choosing the function for the shape held. A capsule is grown by the sphere's radius and met by a
 * point; a box is solved directly for a ray and approached in steps for a sphere. The results are
 * distances only if the segment's direction has unit length. A cast that starts in or touching the
 * shape gives no hit.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace kestrow {
namespace {

constexpr float kTiny = 1e-8f;

Vec3 ClosestOnAxis(const CapsuleShape& capsule, const Vec3& point) {
  const Vec3 axis = capsule.b - capsule.a;
  const float lengthSquared = glm::dot(axis, axis);
  // Ends that coincide would lead to a division by almost zero below.
  if (lengthSquared < kTiny) return capsule.a;
  return capsule.a + axis * std::clamp(glm::dot(point - capsule.a, axis) / lengthSquared, 0.f, 1.f);
}

Vec3 Closest(const CapsuleShape& capsule, const Vec3& point) {
  const Vec3 core = ClosestOnAxis(capsule, point);
  const float distance = glm::distance(point, core);
  return distance <= capsule.radius ? point : core + (point - core) * (capsule.radius / distance);
}

Vec3 Closest(const BoxShape& box, const Vec3& point) {
  const Vec3 local = glm::conjugate(box.rotation) * (point - box.center);
  const Vec3 inside = glm::clamp(local, -box.halfSize, box.halfSize);
  // A point inside is returned untouched, so that its distance is exactly 0 and not a rounding
  // error from turning it there and back.
  return inside == local ? point : box.center + box.rotation * inside;
}

/// The first t >= 0 at which offset + t * step has the length `radius`, coming from outside.
std::optional<float> EnterRadius(const Vec3& offset, const Vec3& step, float radius) {
  const float speedSquared = glm::dot(step, step);
  if (speedSquared < kTiny) return std::nullopt;
  // The moment of closest approach; the entry lies before it by half the chord. From offset -3
  // with step 1 and radius 1, passing through the middle, it is 3 and the entry 3 - 1 = 2. A
  // negative entry lies behind the start.
  const float nearest = -glm::dot(offset, step) / speedSquared;
  const Vec3 miss = offset + step * nearest;
  const float slack = radius * radius - glm::dot(miss, miss);
  if (slack < 0.f) return std::nullopt;
  const float entry = nearest - std::sqrt(slack / speedSquared);
  return entry >= 0.f ? std::optional(entry) : std::nullopt;
}

std::optional<ShapeHit> CastAt(const CapsuleShape& capsule, const Segment& segment, float radius) {
  const float reach = capsule.radius + radius;
  if (glm::distance(segment.origin, ClosestOnAxis(capsule, segment.origin)) <= reach) {
    return std::nullopt;
  }
  std::optional<float> first;
  const auto consider = [&](std::optional<float> t) {
    if (t && *t <= first.value_or(segment.length)) first = t;
  };
  // The grown capsule is a ball at each end and a tube between them, and the earliest entry into
  // one of the three is the hit.
  consider(EnterRadius(segment.origin - capsule.a, segment.direction, reach));
  if (const float length = glm::distance(capsule.a, capsule.b); length > kTiny) {
    consider(EnterRadius(segment.origin - capsule.b, segment.direction, reach));
    const Vec3 axis = (capsule.b - capsule.a) / length;
    // Without its part along the axis the tube becomes a circle. That circle belongs to an endless
    // tube, so the entry counts only between the two ends.
    const auto across = [&](const Vec3& v) { return v - axis * glm::dot(v, axis); };
    const auto side = EnterRadius(across(segment.origin - capsule.a), across(segment.direction), reach);
    const float along = side ? glm::dot(segment.At(*side) - capsule.a, axis) : -1.f;
    if (along >= 0.f && along <= length) consider(side);
  }
  if (!first) return std::nullopt;
  const Vec3 core = ClosestOnAxis(capsule, segment.At(*first));
  const Vec3 normal = Normalize(segment.At(*first) - core);
  return ShapeHit{*first, core + normal * capsule.radius, normal};
}

std::optional<ShapeHit> RayAtBox(const BoxShape& box, const Segment& segment) {
  const Quat toLocal = glm::conjugate(box.rotation);
  const Vec3 origin = toLocal * (segment.origin - box.center);
  const Vec3 direction = toLocal * segment.direction;
  // The ray is in the box while it is between all three pairs of faces: from the latest entry to
  // the earliest exit. With half size 1, starting at x = -3 and heading along +x, it enters at 2
  // and leaves at 4. Starting `exit` at the segment's length drops boxes that are too far away.
  float entry = -1.f;
  float exit = segment.length;
  Vec3 normal(0.f);
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them: it is outside for good, or this axis sets
    // no limit.
    if (std::abs(direction[axis]) < kTiny) {
      if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    const float side = direction[axis] > 0.f ? -1.f : 1.f;
    const float near = (side * box.halfSize[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (-side * box.halfSize[axis] - origin[axis]) / direction[axis]);
    if (near > entry) {
      entry = near;
      normal = Vec3(0.f);
      normal[axis] = side;
    }
  }
  if (entry <= 0.f || entry > exit) return std::nullopt;
  return ShapeHit{entry, segment.At(entry), box.rotation * normal};
}

/// A sphere can always advance to the plane that touches the box at its nearest point.
std::optional<ShapeHit> CastAt(const BoxShape& box, const Segment& segment, float radius) {
  if (radius <= 0.f) return RayAtBox(box, segment);
  constexpr int kMaxSteps = 32;
  constexpr float kContact = 1e-4f;
  float travelled = 0.f;
  for (int step = 0; step < kMaxSteps && travelled <= segment.length; ++step) {
    const Vec3 center = segment.At(travelled);
    const Vec3 touch = Closest(box, center);
    const Vec3 normal = Normalize(center - touch);
    const float gap = glm::distance(center, touch) - radius;
    if (gap <= kContact) {
      return step == 0 ? std::nullopt : std::optional(ShapeHit{travelled, touch, normal});
    }
    const float closing = -glm::dot(normal, segment.direction);
    // The box lies wholly behind the touching plane, so a sphere that does not approach that plane
    // can never reach it.
    if (closing < kTiny) break;
    // A gap of 1 closed at half speed, 60 degrees off the normal, allows an advance of 1 / 0.5 =
    // 2.
    travelled += gap / closing;
  }
  return std::nullopt;
}

}  // namespace

Vec3 ClosestPoint(const Shape& shape, const Vec3& point) {
  return std::visit([&](const auto& solid) { return Closest(solid, point); }, shape);
}

std::optional<ShapeHit> Cast(const Shape& shape, const Segment& segment, float radius) {
  return std::visit([&](const auto& solid) { return CastAt(solid, segment, radius); }, shape);
}

}  // namespace kestrow

#pragma once

#include <optional>
#include <variant>

#include "base/math.h"

namespace kestrow {

/// A stretch of a line; `direction` has unit length.
struct Segment {
  Vec3 origin;
  Vec3 direction;
  float length;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Where a cast first touches a shape.
struct ShapeHit {
  float distance;
  Vec3 point;
  Vec3 normal;
};

struct BoxShape {
  Vec3 center;
  Quat rotation;
  Vec3 halfSize;
};

/// Every point within `radius` of the stretch from `a` to `b`: a sphere when the two are equal.
struct CapsuleShape {
  Vec3 a;
  Vec3 b;
  float radius;
};

/// A convex solid in world space.
using Shape = std::variant<BoxShape, CapsuleShape>;

/// The point of the solid nearest to `point`; `point` itself when it lies inside.
Vec3 ClosestPoint(const Shape& shape, const Vec3& point);

/// Moves a sphere (a ray for radius 0) along the segment. A cast that starts touching the solid
/// never hits it.
std::optional<ShapeHit> Cast(const Shape& shape, const Segment& segment, float radius);

}  // namespace kestrow

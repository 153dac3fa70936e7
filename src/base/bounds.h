#pragma once

#include "base/math.h"

namespace kestrow {

/// An upright rectangle, by its lowest and highest corner.
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes, by its lowest and highest corner.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) * 0.5f; }

  /// The box around this one after a transformation.
  Bounds Transformed(const Mat4& matrix) const {
    const Vec3 center(matrix * Vec4(Center(), 1.0f));
    const Vec3 reach = Mat3(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2])) * (Size() * 0.5f);
    return {center - reach, center + reach};
  }
};

}  // namespace kestrow

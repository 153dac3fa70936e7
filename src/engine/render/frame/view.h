#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "base/bounds.h"

namespace kestrow {

/// An eye in the world and the volume that it sees.
struct CameraView {
  CameraView() = default;
  CameraView(const Vec3& position, const Quat& rotation, const Mat4& projection);

  /// False only when the box lies wholly outside the volume.
  bool Sees(const Bounds& box) const;

  /// Whether all the points lie beyond one side of the volume, by more than rounding could move them, so that nothing
  /// drawn between them can show.
  template <size_t N>
  bool MissesAll(const std::array<Vec3, N>& points) const {
    std::array<Vec4, N> clip;
    for (size_t i = 0; i < N; ++i) clip[i] = worldToClip * Vec4(points[i], 1.0f);
    constexpr float kRounding = 1e-5f;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0f, 1.0f}) {
        const bool beyond = std::ranges::all_of(clip, [&](const Vec4& point) {
          return side * point[axis] - point.w > kRounding * (std::abs(point[axis]) + std::abs(point.w));
        });
        if (beyond) return true;
      }
    }
    return false;
  }

  /// How far ahead of the eye a point lies.
  float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }

  Vec3 position{0.0f};
  Vec3 right{1.0f, 0.0f, 0.0f};
  Vec3 up{0.0f, 1.0f, 0.0f};
  Vec3 forward{0.0f, 0.0f, 1.0f};
  /// Where its rays meet, as a homogeneous point: for a parallel projection, a direction.
  Vec4 focus{0.0f, 0.0f, 0.0f, 1.0f};
  Mat4 worldToClip{1.0f};
  std::array<Vec4, 6> planes{};
};

}  // namespace kestrow

#pragma once

#include <array>

#include "base/bounds.h"

namespace kestrow {

/// An eye in the world and the volume that it sees.
struct CameraView {
  CameraView() = default;
  CameraView(const Vec3& position, const Quat& rotation, const Mat4& projection);

  /// False only when the box lies wholly outside the volume.
  bool Sees(const Bounds& box) const;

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

/*
 * Derives a camera's axes, clip matrix and six planes once, so that Sees need only compare a box
 * with the planes.
 */
#include "engine/render/frame/view.h"

#include <algorithm>

namespace kestrow {

CameraView::CameraView(const Vec3& position, const Quat& rotation, const Mat4& projection)
    : position(position),
      right(rotation * Vec3(1.0f, 0.0f, 0.0f)),
      up(rotation * Vec3(0.0f, 1.0f, 0.0f)),
      forward(rotation * Vec3(0.0f, 0.0f, 1.0f)),
      focus(projection[2][3] == 0.0f ? Vec4(-forward, 0.0f) : Vec4(position, 1.0f)),
      worldToClip(projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)) {
  // GLM indexes by column, hence the transpose. A point is inside when -w <= x <= w, so row 3 plus
  // or minus row 0 gives two inward-facing planes.
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool CameraView::Sees(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() * 0.5f;
  return std::ranges::none_of(planes, [&](const Vec4& plane) {
    // Tests the corner farthest along the plane's normal.
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0.0f;
  });
}

}  // namespace kestrow

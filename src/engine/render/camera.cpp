/*
 * Keeps one shared list of the enabled cameras and converts points between world, viewport and
 * screen. Cameras join the list in OnEnable and leave it in OnDisable, and the lookups read only
 * that list, so a disabled camera is not found or ordered for drawing. The projection, the
 * viewport conversions and the rays all take the view's size from HalfExtent, which keeps them in
 * agreement about what appears where.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/scene/device/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

struct EnabledCameras {
  std::vector<Ref<Camera>> list;
};

std::vector<Ref<Camera>>& Cameras() { return Service<EnabledCameras>().list; }

/// Half the width and height of what the camera sees at a distance.
Vec2 HalfExtent(const Camera& camera, float distance) {
  // An orthographic view has the same size at each distance. A perspective one grows with it: 60
  // degrees at distance 10 gives tan(30°) * 10, about 5.77.
  const float height =
      camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const Vec2 pixels = camera.PixelSize();
  return {height * pixels.x / pixels.y, height};
}

}  // namespace

KESTROW_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Cameras()) {
    if (camera->GetNode()->Tag() == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::InDrawingOrder() {
  std::vector<Ref<Camera>> bases = Cameras();
  std::erase_if(bases, [](const Ref<Camera>& camera) { return camera->renderType != CameraRenderType::Base; });
  // False sorts before true, so cameras with a target come first. The stable sort leaves cameras
  // of equal order in the order they were enabled.
  std::ranges::stable_sort(bases, {},
                           [](const Ref<Camera>& camera) { return std::pair(!camera->target, camera->order); });

  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& base : bases) {
    cameras.push_back(base);
    // A stack may list cameras that are disabled or no longer overlays; those are skipped here.
    std::ranges::copy_if(base->stack, std::back_inserter(cameras), [](const Ref<Camera>& overlay) {
      return std::ranges::count(Cameras(), overlay) > 0 && overlay->renderType == CameraRenderType::Overlay;
    });
  }
  return cameras;
}

void Camera::Describe(Fields& f) {
  f("fieldOfView", fieldOfView);
  f("nearClip", nearClip);
  f("farClip", farClip);
  f("orthographic", orthographic);
  f("orthographicSize", orthographicSize);
  f("layers", layers);
  f("order", order);
  f("clear", clear);
  f("background", background);
  f("renderType", renderType);
  f("stack", stack);
}

void Camera::OnEnable() { Cameras().emplace_back(this); }

void Camera::OnDisable() { std::erase(Cameras(), Ref<Camera>(this)); }

Vec2 Camera::PixelSize() const {
  return glm::max(target ? Vec2(target->Width(), target->Height()) : Vec2(Screen::Width(), Screen::Height()), 1.0f);
}

Mat4 Camera::Projection() const {
  // The frustum's side bounds are measured on the near plane, hence the extent at nearClip.
  const Vec2 half = HalfExtent(*this, nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

CameraView Camera::GetView() const { return {GetNode()->Position(), GetNode()->Rotation(), Projection()}; }

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
  const Vec3 local = glm::conjugate(GetNode()->Rotation()) * (point - GetNode()->Position());
  // Behind a perspective camera local.z is negative and so is this extent, which mirrors x and y.
  // ViewportToWorldPoint uses the same signed extent, so the two still undo each other.
  const Vec2 half = HalfExtent(*this, local.z);
  // A point level with a perspective camera has no extent to divide by.
  if (half.y == 0.0f) return Vec3(0.0f);
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
  return WorldToViewportPoint(point) * Vec3(PixelSize(), 1.0f);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(*this, point.z), point.z);
  return GetNode()->Position() + GetNode()->Rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
  return ViewportToWorldPoint(point / Vec3(PixelSize(), 1.0f));
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
  // Orthographic rays all run parallel to the node's +z. For perspective, the extent at distance 1
  // makes (slope, 1) the line from the eye through the point; the centre (0.5, 0.5) gives slope 0,
  // straight ahead.
  const Vec2 slope = orthographic ? Vec2(0.0f) : (point * 2.0f - 1.0f) * HalfExtent(*this, 1.0f);
  return {ViewportToWorldPoint(Vec3(point, nearClip)), GetNode()->Rotation() * glm::normalize(Vec3(slope, 1.0f))};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const { return ViewportPointToRay(point / PixelSize()); }

}  // namespace kestrow

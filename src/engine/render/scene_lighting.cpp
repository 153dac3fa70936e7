#include "engine/render/scene_lighting.h"

#include "engine/render/frame/draw_list.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// How far towards the sun a thing may stand outside the shadow box and still darken it.
constexpr float kCasterReach = 40.0f;

}  // namespace

KESTROW_COMPONENT(SceneLighting);

CameraView Lighting::SunView() const {
  // With the box's long side upright in the sun's view, little of the map is wasted.
  const Vec3 shine = -glm::normalize(sunDirection);
  const Vec3 longSide = std::abs(shine.z) < 0.99f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
  const Quat rotation = glm::quatLookAtLH(shine, longSide);
  const Mat3 axes = glm::mat3_cast(rotation);
  Vec3 half;
  for (int axis = 0; axis < 3; ++axis) half[axis] = glm::dot(glm::abs(axes[axis]), shadowSize * 0.5f);
  return {shadowCenter, rotation, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -half.z - kCasterReach, half.z)};
}

void SceneLighting::Describe(Fields& f) {
  f("sunDirection", lighting.sunDirection);
  f("sunColor", lighting.sunColor);
  f("ambientGround", lighting.ambientGround);
  f("ambientSky", lighting.ambientSky);
  f("skyTop", lighting.skyTop);
  f("skyMiddle", lighting.skyMiddle);
  f("horizon", lighting.horizon);
  f("fogStart", lighting.fogStart);
  f("fogEnd", lighting.fogEnd);
  f("shadows", lighting.shadows);
  f("shadowCenter", lighting.shadowCenter);
  f("shadowSize", lighting.shadowSize);
}

void SceneLighting::Draw(DrawList& list) { list.lighting = &lighting; }

}  // namespace kestrow

#include "engine/render/scene_lighting.h"

#include <utility>

#include "engine/render/frame/draw_list.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// How far towards the sun a thing may stand outside the shadow box and still darken it.
constexpr float kCasterReach = 40.0f;

/// The sun's turn, with the box's long side upright in its view so that little of the map is wasted, and the half
/// sizes of the box in that view.
std::pair<Quat, Vec3> SunFrame(const Lighting& lighting) {
  const Vec3 shine = -glm::normalize(lighting.sunDirection);
  const Vec3 longSide = std::abs(shine.z) < 0.99f ? Vec3(0.0f, 0.0f, 1.0f) : Vec3(0.0f, 1.0f, 0.0f);
  const Quat rotation = glm::quatLookAtLH(shine, longSide);
  const Mat3 axes = glm::mat3_cast(rotation);
  Vec3 half;
  for (int axis = 0; axis < 3; ++axis) half[axis] = glm::dot(glm::abs(axes[axis]), lighting.shadowSize * 0.5f);
  return {rotation, half};
}

}  // namespace

KESTROW_COMPONENT(SceneLighting);

CameraView Lighting::SunView() const {
  const auto [rotation, half] = SunFrame(*this);
  return {shadowCenter, rotation, glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -half.z - kCasterReach, half.z)};
}

float Lighting::ShadowTexelsPerMetre() const {
  const Vec3 half = SunFrame(*this).second;
  const Vec2 perMetre = Vec2(kShadowTexels) / glm::max(Vec2(half) * 2.0f, Vec2(1e-6f));
  return std::max(perMetre.x, perMetre.y);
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

#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace kestrow {

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0.f};
  Vec3 normal{0.f};
  float distance = 0.f;
};

/// Questions about the enabled colliders, where their nodes are right now. Triggers count. A direction need not have
/// unit length, and a zero one hits nothing. A cast ignores a collider that it starts in.
class Physics {
 public:
  static constexpr float kGravity = 9.81f;

  static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance, LayerMask layers);
  /// One hit for each collider on the way, the nearest first.
  static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float distance,
                                            LayerMask layers);
  static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                              LayerMask layers);
  /// The colliders that touch the sphere, the nearest first.
  static std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                                  LayerMask layers = LayerMask::All());

  /// The layers whose colliders bodies bump into; at first only the default layer.
  static void SetObstacleLayers(LayerMask layers);
};

}  // namespace kestrow

/*
 * Answers casts and overlaps by letting the registry pick the colliders near the path and asking
 * each of them for an exact result. The registry's order means nothing here: a nearest-hit cast
 * shortens the path with its finds, and the collecting queries sort at the end. Equal distances
 * are settled by serial.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/collider_registry.h"
#include "engine/physics/dynamics_world.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct Found {
  ShapeHit hit;
  ColliderRegistry::Entry entry;

  bool operator<(const Found& other) const {
    return std::tie(hit.distance, entry.serial) < std::tie(other.hit.distance, other.entry.serial);
  }
  RaycastHit ToHit() const { return {entry.collider, hit.point, hit.normal, hit.distance}; }
};

/// Hands `take` every hit along the cast; it answers how far the cast still has to reach.
template <class Take>
void CastAll(const Vec3& origin, float radius, const Vec3& direction, float distance, LayerMask layers, Take take) {
  Segment segment{origin, Normalize(direction), distance};
  // Written as a negation so that a distance that is not a number is turned away too.
  if (segment.direction == Vec3(0.f) || !(distance > 0.f)) return;
  Service<ColliderRegistry>().ForEachNear(segment, radius, layers, [&](const ColliderRegistry::Entry& entry) {
    // The registry reads this same segment by reference, so a shorter length also spares it the
    // colliders farther off.
    if (const auto hit = entry.collider->Cast(segment, radius)) segment.length = take(Found{*hit, entry});
  });
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float distance,
                                           LayerMask layers) {
  return SphereCast(origin, 0.f, direction, distance, layers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                                              LayerMask layers) {
  std::optional<Found> first;
  CastAll(origin, radius, direction, distance, layers, [&](const Found& found) {
    // At an equal distance the lower serial wins, whichever was visited first.
    if (!first || found < *first) first = found;
    return first->hit.distance;
  });
  return first ? std::optional(first->ToHit()) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float distance,
                                            LayerMask layers) {
  std::vector<Found> all;
  CastAll(origin, 0.f, direction, distance, layers, [&](const Found& found) {
    all.push_back(found);
    // Answering the full distance keeps the cast from being cut short at the first find.
    return distance;
  });
  std::sort(all.begin(), all.end());
  std::vector<RaycastHit> hits;
  for (const Found& found : all) hits.push_back(found.ToHit());
  return hits;
}

std::vector<Ref<Collider>> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask layers) {
  std::vector<Found> all;
  // With no direction and no length, the registry's nearness test becomes one around a single
  // point.
  const Segment point{center, Vec3(0.f), 0.f};
  Service<ColliderRegistry>().ForEachNear(point, radius, layers, [&](const ColliderRegistry::Entry& entry) {
    if (!entry.collider->Overlaps(center, radius)) return;
    // Only the order depends on this. A mesh collider is measured by its box, and a centre inside
    // the shape gives 0, leaving the serial to decide.
    const Vec3 nearest = ClosestPoint(entry.collider->WorldShape(), center);
    all.push_back({{glm::distance(nearest, center), nearest, Vec3(0.f)}, entry});
  });
  std::sort(all.begin(), all.end());
  std::vector<Ref<Collider>> colliders;
  for (const Found& found : all) colliders.emplace_back(found.entry.collider);
  return colliders;
}

void Physics::SetObstacleLayers(LayerMask layers) { Service<DynamicsWorld>().obstacleLayers = layers; }

}  // namespace kestrow

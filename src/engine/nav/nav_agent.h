#pragma once

#include <vector>

#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace kestrow {

/// Walks its node over the navigation mesh, a little in every frame while it is enabled, and sidesteps other agents.
/// The node may also be moved by hand: the agent goes on from wherever it finds it. No call fails off the mesh.
class NavAgent : public Component {
 public:
  void Describe(Fields& f) override;

  bool IsOnNavMesh() const;
  /// How far a walk to `destination` would get; changes nothing.
  NavPathStatus CalculatePath(const Vec3& destination) const;
  /// Plans a walk, which replaces the current one. False, and no walk, when there is no path.
  bool SetDestination(const Vec3& destination);
  /// Drops the walk; the agent coasts to a stop.
  void ResetPath() { mCorners.clear(); }
  bool HasPath() const { return !mCorners.empty(); }

  /// A stopped agent coasts to a stop and keeps its walk for later.
  void SetStopped(bool stopped) { mIsStopped = stopped; }

  /// Puts the node on the mesh near `position`, at rest and with no walk. With no mesh near, it is put at `position`
  /// itself and the answer is false.
  bool Warp(const Vec3& position);
  Vec3 Velocity() const { return mVelocity; }

  float speed = 3.5f;
  float acceleration = 20.f;
  float angularSpeed = 540.f;  ///< Degrees a second.
  float radius = 0.35f;
  /// Whether the node turns to face the way it moves.
  bool updateRotation = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;

  bool IsUnderWay() const { return (HasPath() && !mIsStopped) || mVelocity != Vec3(0.f); }
  void Move(const NavMesh& mesh, const Vec3& crowding, float deltaTime);
  Vec3 WantedVelocity(const Vec3& position, const Vec3& crowding, float deltaTime);

  /// The corners still ahead, the next one last.
  std::vector<Vec3> mCorners;
  Vec3 mVelocity{0.f};
  bool mIsStopped = false;
};

}  // namespace kestrow

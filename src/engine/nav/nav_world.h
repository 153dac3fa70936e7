#pragma once

#include <future>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/component.h"

namespace kestrow {

class NavAgent;

/// Marks the colliders on its node and below it as floor or obstacle for the navigation mesh.
class NavMeshSource : public Component {
 public:
  ~NavMeshSource() override;
  void Describe(Fields& f) override;
  void OnCreate() override;
  void AppendTriangles(std::vector<Vec3>& corners) const;

  /// The sources in the world's roots under active nodes, in the order of a walk down the tree.
  static std::vector<NavMeshSource*> InTree();

  /// The width and depth of a flat floor around the node that exists for navigation alone.
  Vec2 floor{0.f};

 private:
  /// Whether it is in the list of created sources, which templates never are.
  bool mIsListed = false;
};

/// Holds the navigation mesh and moves the agents over it, after every frame's hooks.
class NavWorld : public Tracked {
 public:
  NavWorld();

  /// Builds the mesh from the active sources inside a box. Nothing is built when they are as they were.
  void Build(const Vec3& center, const Vec3& size);
  /// The same on another thread. The new mesh takes over a fixed number of frames later, so a run can be repeated.
  void BuildAsync(const Vec3& center, const Vec3& size);
  bool IsBuilding() const { return mPending.valid(); }
  void Clear();

  /// Null when none has been built.
  const NavMesh* Mesh() const { return mMesh.get(); }

 private:
  friend class NavAgent;

  bool CollectSources(const Vec3& center, const Vec3& size);
  void Step();
  Vec3 CrowdingAround(const NavAgent& agent, const Vec3& position) const;

  NavGeometry mGeometry;
  std::unique_ptr<NavMesh> mMesh;
  std::future<std::unique_ptr<NavMesh>> mPending;
  int mFramesUntilPending = 0;
  std::vector<NavAgent*> mAgents;
  std::vector<Vec3> mPositions;
  /// The agents' radii, read with their positions: every agent weighs every other, and so reads them for each.
  std::vector<float> mRadii;
};

}  // namespace kestrow

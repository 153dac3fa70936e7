#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace kestrow {

enum class NavPathStatus { Complete, Partial, Invalid };

/// The corners to walk through, the start left out. A partial path ends as near to its goal as
/// the mesh allows.
struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vec3> corners;
};

/// What a mesh is built from: world triangles, and the box outside which they are ignored.
struct NavGeometry {
  std::vector<Vec3> triangles;  ///< Three corners each, clockwise seen from outside.
  Vec3 center{0.f};
  Vec3 size{0.f};

  bool operator==(const NavGeometry&) const = default;
};

/// The surface that a figure of a soldier's size can walk on. It never changes once built, and
/// the same geometry gives the same mesh.
class NavMesh {
 public:
  /// Touches nothing but its argument, so it may run on any thread. Geometry with no floor gives a
  /// mesh on which every query fails.
  explicit NavMesh(const NavGeometry& geometry);
  ~NavMesh();

  /// The nearest walkable point, when there is one within a couple of metres.
  std::optional<Vec3> Sample(const Vec3& position) const;
  NavPath FindPath(const Vec3& from, const Vec3& to) const;
  /// Where a short straight step ends when it slides along the mesh's edges.
  Vec3 Slide(const Vec3& from, const Vec3& to) const;

 private:
  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };
  struct Place {
    unsigned polygon;
    Vec3 point;
  };
  std::optional<Place> Locate(const Vec3& position) const;
  bool IsClear(const Vec3& from, const Vec3& to) const;

  std::unique_ptr<dtNavMesh, Free> mMesh;
  std::unique_ptr<dtNavMeshQuery, Free> mQuery;
};

}  // namespace kestrow

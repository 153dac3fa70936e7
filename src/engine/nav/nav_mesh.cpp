/*
 * Builds a navigation mesh from triangles with Recast and answers questions about it with Detour.
 * The constructor runs BuildPolygons, packs the result into Detour's format and opens a query on
 * it. Sample, FindPath, IsClear and Slide all begin with Locate, which finds the polygon near a
 * point. If building fails, mQuery stays null, Locate finds nothing, and the others answer with no
 * place, no path or no movement.
 */
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace kestrow {
namespace {

// Edge of a voxel on the ground. The constants ending in Cells count voxels, so changing this or
// kCellHeight changes the real sizes they stand for.
constexpr float kCell = 0.2f;
constexpr float kCellHeight = 0.1f;
// 18 cells of 0.1 give a walker 1.8 high; below, 3 cells give a climb of 0.3, and 2 cells of 0.2 a
// radius of 0.4.
constexpr int kWalkerHeightCells = 18;
constexpr int kWalkerClimbCells = 3;
constexpr int kWalkerRadiusCells = 2;
constexpr float kMaxSlope = 45.f;
// Counted in ground cells of 0.04 square units, so separate patches under 2.56 square units are
// dropped.
constexpr int kMinIslandCells = 64;
constexpr int kMergeCells = 100;
constexpr float kMaxEdgeError = 1.1f;
constexpr int kMaxEdgeCells = 20;
constexpr int kMaxPathPolygons = 256;
constexpr int kMaxSearchNodes = 2048;
// How far a point may be from the mesh along each axis, either way, and still be matched to it.
constexpr Vec3 kSampleReach{2.f, 1.5f, 2.f};

using PolyMesh = std::unique_ptr<rcPolyMesh, decltype(&rcFreePolyMesh)>;

// Ties a Recast object to its own release function, so that the early returns in BuildPolygons
// free it.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  return {object, release};
}

/// Turns the triangles into voxels, and those into the convex polygons of the walkable surface.
PolyMesh BuildPolygons(const NavGeometry& geometry) {
  PolyMesh none(nullptr, rcFreePolyMesh);
  if (geometry.triangles.empty()) return none;

  // Heights round up to a voxel; half a voxel down keeps a floor at a round height exact.
  std::vector<Vec3> corners = geometry.triangles;
  Vec3 low = corners.front();
  Vec3 high = low;
  for (Vec3& corner : corners) {
    corner.y -= kCellHeight / 2.f;
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  // The grid covers the overlap of the triangles and the requested box. Its lower corner is
  // rounded down to whole units. Where the two don't overlap, the size check below ends the build.
  low = glm::max(glm::floor(low), glm::floor(geometry.center - geometry.size / 2.f));
  high = glm::min(high + Vec3(0.f, 2.f, 0.f), geometry.center + geometry.size / 2.f);
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
  if (width <= 0 || depth <= 0 || high.y <= low.y) return none;

  const int cornerCount = static_cast<int>(corners.size());
  const int triangleCount = cornerCount / 3;
  std::vector<int> indices(corners.size());
  // The corners come as plain triples with none shared, so corner i simply has index i.
  std::iota(indices.begin(), indices.end(), 0);
  std::vector<unsigned char> areas(corners.size() / 3, RC_NULL_AREA);

  rcContext context(false);
  const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
  const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
  PolyMesh polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Triangles start out as RC_NULL_AREA, and this marks those no steeper than kMaxSlope as
  // walkable.
  rcMarkWalkableTriangles(&context, kMaxSlope, &corners[0].x, cornerCount, indices.data(), triangleCount, areas.data());
  if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, kCell, kCellHeight) ||
      !rcRasterizeTriangles(&context, &corners[0].x, areas.data(), triangleCount, *solid, kWalkerClimbCells)) {
    return none;
  }
  // Removes floor with less than 18 cells of free height above it.
  rcFilterWalkableLowHeightSpans(&context, kWalkerHeightCells, *solid);
  // Each stage needs the result of the one before, and the chain stops at the first failure.
  // Eroding takes the walker's radius off the edges, so that later searches can treat a walker as
  // a point.
  const bool built = rcBuildCompactHeightfield(&context, kWalkerHeightCells, kWalkerClimbCells, *solid, *open) &&
                     rcErodeWalkableArea(&context, kWalkerRadiusCells, *open) &&
                     rcBuildDistanceField(&context, *open) &&
                     rcBuildRegions(&context, *open, 0, kMinIslandCells, kMergeCells) &&
                     rcBuildContours(&context, *open, kMaxEdgeError, kMaxEdgeCells, *contours) &&
                     rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
  return built && polygons->npolys > 0 ? std::move(polygons) : std::move(none);
}

const dtQueryFilter& EveryPolygon() {
  // A default filter accepts polygons that have at least one flag set and excludes none.
  static const dtQueryFilter filter;
  return filter;
}

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(const NavGeometry& geometry) {
  const PolyMesh polygons = BuildPolygons(geometry);
  if (!polygons) return;
  // Without a flag, the filter in EveryPolygon would pass over the polygons and no search would
  // find anything.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.walkableHeight = kWalkerHeightCells * kCellHeight;
  params.walkableRadius = kWalkerRadiusCells * kCell;
  params.walkableClimb = kWalkerClimbCells * kCellHeight;
  params.cs = kCell;
  params.ch = kCellHeight;
  params.buildBvTree = true;
  std::copy_n(polygons->bmin, 3, params.bmin);
  std::copy_n(polygons->bmax, 3, params.bmax);

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return;
  mMesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds; after a failure it must be
  // freed here.
  if (dtStatusFailed(mMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return;
  }
  mQuery.reset(dtAllocNavMeshQuery());
  if (dtStatusFailed(mQuery->init(mMesh.get(), kMaxSearchNodes))) mQuery.reset();
}

NavMesh::~NavMesh() = default;

std::optional<NavMesh::Place> NavMesh::Locate(const Vec3& position) const {
  if (!mQuery) return std::nullopt;
  // Polygon 0 is Detour's null reference and remains when the search finds nothing.
  Place place{0, position};
  mQuery->findNearestPoly(&position.x, &kSampleReach.x, &EveryPolygon(), &place.polygon, &place.point.x);
  // The search goes by the polygons' boxes, which may reach much farther than they do.
  const bool near = glm::all(glm::lessThanEqual(glm::abs(place.point - position), kSampleReach));
  return place.polygon != 0 && near ? std::optional(place) : std::nullopt;
}

std::optional<Vec3> NavMesh::Sample(const Vec3& position) const {
  const auto place = Locate(position);
  return place ? std::optional(place->point) : std::nullopt;
}

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
  const auto start = Locate(from);
  const auto goal = Locate(to);
  if (!start || !goal) return {};

  std::array<dtPolyRef, kMaxPathPolygons> corridor;
  int length = 0;
  mQuery->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &EveryPolygon(), corridor.data(),
                   &length, kMaxPathPolygons);
  if (length == 0) return {};
  // When the goal can't be reached, Detour's corridor ends at the polygon it found nearest to it.
  // The path then leads to the point of that polygon closest to the goal and counts as Partial.
  const dtPolyRef last = corridor[static_cast<size_t>(length - 1)];
  Vec3 end = goal->point;
  if (last != goal->polygon) mQuery->closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);

  std::array<Vec3, kMaxPathPolygons> corners;
  int count = 0;
  mQuery->findStraightPath(&start->point.x, &end.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                           kMaxPathPolygons);
  if (count == 0) return {};

  // The search weighs polygons by the middles of their edges, and so may take the long way round an obstacle.
  NavPath path{last == goal->polygon ? NavPathStatus::Complete : NavPathStatus::Partial, {}};
  // From the current corner this tries the farthest one first and works back to a neighbour, which
  // is taken untested. With corners 0 to 3 and a clear line from 0 to 2 but not to 3, the path
  // becomes 2, 3. The start is left out, and a lone corner is still added, so the path is not
  // empty.
  for (size_t at = 0; path.corners.empty() || at + 1 < static_cast<size_t>(count);) {
    size_t next = static_cast<size_t>(count - 1);
    while (next > at + 1 && !IsClear(corners[at], corners[next])) --next;
    path.corners.push_back(corners[at = next]);
  }
  return path;
}

bool NavMesh::IsClear(const Vec3& from, const Vec3& to) const {
  // A corner lies on the mesh's very edge; the ends are left out so that it does not count as being in the way.
  constexpr float kEndGap = 0.05f;
  const auto start = Locate(MoveTowards(from, to, kEndGap));
  const Vec3 end = MoveTowards(to, from, kEndGap);
  dtRaycastHit hit{};
  // Detour reports a huge t when the ray meets no wall, and a fraction of the way up to 1 when it
  // does.
  return start && dtStatusSucceed(mQuery->raycast(start->polygon, &start->point.x, &end.x, &EveryPolygon(), 0, &hit)) &&
         hit.t > 1.f;
}

Vec3 NavMesh::Slide(const Vec3& from, const Vec3& to) const {
  const auto start = Locate(from);
  if (!start) return from;
  std::array<dtPolyRef, 16> visited;
  int count = 0;
  // Movement starts from the nearest point on the mesh, which may differ from the position passed
  // in.
  Vec3 end = start->point;
  // Walks towards the target and glides along walls instead of stopping at them. The resulting
  // height doesn't follow the surface, so it is looked up below in the last polygon visited;
  // failing that, the starting height is kept.
  mQuery->moveAlongSurface(start->polygon, &start->point.x, &to.x, &EveryPolygon(), &end.x, visited.data(), &count,
                           static_cast<int>(visited.size()));
  end.y = start->point.y;
  if (float height = 0.f;
      count > 0 && dtStatusSucceed(mQuery->getPolyHeight(visited[static_cast<size_t>(count - 1)], &end.x, &height))) {
    end.y = height;
  }
  return end;
}

}  // namespace kestrow

#include "engine/render/gl/mesh_batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <unordered_map>

namespace kestrow {
namespace {

/// An enemy's gun (about 1,350 vertices) counts as small.
constexpr size_t kMostSmallVertices = 1500;
/// Posing a vertex costs less than a call of its own, once the shading that a call saves is only depth.
constexpr size_t kMostGatheredPositions = 4000;
/// A stream of this size is drawn while it is still in the cache: 6,000 vertices of the whole layout, or 20,000 bare
/// positions, which keeps a crowd's shadows to a few calls.
constexpr size_t kBytesPerCall = 6000 * sizeof(MeshVertex);
constexpr uint32_t kNoPlace = ~0u;

bool IsGatheredUpTo(const DrawList::MeshItem& item, size_t mostVertices) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const bool isWhole = item.chunk->indexCount == part.indices.size();
  return item.pose.size() > 1 || (isWhole && part.vertices.size() <= mostVertices);
}

/// The vector holds at least `count`; it grows by half again at least, so that it seldom has to.
template <class T>
T* RoomFor(std::vector<T>& vector, size_t count) {
  if (vector.size() < count) vector.resize(std::max(count, vector.size() + vector.size() / 2));
  return vector.data();
}

/// From the joint's space into the world; `w` is one for a point and zero for a direction.
/// Kept inline: it runs for every vertex of every item, and a call costs as much as the work.
[[gnu::always_inline]] inline Vec3 Turned(const Mat4& pose, const Vec3& v, float w) {
  return Vec3(pose[0] * v.x + pose[1] * v.y + pose[2] * v.z + pose[3] * w);
}

const Mat4& JointPose(const DrawList::MeshItem& item, const MeshVertex& vertex) {
  return item.pose[std::min<size_t>(vertex.joint, item.pose.size() - 1)];
}

/// The vertices that lie on the same spot and follow the same joint are posed to the same point.
struct Spot {
  std::array<uint32_t, 3> position;
  uint32_t joint;
  bool operator==(const Spot&) const = default;
};

struct SpotHash {
  size_t operator()(const Spot& spot) const {
    size_t hash = spot.joint;
    for (const uint32_t bits : spot.position) hash = hash * 0x9E3779B97F4A7C15ull + bits;
    return hash ^ (hash >> 29);
  }
};

std::vector<uint32_t> FindSpots(std::span<const MeshVertex> vertices) {
  std::vector<uint32_t> spots(vertices.size());
  std::unordered_map<Spot, uint32_t, SpotHash> firsts;
  firsts.reserve(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& position = vertices[i].position;
    // The bits, not the values: the two zeroes stay apart, as their posed points may.
    const Spot spot{
        {std::bit_cast<uint32_t>(position.x), std::bit_cast<uint32_t>(position.y), std::bit_cast<uint32_t>(position.z)},
        vertices[i].joint};
    spots[i] = firsts.try_emplace(spot, static_cast<uint32_t>(i)).first->second;
  }
  return spots;
}

/// Whether the box lies wholly within every plane of the view.
bool IsWithin(const CameraView& view, const Bounds& box) {
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() * 0.5f;
  return std::ranges::all_of(view.planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), center) - glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0.0f;
  });
}

void Pose(const DrawList::MeshItem& item, Vec3* points) {
  const std::span<const MeshVertex> vertices = item.mesh->Parts()[item.chunk->part].vertices;
  if (item.pose.size() == 1) {
    const Mat4 pose = item.pose.front();
    for (const MeshVertex& vertex : vertices) *points++ = Turned(pose, vertex.position, 1.0f);
    return;
  }
  for (const MeshVertex& vertex : vertices) *points++ = Turned(JointPose(item, vertex), vertex.position, 1.0f);
}

}  // namespace

void PosedPoints::Begin(const DrawList& list) {
  mItems = list.Meshes();
  mPlaces.assign(mItems.size(), kNoPlace);
  mSplitPlaces.clear();
  mKeptCount = 0;
}

void PosedPoints::End() {
  mItems = {};
  mPlaces.clear();
  mSplitPlaces.clear();
  mKeptCount = 0;
}

size_t PosedPoints::SplitHash::operator()(const Split& split) const {
  return std::hash<const void*>()(split.first) ^ (std::hash<const void*>()(split.second) * 31);
}

std::span<const Vec3> PosedPoints::Of(const DrawList::MeshItem& item, bool keep) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const size_t count = part.vertices.size();
  const std::less<const DrawList::MeshItem*> before;
  const bool isListed =
      !mItems.empty() && !before(&item, mItems.data()) && before(&item, mItems.data() + mItems.size());
  if (!isListed) {
    Vec3* points = RoomFor(mScratch, count);
    Pose(item, points);
    return {points, count};
  }
  uint32_t& place = mPlaces[static_cast<size_t>(&item - mItems.data())];
  if (place == kNoPlace && item.chunk->indexCount != part.indices.size()) {
    // The other chunks of the part, drawn in this pass or the next, take up the same points.
    const auto [split, isNew] = mSplitPlaces.try_emplace({&part, item.pose.data()}, kNoPlace);
    if (isNew) split->second = Keep(item);
    place = split->second;
  }
  if (place != kNoPlace) return {mKept.data() + place, count};
  if (!keep) {
    Vec3* points = RoomFor(mScratch, count);
    Pose(item, points);
    return {points, count};
  }
  place = Keep(item);
  return {mKept.data() + place, count};
}

uint32_t PosedPoints::Keep(const DrawList::MeshItem& item) {
  const size_t count = item.mesh->Parts()[item.chunk->part].vertices.size();
  Pose(item, RoomFor(mKept, mKeptCount + count) + mKeptCount);
  const auto place = static_cast<uint32_t>(mKeptCount);
  mKeptCount += count;
  return place;
}

MeshBatcher::MeshBatcher(Device& device, Stream stream, PosedPoints* posed, bool keeps)
    : mDevice(device),
      mKind(stream),
      mPosed(posed ? *posed : mOwnPosed),
      mKeeps(keeps),
      mPositionStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

bool MeshBatcher::IsSmall(const DrawList::MeshItem& item) { return IsGatheredUpTo(item, kMostSmallVertices); }

bool MeshBatcher::Gathers(const DrawList::MeshItem& item) const {
  return mKind == Stream::Whole || IsGatheredUpTo(item, kMostGatheredPositions);
}

void MeshBatcher::Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus, const CameraView* view) {
  if (Gathers(item)) {
    Gather(item, focus, view);
    const size_t vertexSize = mKind == Stream::Whole ? sizeof(MeshVertex) : sizeof(Vec3);
    if (mVertexCount * vertexSize > kBytesPerCall) Flush();
    return;
  }
  program.Set("uModel", item.pose.front());
  mDevice.Draw(mDevice.GeometryOf(*item.mesh, item.chunk->part), item.chunk->firstIndex, item.chunk->indexCount);
}

void MeshBatcher::Gather(const DrawList::MeshItem& item, const Vec4& focus, const CameraView* view) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const std::span<const Vec3> points = mPosed.Of(item, mKeeps && item.shown);
  // Between items every vertex is without a place, so that a chunk of a large part sets back only what it used.
  if (mPlaces.size() < part.vertices.size()) mPlaces.resize(part.vertices.size(), kNoPlace);
  uint32_t* places = mPlaces.data();

  const size_t indexCount = item.chunk->indexCount;
  const size_t mostVertices = std::min(part.vertices.size(), indexCount);
  const uint32_t* corners = part.indices.data() + item.chunk->firstIndex;
  uint32_t* indices = RoomFor(mIndices, mIndexCount + indexCount) + mIndexCount;
  const bool whole = mKind == Stream::Whole;
  MeshVertex* vertices = whole ? RoomFor(mVertices, mVertexCount + mostVertices) : nullptr;
  Vec3* positions = whole ? nullptr : RoomFor(mPositions, mVertexCount + mostVertices);
  uint32_t* placed = RoomFor(mPlaced, mostVertices);
  // Depth alone needs only where a corner lies, so that corners on one spot share a vertex.
  const uint32_t* spots = whole ? nullptr : SpotsOf(item).data();
  const auto first = static_cast<uint32_t>(mVertexCount);
  uint32_t next = first;
  const Vec3 eye(focus);
  // Only an item that reaches out of sight, as a long wall or the ground does, has triangles to test.
  const CameraView* partlySeen = view && !IsWithin(*view, item.worldBounds) ? view : nullptr;

  // Culling here costs a CPU rasteriser far less than shading the corners of a triangle that it then throws away.
  for (const uint32_t* triangle = corners; triangle < corners + indexCount; triangle += 3) {
    const Vec3& origin = points[triangle[0]];
    const Vec3 front = glm::cross(points[triangle[1]] - origin, points[triangle[2]] - origin);
    if (glm::dot(front, eye - origin * focus.w) < 0.0f) continue;
    if (partlySeen && partlySeen->MissesAll(std::array{origin, points[triangle[1]], points[triangle[2]]})) continue;
    for (int i = 0; i < 3; ++i) {
      const uint32_t corner = whole ? triangle[i] : spots[triangle[i]];
      if (places[corner] == kNoPlace) {
        places[corner] = next;
        placed[next - first] = corner;
        if (whole) {
          const MeshVertex& vertex = part.vertices[corner];
          vertices[next] = {points[corner], Turned(JointPose(item, vertex), vertex.normal, 0.0f), vertex.uv,
                            vertex.color};
        } else {
          positions[next] = points[corner];
        }
        ++next;
      }
      *indices++ = places[corner];
    }
  }
  for (const uint32_t corner : std::span(placed, next - first)) places[corner] = kNoPlace;
  mVertexCount = next;
  mIndexCount = static_cast<size_t>(indices - mIndices.data());
}

std::span<const uint32_t> MeshBatcher::SpotsOf(const DrawList::MeshItem& item) {
  std::vector<Spots>& parts =
      mSpots.Get(*item.mesh, [&] { return std::make_unique<std::vector<Spots>>(item.mesh->Parts().size()); });
  Spots& spots = parts[item.chunk->part];
  if (spots.empty()) spots = FindSpots(item.mesh->Parts()[item.chunk->part].vertices);
  return spots;
}

void MeshBatcher::Flush() {
  if (mKind == Stream::Positions) mSpots.Sweep();
  if (mIndexCount == 0) return;
  Geometry& stream = mKind == Stream::Whole ? static_cast<Geometry&>(mStream) : mPositionStream;
  const std::span<const uint32_t> indices(mIndices.data(), mIndexCount);
  if (mKind == Stream::Whole) {
    stream.Upload(std::as_bytes(std::span(mVertices.data(), mVertexCount)), indices);
  } else {
    stream.Upload(std::as_bytes(std::span(mPositions.data(), mVertexCount)), indices);
  }
  mDevice.Draw(stream, 0, mIndexCount);
  mVertexCount = 0;
  mIndexCount = 0;
}

}  // namespace kestrow

#include "engine/render/gl/mesh_batcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <limits>
#include <unordered_map>

#include <glm/gtc/matrix_access.hpp>

namespace kestrow {
namespace {

/// An enemy's gun (about 1,350 vertices) counts as small.
constexpr size_t kMostSmallVertices = 1500;
/// Posing a vertex costs less than a call of its own, once the shading that a call saves is only depth.
constexpr size_t kMostGatheredPositions = 4000;
/// A stream of this size is drawn while it is still in the cache: 2,000 vertices of the whole layout, or about 6,700
/// bare positions. Calls no larger let the device hand the rasteriser's threads their work often (see `Device::Draw`).
constexpr size_t kBytesPerCall = 2000 * sizeof(MeshVertex);
constexpr uint32_t kNoPlace = ~0u;
/// The room that each thread gathers a plan into comes in blocks of this size at least: a few figures' worth.
constexpr size_t kBlockVertices = 4096;
constexpr size_t kBlockIndices = 3 * kBlockVertices;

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

/// Tells the triangles that miss the centre of every pixel of a viewport, by more than rounding could move their
/// corners, so that a rasteriser with one sample at each centre draws nothing of them. Far figures, guns and wheels are
/// full of such triangles, and each costs a CPU rasteriser's driver as much as a large one.
class CentreTest {
 public:
  /// Of the item whose posed points these are; tests nothing where `pixels` is zero. The room's `seen` holds where the
  /// points fall on the viewport while it lasts, each worked out when a test first needs it.
  CentreTest(const CameraView* view, Vec2 pixels, std::span<const Vec3> points, GatherRoom& room)
      : mPixels(view ? pixels : Vec2(0.0f)), mPoints(points), mRoom(room) {
    if (mPixels.x <= 0.0f) return;
    if (mRoom.seen.size() < points.size()) mRoom.seen.resize(points.size(), Vec2(kUnknown));
    mWorldToClip = view->worldToClip;
    const auto reach = [&](int row) { return glm::length(Vec3(glm::row(mWorldToClip, row))); };
    // How many pixels a step of one across the world moves a point at a distance of one, at most within the view.
    mPixelsPerStep = std::max((reach(0) + reach(3)) * mPixels.x, (reach(1) + reach(3)) * mPixels.y) * 0.5f;
  }
  CentreTest(const CentreTest&) = delete;
  CentreTest& operator=(const CentreTest&) = delete;

  ~CentreTest() {
    for (const uint32_t vertex : mRoom.seenVertices) mRoom.seen[vertex] = Vec2(kUnknown);
    mRoom.seenVertices.clear();
  }

  /// Of the triangle with these corners, whose longest edge from the first is `longest` long, squared.
  bool Misses(const uint32_t* corners, float longest) {
    if (mPixels.x <= 0.0f) return false;
    // A triangle that may stand more than a few pixels across is taken to cover a centre, and is spared the test.
    const float w = glm::dot(Vec3(glm::row(mWorldToClip, 3)), mPoints[corners[0]]) + mWorldToClip[3][3];
    if (longest * mPixelsPerStep * mPixelsPerStep > kMostPixels * kMostPixels * w * w) return false;
    std::array<Vec2, 3> at;
    for (size_t i = 0; i < 3; ++i) {
      Vec2& seen = mRoom.seen[corners[i]];
      if (std::isnan(seen.x)) {
        seen = Seen(mPoints[corners[i]]);
        mRoom.seenVertices.push_back(corners[i]);
      }
      // A corner at or behind the eye's plane would be clipped, which leaves a triangle near the eye large anyway.
      if (std::isinf(seen.x)) return false;
      at[i] = seen;
    }
    return MissesEveryCentre(at);
  }

 private:
  /// A sliver longer than this may still pass between two rows of centres, as far kerbs and rails do.
  static constexpr float kMostPixels = 32.0f;
  static constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();

  /// In pixels, with the centres at whole numbers; infinite for a point at or behind the eye's plane.
  Vec2 Seen(const Vec3& point) const {
    const Vec4 clip = mWorldToClip * Vec4(point, 1.0f);
    if (clip.w < 1e-4f) return Vec2(std::numeric_limits<float>::infinity());
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * mPixels - 0.5f;
  }

  static bool MissesEveryCentre(const std::array<Vec2, 3>& at) {
    // Far more than the rasteriser's snapping of corners and the difference between its arithmetic and this.
    constexpr float kSlack = 1.0f / 64.0f;
    const Vec2 first = glm::ceil(glm::min(at[0], glm::min(at[1], at[2])) - kSlack);
    const Vec2 last = glm::floor(glm::max(at[0], glm::max(at[1], at[2])) + kSlack);
    if (first.x > last.x || first.y > last.y) return true;
    // A thin sliver may pass between the few centres that its box holds; a larger triangle is taken to cover one.
    if ((last.x - first.x + 1.0f) * (last.y - first.y + 1.0f) > 4.0f) return false;
    const float turn = glm::sign((at[1].x - at[0].x) * (at[2].y - at[0].y) - (at[2].x - at[0].x) * (at[1].y - at[0].y));
    for (float y = first.y; y <= last.y; ++y) {
      for (float x = first.x; x <= last.x; ++x) {
        bool inside = true;
        for (size_t i = 0; i < 3 && inside; ++i) {
          const Vec2 edge = at[(i + 1) % 3] - at[i];
          const float side = turn * (edge.x * (y - at[i].y) - edge.y * (x - at[i].x));
          // By at most the slack outside the edge: `side` is the distance times the edge's length.
          inside = side >= -kSlack * (std::abs(edge.x) + std::abs(edge.y));
        }
        if (inside) return false;
      }
    }
    return true;
  }

  Vec2 mPixels;
  std::span<const Vec3> mPoints;
  GatherRoom& mRoom;
  Mat4 mWorldToClip{1.0f};
  float mPixelsPerStep = 0.0f;
};

/// Where one item's vertices and triangles go: its vertices to one of the two, its indices counted from `first`.
struct Destination {
  MeshVertex* vertices = nullptr;
  Vec3* positions = nullptr;
  uint32_t* indices = nullptr;
  uint32_t first = 0;
};

struct Gathered {
  size_t vertices = 0;
  size_t indices = 0;
};

/// Gathers the item's triangles that face the job's focus, and that its view may see, with the vertices that they use;
/// with `spots`, the positions of each spot once. `places` holds no place for any vertex, before and after.
Gathered GatherItem(const MeshGatherer::Job& job, std::span<const Vec3> points, const uint32_t* spots, GatherRoom& room,
                    const Destination& to) {
  const DrawList::MeshItem& item = *job.item;
  const CameraView* view = job.view;
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  // Between items every vertex is without a place, so that a chunk of a large part sets back only what it used.
  if (room.places.size() < part.vertices.size()) room.places.resize(part.vertices.size(), kNoPlace);
  uint32_t* places = room.places.data();

  const size_t indexCount = item.chunk->indexCount;
  const uint32_t* corners = part.indices.data() + item.chunk->firstIndex;
  uint32_t* indices = to.indices;
  const bool whole = to.vertices != nullptr;
  uint32_t* placed = RoomFor(room.placed, std::min(part.vertices.size(), indexCount));
  uint32_t next = 0;
  const Vec4& focus = job.focus;
  const Vec3 eye(focus);
  CentreTest centres(view, job.pixels, points, room);
  // Only an item that reaches out of sight, as a long wall or the ground does, has triangles to test.
  const CameraView* partlySeen = view && !IsWithin(*view, item.worldBounds) ? view : nullptr;

  // Culling here costs a CPU rasteriser far less than shading the corners of a triangle that it then throws away.
  for (const uint32_t* triangle = corners; triangle < corners + indexCount; triangle += 3) {
    const Vec3& origin = points[triangle[0]];
    const Vec3 toSecond = points[triangle[1]] - origin, toThird = points[triangle[2]] - origin;
    if (glm::dot(glm::cross(toSecond, toThird), eye - origin * focus.w) < 0.0f) continue;
    const std::array at{origin, points[triangle[1]], points[triangle[2]]};
    if (partlySeen && partlySeen->MissesAll(at)) continue;
    if (centres.Misses(triangle, std::max(glm::dot(toSecond, toSecond), glm::dot(toThird, toThird)))) continue;
    for (int i = 0; i < 3; ++i) {
      const uint32_t corner = whole ? triangle[i] : spots[triangle[i]];
      if (places[corner] == kNoPlace) {
        places[corner] = next;
        placed[next] = corner;
        if (whole) {
          const MeshVertex& vertex = part.vertices[corner];
          to.vertices[next] = {points[corner], Turned(JointPose(item, vertex), vertex.normal, 0.0f), vertex.uv,
                               vertex.color};
        } else {
          to.positions[next] = points[corner];
        }
        ++next;
      }
      *indices++ = to.first + places[corner];
    }
  }
  for (const uint32_t corner : std::span(placed, next)) places[corner] = kNoPlace;
  return {next, static_cast<size_t>(indices - to.indices)};
}

/// At most as many vertices as the item's chunk can use.
size_t MostVerticesOf(const DrawList::MeshItem& item) {
  return std::min(item.mesh->Parts()[item.chunk->part].vertices.size(), size_t{item.chunk->indexCount});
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
  const size_t count = item.mesh->Parts()[item.chunk->part].vertices.size();
  const Planned planned = Plan(item, keep);
  if (planned.place == Planned::kNowhere) {
    Vec3* points = RoomFor(mScratch, count);
    Pose(item, points);
    return {points, count};
  }
  if (planned.poses) PoseAt(item, planned.place);
  return Kept(item, planned.place);
}

PosedPoints::Planned PosedPoints::Plan(const DrawList::MeshItem& item, bool keep) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const std::less<const DrawList::MeshItem*> before;
  const bool isListed =
      !mItems.empty() && !before(&item, mItems.data()) && before(&item, mItems.data() + mItems.size());
  if (!isListed) return {};
  uint32_t& place = mPlaces[static_cast<size_t>(&item - mItems.data())];
  if (place == kNoPlace && item.chunk->indexCount != part.indices.size()) {
    // The other chunks of the part, drawn in this pass or the next, take up the same points.
    const auto [split, isNew] = mSplitPlaces.try_emplace({&part, item.pose.data()}, kNoPlace);
    if (isNew) split->second = Keep(item);
    place = split->second;
  }
  if (place != kNoPlace) return {place, false};
  if (!keep) return {};
  place = Reserve(item);
  return {place, true};
}

std::span<const Vec3> PosedPoints::Kept(const DrawList::MeshItem& item, uint32_t place) const {
  return {mKept.data() + place, item.mesh->Parts()[item.chunk->part].vertices.size()};
}

void PosedPoints::PoseAt(const DrawList::MeshItem& item, uint32_t place) { Pose(item, mKept.data() + place); }

uint32_t PosedPoints::Keep(const DrawList::MeshItem& item) {
  const uint32_t place = Reserve(item);
  PoseAt(item, place);
  return place;
}

uint32_t PosedPoints::Reserve(const DrawList::MeshItem& item) {
  const size_t count = item.mesh->Parts()[item.chunk->part].vertices.size();
  RoomFor(mKept, mKeptCount + count);
  const auto place = static_cast<uint32_t>(mKeptCount);
  mKeptCount += count;
  return place;
}

MeshGatherer::MeshGatherer(Stream stream, PosedPoints& posed, bool keeps, WorkerPool* workers)
    : mKind(stream),
      mPosed(posed),
      mKeeps(keeps),
      mWorkers(workers),
      mScratch(1 + (workers ? workers->Workers() : 0)) {}

MeshGatherer::~MeshGatherer() { EndPlan(); }

void MeshGatherer::Plan(std::span<const Job> jobs) {
  EndPlan();
  if (!mWorkers || mWorkers->Workers() == 0 || jobs.empty()) return;
  // Another gatherer's plan may still read the posed points.
  mWorkers->Finish();
  mPlanned.resize(jobs.size());
  for (size_t i = 0; i < jobs.size(); ++i) {
    const DrawList::MeshItem& item = *jobs[i].item;
    Planned& planned = mPlanned[i];
    planned = {jobs[i], mPosed.Plan(item, mKeeps && item.shown)};
    if (mKind == Stream::Positions) planned.spots = SpotsOf(item).data();
  }
  for (Scratch& scratch : mScratch) scratch.block = nullptr;
  mBlocksTaken = 0;
  mNextPlanned = 0;
  mBatch = mWorkers->Start(mPlanned.size(), &MeshGatherer::RunPlanned, this);
}

void MeshGatherer::EndPlan() {
  if (mPlanned.empty()) return;
  // Once another plan has started, this one has run.
  if (mWorkers->Current() == mBatch) mWorkers->Finish();
  mPlanned.clear();
  mNextPlanned = 0;
}

MeshGatherer::Block& MeshGatherer::RoomIn(Scratch& scratch, const DrawList::MeshItem& item) {
  const size_t vertices = MostVerticesOf(item);
  const size_t indices = item.chunk->indexCount;
  const bool whole = mKind == Stream::Whole;
  if (scratch.block && scratch.usedIndices + indices <= scratch.block->indices.size() &&
      scratch.usedVertices + vertices <= (whole ? scratch.block->vertices.size() : scratch.block->positions.size())) {
    return *scratch.block;
  }
  {
    // What was gathered into the last block is read until the plan ends, so another one is taken.
    const std::lock_guard lock(mBlocksMutex);
    if (mBlocksTaken == mBlocks.size()) mBlocks.emplace_back();
    scratch.block = &mBlocks[mBlocksTaken++];
  }
  Block& block = *scratch.block;
  if (whole && block.vertices.size() < vertices) block.vertices.resize(std::max(vertices, kBlockVertices));
  if (!whole && block.positions.size() < vertices) block.positions.resize(std::max(vertices, kBlockVertices));
  if (block.indices.size() < indices) block.indices.resize(std::max(indices, kBlockIndices));
  scratch.usedVertices = 0;
  scratch.usedIndices = 0;
  return block;
}

void MeshGatherer::RunPlanned(void* gatherer, size_t index, size_t thread) {
  auto& self = *static_cast<MeshGatherer*>(gatherer);
  Planned& planned = self.mPlanned[index];
  Scratch& scratch = self.mScratch[thread];
  const DrawList::MeshItem& item = *planned.job.item;
  std::span<const Vec3> points;
  if (planned.points.place == PosedPoints::Planned::kNowhere) {
    const size_t count = item.mesh->Parts()[item.chunk->part].vertices.size();
    Pose(item, RoomFor(scratch.points, count));
    points = {scratch.points.data(), count};
  } else {
    if (planned.points.poses) self.mPosed.PoseAt(item, planned.points.place);
    points = self.mPosed.Kept(item, planned.points.place);
  }
  Block& block = self.RoomIn(scratch, item);
  const bool whole = self.mKind == Stream::Whole;
  const Destination to{whole ? block.vertices.data() + scratch.usedVertices : nullptr,
                       whole ? nullptr : block.positions.data() + scratch.usedVertices,
                       block.indices.data() + scratch.usedIndices, 0};
  const Gathered gathered = GatherItem(planned.job, points, planned.spots, scratch.room, to);
  planned.vertices = to.vertices;
  planned.positions = to.positions;
  planned.indices = to.indices;
  planned.vertexCount = gathered.vertices;
  planned.indexCount = gathered.indices;
  scratch.usedVertices += gathered.vertices;
  scratch.usedIndices += gathered.indices;
}

void MeshGatherer::Add(const Job& job) {
  const bool whole = mKind == Stream::Whole;
  if (mNextPlanned < mPlanned.size() && mPlanned[mNextPlanned].job == job) {
    if (mWorkers->Current() == mBatch) mWorkers->Await(mNextPlanned);
    const Planned& planned = mPlanned[mNextPlanned];
    if (whole) {
      std::copy_n(planned.vertices, planned.vertexCount,
                  RoomFor(mVertices, mVertexCount + planned.vertexCount) + mVertexCount);
    } else {
      std::copy_n(planned.positions, planned.vertexCount,
                  RoomFor(mPositions, mVertexCount + planned.vertexCount) + mVertexCount);
    }
    const auto first = static_cast<uint32_t>(mVertexCount);
    std::transform(planned.indices, planned.indices + planned.indexCount,
                   RoomFor(mIndices, mIndexCount + planned.indexCount) + mIndexCount,
                   [first](uint32_t index) { return first + index; });
    mVertexCount += planned.vertexCount;
    mIndexCount += planned.indexCount;
    if (++mNextPlanned == mPlanned.size()) EndPlan();
    return;
  }
  EndPlan();
  if (mWorkers) mWorkers->Finish();
  const DrawList::MeshItem& item = *job.item;
  const std::span<const Vec3> points = mPosed.Of(item, mKeeps && item.shown);
  const size_t mostVertices = MostVerticesOf(item);
  const Destination to{whole ? RoomFor(mVertices, mVertexCount + mostVertices) + mVertexCount : nullptr,
                       whole ? nullptr : RoomFor(mPositions, mVertexCount + mostVertices) + mVertexCount,
                       RoomFor(mIndices, mIndexCount + item.chunk->indexCount) + mIndexCount,
                       static_cast<uint32_t>(mVertexCount)};
  // Depth alone needs only where a corner lies, so that corners on one spot share a vertex.
  const uint32_t* spots = whole ? nullptr : SpotsOf(item).data();
  const Gathered gathered = GatherItem(job, points, spots, mScratch[0].room, to);
  mVertexCount += gathered.vertices;
  mIndexCount += gathered.indices;
}

std::span<const std::byte> MeshGatherer::Vertices() const {
  if (mKind == Stream::Whole) return std::as_bytes(std::span(mVertices.data(), mVertexCount));
  return std::as_bytes(std::span(mPositions.data(), mVertexCount));
}

void MeshGatherer::Clear() {
  mVertexCount = 0;
  mIndexCount = 0;
}

std::span<const uint32_t> MeshGatherer::SpotsOf(const DrawList::MeshItem& item) {
  std::vector<Spots>& parts =
      mSpots.Get(*item.mesh, [&] { return std::make_unique<std::vector<Spots>>(item.mesh->Parts().size()); });
  Spots& spots = parts[item.chunk->part];
  if (spots.empty()) spots = FindSpots(item.mesh->Parts()[item.chunk->part].vertices);
  return spots;
}

MeshBatcher::MeshBatcher(Device& device, Stream stream, PosedPoints* posed, bool keeps, WorkerPool* workers)
    : mDevice(device),
      mKind(stream),
      mGatherer(stream, posed ? *posed : mOwnPosed, keeps, workers),
      mPositionStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}) {}

bool MeshBatcher::IsSmall(const DrawList::MeshItem& item) { return IsGatheredUpTo(item, kMostSmallVertices); }

bool MeshBatcher::Gathers(const DrawList::MeshItem& item) const {
  return mKind == Stream::Whole || IsGatheredUpTo(item, kMostGatheredPositions);
}

void MeshBatcher::Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus, const CameraView* view,
                      Vec2 pixels) {
  if (Gathers(item)) {
    mGatherer.Add({&item, focus, view, pixels});
    const size_t vertexSize = mKind == Stream::Whole ? sizeof(MeshVertex) : sizeof(Vec3);
    if (mGatherer.VertexCount() * vertexSize > kBytesPerCall) Flush();
    return;
  }
  program.Set("uModel", item.pose.front());
  mDevice.Draw(mDevice.GeometryOf(*item.mesh, item.chunk->part), item.chunk->firstIndex, item.chunk->indexCount);
}

void MeshBatcher::Flush() {
  if (mKind == Stream::Positions) mGatherer.Sweep();
  const std::span<const uint32_t> indices = mGatherer.Indices();
  if (indices.empty()) return;
  Geometry& stream = mKind == Stream::Whole ? static_cast<Geometry&>(mStream) : mPositionStream;
  stream.Upload(mGatherer.Vertices(), indices);
  mDevice.Draw(stream, 0, indices.size());
  mGatherer.Clear();
}

}  // namespace kestrow

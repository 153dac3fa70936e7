#pragma once

#include <deque>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/device_cache.h"
#include "engine/render/gl/program.h"
#include "engine/render/worker_pool.h"

namespace kestrow {

/// Where the vertices of a list's items are in the world, posed once for every pass that gathers them: the shadow pass
/// keeps what it poses, and the main pass takes it up, so that a figure is posed once a frame. A part that is split
/// into chunks is posed once for all of them.
class PosedPoints {
 public:
  /// Forgets what was kept, and keeps the items of `list` from now on.
  void Begin(const DrawList& list);
  /// Forgets what was kept, until the next `Begin`.
  void End();

  /// The points of all the vertices of the item's part, posed by the item. When `keep` is set and the item is one of
  /// the list's, they are kept for the rest of the list's passes. Valid until the next call.
  std::span<const Vec3> Of(const DrawList::MeshItem& item, bool keep);

  /// Where `Of` would find the item's points, for another thread to read them at `Kept(item, place)`: among the kept
  /// points, which `PoseAt` must fill first where `poses` is set, or at no `place`, where the reader poses the item
  /// itself. A part that is split into chunks is posed at once. The kept points stay where they are until the next
  /// `Of` or `Plan`.
  struct Planned {
    static constexpr uint32_t kNowhere = ~0u;
    uint32_t place = kNowhere;
    bool poses = false;
  };
  Planned Plan(const DrawList::MeshItem& item, bool keep);
  std::span<const Vec3> Kept(const DrawList::MeshItem& item, uint32_t place) const;
  void PoseAt(const DrawList::MeshItem& item, uint32_t place);

 private:
  using Split = std::pair<const Mesh::Part*, const Mat4*>;
  struct SplitHash {
    size_t operator()(const Split& split) const;
  };

  /// Poses the item's part at the end of `mKept`, and gives where its points begin.
  uint32_t Keep(const DrawList::MeshItem& item);
  /// Makes room for the points of the item's part at the end of `mKept`.
  uint32_t Reserve(const DrawList::MeshItem& item);

  std::span<const DrawList::MeshItem> mItems;
  /// For each item of the list, where its points begin in `mKept`.
  std::vector<uint32_t> mPlaces;
  /// The same for each part that is split into chunks, by the pose of its items.
  std::unordered_map<Split, uint32_t, SplitHash> mSplitPlaces;
  std::vector<Vec3> mKept;
  size_t mKeptCount = 0;
  std::vector<Vec3> mScratch;
};

/// Room that one thread gathers an item in, kept from item to item so that gathering allocates nothing once grown.
/// Between items it holds nothing: no vertex has a place, and none has been seen.
struct GatherRoom {
  /// For each vertex of the item being gathered, its place in the item's vertices once it has one.
  std::vector<uint32_t> places;
  /// The vertices of the item that have a place, in the order of their places.
  std::vector<uint32_t> placed;
  /// Where each vertex of the item falls on the viewport, once a test of pixels' centres has needed it; NaN before.
  std::vector<Vec2> seen;
  /// The vertices that have been seen.
  std::vector<uint32_t> seenVertices;
};

/// Gathers the posed vertices of mesh items, and those of their triangles that face the eye, into one stream in the
/// order in which they are added. With workers, the items of a plan are gathered ahead on them, each into room of its
/// own, and copied into the stream as they are added: the stream comes out the same, byte for byte.
class MeshGatherer {
 public:
  enum class Stream {
    Whole,      ///< The layout of `MeshVertex`.
    Positions,  ///< Only where the vertices are, for depth alone.
  };

  /// An item, and what it is gathered for: see `MeshBatcher::Add`.
  struct Job {
    const DrawList::MeshItem* item = nullptr;
    Vec4 focus{0.0f};
    const CameraView* view = nullptr;
    /// The size of the viewport that `view` is drawn on, when it holds one sample at each pixel's centre; zero
    /// otherwise.
    Vec2 pixels{0.0f};
    bool operator==(const Job&) const = default;
  };

  MeshGatherer(Stream stream, PosedPoints& posed, bool keeps, WorkerPool* workers = nullptr);
  ~MeshGatherer();
  MeshGatherer(const MeshGatherer&) = delete;
  MeshGatherer& operator=(const MeshGatherer&) = delete;

  /// Starts gathering the jobs on the workers, in the order in which they will be added, once what they were given
  /// before has run. The items, views and posed points must not change until the plan has run: until its last job is
  /// added, `EndPlan`, or another plan on the same workers. Without a worker it does nothing.
  void Plan(std::span<const Job> jobs);
  /// Waits for what the workers were given, and adds no more of it.
  void EndPlan();

  /// Appends the job's vertices and triangles: the next planned one's as the workers gathered them, or any other
  /// gathered here, once the plan has ended.
  void Add(const Job& job);

  size_t VertexCount() const { return mVertexCount; }
  std::span<const std::byte> Vertices() const;
  std::span<const uint32_t> Indices() const { return {mIndices.data(), mIndexCount}; }
  /// Empties the stream.
  void Clear();
  /// Forgets what it found of meshes that are gone.
  void Sweep() { mSpots.Sweep(); }

 private:
  /// For each vertex of a part, the first of its vertices that lies on the same spot and follows the same joint.
  using Spots = std::vector<uint32_t>;

  /// Room that planned jobs are gathered into, one after the other, by the thread that took it. It stays where it is
  /// until the next plan.
  struct Block {
    std::vector<MeshVertex> vertices;
    std::vector<Vec3> positions;
    std::vector<uint32_t> indices;
  };

  /// Room that one thread gathers in.
  struct Scratch {
    GatherRoom room;
    /// The posed points of an item that nobody keeps.
    std::vector<Vec3> points;
    /// The block being filled, and how much of it is.
    Block* block = nullptr;
    size_t usedVertices = 0;
    size_t usedIndices = 0;
  };

  /// A job of the plan, with what it needs and, once it has run, what it gathered and where.
  struct Planned {
    Job job;
    PosedPoints::Planned points;
    const uint32_t* spots = nullptr;
    const MeshVertex* vertices = nullptr;
    const Vec3* positions = nullptr;
    const uint32_t* indices = nullptr;
    size_t vertexCount = 0;
    size_t indexCount = 0;
  };

  /// Room in the thread's block for as much as the item can give, in a new one if need be.
  Block& RoomIn(Scratch& scratch, const DrawList::MeshItem& item);
  static void RunPlanned(void* gatherer, size_t index, size_t thread);
  /// What a positions stream takes of each vertex: vertices that differ only in what depth leaves out become one.
  std::span<const uint32_t> SpotsOf(const DrawList::MeshItem& item);

  const Stream mKind;
  PosedPoints& mPosed;
  const bool mKeeps;
  WorkerPool* const mWorkers;
  // What is gathered: the first `mVertexCount` of one of the two, and the first `mIndexCount` indices. They only grow,
  // so that the gathering writes into room that is already there.
  std::vector<MeshVertex> mVertices;
  std::vector<Vec3> mPositions;
  std::vector<uint32_t> mIndices;
  size_t mVertexCount = 0;
  size_t mIndexCount = 0;
  /// Thread 0's, then each worker's.
  std::vector<Scratch> mScratch;
  /// The plan, the next of its jobs to be added, and its batch on the workers.
  std::vector<Planned> mPlanned;
  size_t mNextPlanned = 0;
  uint32_t mBatch = 0;
  /// The blocks, shared by the threads so that each holds what they gather in one frame, and how many are taken.
  std::mutex mBlocksMutex;
  std::deque<Block> mBlocks;
  size_t mBlocksTaken = 0;
  /// By mesh, for each of its parts; a part's are found when it is first gathered.
  DeviceCache<Mesh, std::vector<Spots>> mSpots;
};

/// Draws mesh items in few calls: they are posed on the CPU and gathered into one stream, with only the triangles that
/// face the eye. A CPU rasteriser shades every vertex that a call hands it, so even large scenery costs less gathered,
/// where half its faces turn away. Only the depth-only stream leaves a large item to a call of its own.
class MeshBatcher {
 public:
  /// What the gathered stream holds; a positions stream takes skinned and smaller items only.
  using Stream = MeshGatherer::Stream;

  /// With `posed`, the points are shared with the other batchers of the same list; `keeps` says whether a later pass
  /// takes up the points that this one poses. With `workers`, a plan is gathered on them.
  explicit MeshBatcher(Device& device, Stream stream = Stream::Whole, PosedPoints* posed = nullptr, bool keeps = false,
                       WorkerPool* workers = nullptr);

  /// Whether it is skinned or small, as figures and props are, which hide the large scenery.
  static bool IsSmall(const DrawList::MeshItem& item);

  /// Whether the item goes into the gathered stream, whose points are in the world already, rather than into a call of
  /// its own, which takes the item's pose as `uModel`.
  bool Gathers(const DrawList::MeshItem& item) const;

  /// Draws the item with the program in use, now or at the next `Flush`.
  /// Only the triangles that face `focus` are gathered; negate it for the others, and make it zero for all. With
  /// `view`, a triangle that lies wholly out of its sight is left out too, and with `pixels` as well, the size of a
  /// viewport with one sample at each pixel's centre, one that covers no centre: it would draw nothing.
  void Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus, const CameraView* view = nullptr,
           Vec2 pixels = Vec2(0.0f));

  /// Starts gathering, on the workers, items that it gathers, which will be added in this order with these arguments;
  /// see `MeshGatherer::Plan`.
  void Plan(std::span<const MeshGatherer::Job> jobs) { mGatherer.Plan(jobs); }
  void EndPlan() { mGatherer.EndPlan(); }

  /// Draws what was gathered with the program in use. Call it before any state changes.
  void Flush();

 private:
  Device& mDevice;
  const Stream mKind;
  PosedPoints mOwnPosed;
  MeshGatherer mGatherer;
  MeshGeometry mStream;
  Geometry mPositionStream;
};

}  // namespace kestrow

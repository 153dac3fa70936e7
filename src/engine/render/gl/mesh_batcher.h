#pragma once

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/device_cache.h"
#include "engine/render/gl/program.h"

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

 private:
  using Split = std::pair<const Mesh::Part*, const Mat4*>;
  struct SplitHash {
    size_t operator()(const Split& split) const;
  };

  /// Poses the item's part at the end of `mKept`, and gives where its points begin.
  uint32_t Keep(const DrawList::MeshItem& item);

  std::span<const DrawList::MeshItem> mItems;
  /// For each item of the list, where its points begin in `mKept`.
  std::vector<uint32_t> mPlaces;
  /// The same for each part that is split into chunks, by the pose of its items.
  std::unordered_map<Split, uint32_t, SplitHash> mSplitPlaces;
  std::vector<Vec3> mKept;
  size_t mKeptCount = 0;
  std::vector<Vec3> mScratch;
};

/// Draws mesh items in few calls: they are posed on the CPU and gathered into one stream, with only the triangles that
/// face the eye. A CPU rasteriser shades every vertex that a call hands it, so even large scenery costs less gathered,
/// where half its faces turn away. Only the depth-only stream leaves a large item to a call of its own.
class MeshBatcher {
 public:
  /// What the gathered stream holds.
  enum class Stream {
    Whole,      ///< The layout of `MeshVertex`.
    Positions,  ///< Only where the vertices are, for depth alone; skinned and smaller items only.
  };

  /// With `posed`, the points are shared with the other batchers of the same list; `keeps` says whether a later pass
  /// takes up the points that this one poses.
  explicit MeshBatcher(Device& device, Stream stream = Stream::Whole, PosedPoints* posed = nullptr, bool keeps = false);

  /// Whether it is skinned or small, as figures and props are, which hide the large scenery.
  static bool IsSmall(const DrawList::MeshItem& item);

  /// Whether the item goes into the gathered stream, whose points are in the world already, rather than into a call of
  /// its own, which takes the item's pose as `uModel`.
  bool Gathers(const DrawList::MeshItem& item) const;

  /// Draws the item with the program in use, now or at the next `Flush`.
  /// Only the triangles that face `focus` are gathered; negate it for the others, and make it zero for all. With
  /// `view`, a triangle that lies wholly out of its sight is left out too.
  void Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus, const CameraView* view = nullptr);

  /// Draws what was gathered with the program in use. Call it before any state changes.
  void Flush();

 private:
  /// For each vertex of a part, the first of its vertices that lies on the same spot and follows the same joint.
  using Spots = std::vector<uint32_t>;

  void Gather(const DrawList::MeshItem& item, const Vec4& focus, const CameraView* view);
  /// What a positions stream takes of each vertex: vertices that differ only in what depth leaves out become one.
  std::span<const uint32_t> SpotsOf(const DrawList::MeshItem& item);

  Device& mDevice;
  const Stream mKind;
  PosedPoints mOwnPosed;
  PosedPoints& mPosed;
  const bool mKeeps;
  MeshGeometry mStream;
  Geometry mPositionStream;
  // What is gathered: the first `mVertexCount` of one of the two, and the first `mIndexCount` indices. They only grow,
  // so that the gathering writes into room that is already there.
  std::vector<MeshVertex> mVertices;
  std::vector<Vec3> mPositions;
  std::vector<uint32_t> mIndices;
  size_t mVertexCount = 0;
  size_t mIndexCount = 0;
  /// For each vertex of the item being gathered, its place in the stream once it has one.
  std::vector<uint32_t> mPlaces;
  /// The vertices of the item that have a place, in the order of their places.
  std::vector<uint32_t> mPlaced;
  /// By mesh, for each of its parts; a part's are found when it is first gathered.
  DeviceCache<Mesh, std::vector<Spots>> mSpots;
};

}  // namespace kestrow

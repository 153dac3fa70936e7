#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/item_gatherer.h"
#include "engine/render/gl/program.h"

namespace kestrow {

/// Draws mesh items in few calls: they are posed on the CPU and gathered into one stream, with only the triangles that
/// face the eye. A CPU rasteriser shades every vertex that a call hands it, so even large scenery costs less gathered,
/// where half its faces turn away. Only the depth-only stream leaves a large item to a call of its own.
///
/// A run of items gathered into one call that comes again in the next frame, each item with the same chunk, pose and
/// focus, is the same stream: from its second sighting on it keeps a device copy of its own, and is neither gathered
/// nor sent again while it stays the same.
class MeshBatcher {
 public:
  /// What the gathered stream holds.
  enum class Stream {
    Whole,      ///< The layout of `MeshVertex`.
    Positions,  ///< Only where the vertices are, for depth alone; skinned and smaller items only.
  };

  explicit MeshBatcher(Device& device, Stream stream = Stream::Whole);

  /// Whether it is skinned or small, as figures and props are, which hide the large scenery.
  static bool IsSmall(const DrawList::MeshItem& item);

  /// Draws the item with the program in use, now or at the next `Flush`.
  /// Only the triangles that face `focus` are gathered; negate it for the others, and make it zero for all.
  void Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus);

  /// Draws what was gathered. Call it before any state changes.
  void Flush(Program& program);

 private:
  /// One item of a run, as it was added.
  struct Entry {
    const Mesh* mesh;
    /// Tells when the mesh is gone, whose address another may then take.
    std::weak_ptr<const Mesh> life;
    const Mesh::Chunk* chunk;
    Vec4 focus;
    size_t firstPose;
    size_t poseCount;
  };

  struct Run {
    std::vector<Entry> entries;
    std::vector<Mat4> poses;
    /// The bytes gathered once each entry is in, which decide where a run ends.
    std::vector<size_t> bytesAfter;
    std::unique_ptr<Geometry> kept;
    size_t indexCount = 0;
    size_t lastFrame = 0;

    bool Matches(size_t entry, const DrawList::MeshItem& item, const Vec4& focus) const;
    void Append(const DrawList::MeshItem& item, const Vec4& focus);
    std::span<const Mat4> PoseOf(const Entry& entry) const {
      return std::span(poses).subspan(entry.firstPose, entry.poseCount);
    }
    void Clear();
  };

  bool Gathers(const DrawList::MeshItem& item) const;
  /// Gathers the first `count` entries of the run, which were taken for those of a kept run until now.
  void GatherMatched(size_t count);
  /// The last run of the previous frames that starts as the item does.
  Run* FindRun(const DrawList::MeshItem& item, const Vec4& focus);
  void Draw(Program& program, const Geometry& geometry, size_t indexCount);

  Device& mDevice;
  const Stream mKind;
  MeshGeometry mStream;
  Geometry mPositionStream;
  ItemGatherer mGatherer;

  /// The run being added, and the one of the previous frames that it has matched so far, entry by entry.
  Run mRun;
  Run* mMatch = nullptr;
  /// The runs drawn in this frame and the one before.
  std::vector<std::unique_ptr<Run>> mRuns;
  size_t mFrame = 0;
};

}  // namespace kestrow

#pragma once

#include <vector>

#include "engine/render/frame/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace kestrow {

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

  explicit MeshBatcher(Device& device, Stream stream = Stream::Whole);

  /// Whether it is skinned or small, as figures and props are, which hide the large scenery.
  static bool IsSmall(const DrawList::MeshItem& item);

  /// Draws the item with the program in use, now or at the next `Flush`.
  /// Only the triangles that face `focus` are gathered; negate it for the others, and make it zero for all.
  void Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus);

  /// Draws what was gathered. Call it before any state changes.
  void Flush(Program& program);

 private:
  bool Gathers(const DrawList::MeshItem& item) const;
  void Gather(const DrawList::MeshItem& item, const Vec4& focus);

  Device& mDevice;
  const Stream mKind;
  MeshGeometry mStream;
  Geometry mPositionStream;
  std::vector<MeshVertex> mVertices;
  std::vector<Vec3> mPositions;
  std::vector<uint32_t> mIndices;
  /// For each vertex of the item being gathered: where it is, and its place in the stream once it has one.
  std::vector<Vec3> mPoints;
  std::vector<uint32_t> mPlaces;
};

}  // namespace kestrow

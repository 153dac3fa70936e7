#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/bounds.h"
#include "engine/render/color32.h"

namespace kestrow {

class Texture;

struct CanvasVertex {
  /// In pixels from the bottom left corner of the screen.
  Vec2 position{0.0f};
  Vec2 uv{0.0f};
  /// Straight alpha; multiplies the texture.
  Color32 color;
};

/// How a piece of interface is painted.
struct CanvasPaint {
  /// Null for plain colour, which is the cheapest. It must stay alive until the frame is drawn.
  const Texture* texture = nullptr;
  /// In pixels from the bottom left corner of the screen.
  std::optional<Rect> clip;
  bool grey = false;

  bool operator==(const CanvasPaint&) const = default;
};

/// Appends the triangles of the quadrilaterals that `cornerCount` corners make.
void AppendQuadIndices(size_t cornerCount, std::vector<uint32_t>& indices);

/// Collects the triangles of an interface, back to front, into few draw calls: a piece joins an earlier group with the
/// same paint whenever nothing that was added in between overlaps it.
class CanvasBatch {
 public:
  struct Group {
    CanvasPaint paint;
    std::vector<uint32_t> indices;
    std::vector<Rect> covered;
  };

  /// One added piece, in the order of adding, for telling what changed from one frame to the next.
  struct Piece {
    /// Of its triangles, corners and paint; its texture's pixels are not in it.
    uint64_t content = 0;
    /// In pixels, clipped.
    Rect area;
    const Texture* texture = nullptr;
    /// Where `Parts` has the boxes of its quadrilaterals; none when it covers most of its area.
    uint32_t firstPart = 0;
    uint32_t partCount = 0;
    /// Its triangles' place among those of its group. Within a group the pieces keep the order of adding.
    uint32_t group = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Adds one piece, such as an image or a whole text. `indices` count from the first of `vertices`.
  void AddTriangles(std::span<const CanvasVertex> vertices, std::span<const uint32_t> indices, CanvasPaint paint);

  /// Adds one piece made of quadrilaterals, four corners each, in order round the edge.
  void AddQuads(std::span<const CanvasVertex> corners, const CanvasPaint& paint);

  void Clear();

  std::span<const CanvasVertex> Vertices() const { return mVertices; }
  std::span<const Group> Groups() const { return mGroups; }
  std::span<const Piece> Pieces() const { return mPieces; }
  /// What a piece covers, within its area: the boxes of a few quadrilaterals that leave most of it empty (a frame
  /// round a transparent middle), or else the area itself.
  std::span<const Rect> PartsOf(const Piece& piece) const;

 private:
  Group& GroupFor(const CanvasPaint& paint, const Rect& area);

  std::vector<CanvasVertex> mVertices;
  std::vector<Group> mGroups;
  std::vector<Piece> mPieces;
  std::vector<Rect> mParts;
  std::vector<uint32_t> mQuadIndices;
};

}  // namespace kestrow

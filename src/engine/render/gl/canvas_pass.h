#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/canvas_batch.h"
#include "engine/render/canvas_damage.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace kestrow {

/// Draws an interface over the bound framebuffer.
///
/// A CPU rasteriser pays for every pixel of every stacked panel, so an interface that changes little is kept as a
/// picture: only the part that changed is painted again, and the picture is laid over the framebuffer in one go. Where
/// only what lies on top changes much (numbers and bars that follow the battle, a flash over the whole screen), the
/// pieces below it are kept so and those on top are painted straight over them. One that changes much all through is
/// painted straight, as it always was.
class CanvasPass {
 public:
  explicit CanvasPass(Device& device);
  ~CanvasPass();

  /// `canvasSize` is the extent of the batch's coordinates, which is stretched over `pixelSize`. `slot` tells the
  /// interfaces of one frame apart, in the order in which they are drawn.
  void Draw(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize, size_t slot);

  /// The texture's pixels were changed on the device, so the pieces that show it are painted anew in each frame.
  void NoteDrawnOnDevice(const Texture& texture);

 private:
  struct Picture;
  struct Layer;

  /// Of pieces, in the order of adding: from `first` up to but not including `end`.
  struct Pieces {
    size_t first = 0;
    size_t end = SIZE_MAX;
  };

  uint64_t StampOf(const Texture& texture);
  /// How many of the first pieces are best kept in the picture, given which of them changed; zero for none.
  size_t KeptCount(const CanvasBatch& batch, const std::vector<bool>& changed, const Vec2& scale, Vec2i pixels);
  void DrawGroups(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize, const Rect* within,
                  Pieces pieces);
  /// Lays the picture over the screen where the first `pieceCount` pieces are, but for the tiles `leftOut` marks.
  void Compose(const Picture& picture, const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize,
               size_t pieceCount, const std::vector<bool>* leftOut);

  Device& mDevice;
  Geometry mStream;
  Geometry mQuad;
  Program mPlain;
  Program mTextured;
  Program mGrey;
  std::vector<std::unique_ptr<Layer>> mLayers;
  std::map<const Texture*, std::weak_ptr<const Texture>> mDrawnOnDevice;
  uint64_t mFreshStamp = 0;
  std::vector<bool> mTilesUsed;
  std::vector<std::pair<size_t, size_t>> mGroupRanges;
};

}  // namespace kestrow

#pragma once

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
/// picture: only the part that changed is painted again, and the picture is laid over the framebuffer in one go. One
/// that changes much is painted straight over it, as it always was. A large piece that changes in every frame, low in
/// the interface, is painted straight, and the picture holds only what lies over it.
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

  uint64_t StampOf(const Texture& texture);
  /// Which pieces of a split interface are drawn: those before the split, those after, or all.
  enum class Run { All, Lower, Upper };

  /// Within a box of the screen when one is given. A split run needs `mUpperStarts` for this batch.
  void DrawGroups(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize, const Rect* within,
                  Run run = Run::All);
  /// Where the pieces from `firstPiece` on were painted.
  void Compose(const Picture& picture, const CanvasBatch& batch, size_t firstPiece, const Vec2& canvasSize,
               const Vec2& pixelSize);
  /// The piece from which the picture holds the interface.
  static size_t SplitFor(Layer& layer, const CanvasBatch& batch, const CanvasDamage::Result& damage);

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
  std::vector<size_t> mUpperStarts;
};

}  // namespace kestrow

#pragma once

#include "engine/render/canvas_batch.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/program.h"

namespace kestrow {

/// Draws an interface over the bound framebuffer.
class CanvasPass {
 public:
  explicit CanvasPass(Device& device);

  /// `canvasSize` is the extent of the batch's coordinates, which is stretched over `pixelSize`.
  void Draw(const CanvasBatch& batch, const Vec2& canvasSize, const Vec2& pixelSize);

 private:
  Device& mDevice;
  Geometry mStream;
  Program mPlain;
  Program mTextured;
  Program mGrey;
};

}  // namespace kestrow

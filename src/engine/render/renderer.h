#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace kestrow {

/// How the edges of the 3D picture are smoothed.
enum class Smoothing {
  Off,
  Filter,       ///< One cheap pass over the finished picture, which a CPU rasteriser can afford.
  Multisample,  ///< Four samples a pixel.
};

/// The passes of a frame, in the order in which they are drawn.
enum class RenderPass { Shadows, Opaque, Sky, Translucent, Smoothing, Interface, Count };

struct RenderStats {
  /// Of every pass, shadows and interface included.
  int drawCalls = 0;
  /// What the cameras drew of the world, without shadows and interface.
  int triangles = 0;
  /// Processor time of all the device's threads by pass, in milliseconds; zeros unless the renderer times its passes.
  std::array<double, static_cast<size_t>(RenderPass::Count)> passMs{};
};

/// Draws what the enabled cameras see. It is the only part of the engine that needs a graphics context: make it while
/// an OpenGL ES 3 context is current, and destroy it before that context. The window needs no depth buffer.
class Renderer {
 public:
  /// Picks the best smoothing that the device can afford. Throws when a shader does not compile.
  Renderer();
  ~Renderer();

  /// Begins the next frame with what needs nothing of the window: it gathers what the first camera sees and draws the
  /// sun's depth map for it into a texture that the frame before does not read. So this can be done while the device
  /// still finishes that frame, which may then be shown. `DrawFrame` draws the rest, before anything in the scene
  /// changes.
  void PrepareFrame(int width, int height);

  /// Draws one frame into the window's back buffer, whose size in pixels is given: the rest of the prepared one, or a
  /// whole one.
  void DrawFrame(int width, int height);

  /// Returns when the device has finished the last frame drawn, though not what was prepared after it.
  void Finish();

  /// The picture of the last frame drawn. Call it before the buffers are swapped.
  std::shared_ptr<Texture> ReadPixels();

  void SetSmoothing(Smoothing smoothing);

  /// Makes each pass wait for the device to finish it, so that its time can be told apart. That slows a frame down.
  void TimePasses(bool timed);

  /// Of the last frame.
  const RenderStats& Stats() const;

 private:
  class Frame;
  std::unique_ptr<Frame> mFrame;
};

}  // namespace kestrow

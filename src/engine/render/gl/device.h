#pragma once

#include <ctime>
#include <deque>
#include <optional>

#include "engine/render/gl/device_cache.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace kestrow {

/// Geometry with the layout of `MeshVertex`: position, normal, uv, colour.
struct MeshGeometry : Geometry {
  MeshGeometry();
};

/// What the passes share: the device's copies of meshes and textures, and the count of draw calls.
class Device {
 public:
  Device();

  /// Frees the copies of whatever has died, and zeroes the counts.
  void BeginFrame();

  const Geometry& GeometryOf(const Mesh& mesh, size_t part);

  /// Binds the up-to-date copy of a texture, with premultiplied alpha, as `uImage`; plain white for null.
  GLuint BindImage(const Texture* texture);

  void Draw(const Geometry& geometry, size_t firstIndex, size_t indexCount);

  /// In this frame, by all passes.
  size_t IndicesDrawn() const { return mIndicesDrawn; }

  /// Draws one triangle over the whole viewport, for `kScreenVertexShader`.
  void DrawScreen();

  /// When passes are timed: waits for the device, and adds the time since the last mark to the pass, if one is given.
  void MarkPass(std::optional<RenderPass> pass = std::nullopt);

  const bool drawsOnTheCpu;
  RenderStats stats;
  bool timesPasses = false;

 private:
  DeviceCache<Mesh, std::deque<MeshGeometry>> mMeshes;
  DeviceCache<Texture, GlTexture> mTextures;
  std::shared_ptr<Texture> mWhite;
  GlVertexArray mNoAttributes;
  size_t mIndicesDrawn = 0;
  size_t mIndicesHandedOver = 0;
  std::clock_t mLastMark = 0;
};

}  // namespace kestrow

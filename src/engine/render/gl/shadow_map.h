#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/mesh_batcher.h"

namespace kestrow {

/// The sun's depth picture. What stands still is drawn into it once and kept; only what moves is added in each frame.
class ShadowMap {
 public:
  explicit ShadowMap(Device& device);

  /// Changes the bound framebuffer and the viewport.
  void Update(const DrawList& list, const CameraView& sun);

  /// None before the first update.
  GLuint DepthTexture() const { return mWhole ? GLuint(mWhole->depth) : 0; }

  /// From the world to the texture's coordinates and depth.
  const Mat4& WorldToShadow() const { return mWorldToShadow; }

  /// False when the box lies so far beside the map that every point of it reads the map's empty rim, fully lit.
  bool Reaches(const Bounds& box) const;

 private:
  struct Layer {
    Layer();
    GlTexture depth;
    GlFramebuffer framebuffer;
  };

  struct StillCaster {
    const Mesh::Chunk* chunk;
    Mat4 pose;
    bool operator==(const StillCaster&) const = default;
  };

  void DrawCasters(const std::vector<const DrawList::MeshItem*>& casters, const CameraView& sun);

  MeshBatcher mBatcher;
  Program mProgram;
  // Made when first needed: a screen of interface alone has no sun, a road that scrolls by keeps nothing, and each map
  // takes 6 MB.
  std::optional<Layer> mStill;
  std::optional<Layer> mWhole;
  std::vector<StillCaster> mStillCasters;
  Mat4 mWorldToShadow{0.0f};
  /// Where the whole map differs from the still one, in its coordinates.
  Bounds mMovingArea;
};

}  // namespace kestrow

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/mesh_batcher.h"

namespace kestrow {

/// The sun's depth picture. What stands still is drawn into it once and kept; only what moves is added in each frame.
/// Two whole maps are drawn in turn, so that one update can be drawn while the device still reads the one before.
class ShadowMap {
 public:
  /// What it poses is kept in `posed` for the passes that follow it.
  ShadowMap(Device& device, PosedPoints& posed);

  /// Changes the bound framebuffer and the viewport.
  void Update(const DrawList& list, const CameraView& sun);

  /// Of the last update; none before the first.
  GLuint DepthTexture() const { return mWholes[mLatest] ? GLuint(mWholes[mLatest]->depth) : 0; }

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

  /// Texels from `low` up to but not including `high`.
  struct TexelBox {
    Vec2i low;
    Vec2i high;
    int64_t Texels() const { return int64_t(high.x - low.x) * (high.y - low.y); }
  };

  /// A map that the passes read, with where it may differ from the still one; they do not overlap much.
  struct WholeLayer : Layer {
    std::vector<TexelBox> movingBoxes;
  };

  /// Notes that a whole map differs from the still one within the area, in the map's coordinates.
  static void AddMovingBox(std::vector<TexelBox>& boxes, const Bounds& area);
  void DrawCasters(const std::vector<const DrawList::MeshItem*>& casters, const CameraView& sun);

  MeshBatcher mBatcher;
  /// For what is drawn as it is in the mesh, and for what the batcher gathers in the world.
  Program mProgram;
  Program mPosedProgram;
  // Made when first needed: a screen of interface alone has no sun, a road that scrolls by keeps nothing, and each map
  // takes 6 MB.
  std::optional<Layer> mStill;
  std::array<std::optional<WholeLayer>, 2> mWholes;
  /// The one drawn by the last update.
  size_t mLatest = 0;
  std::vector<StillCaster> mStillCasters;
  Mat4 mWorldToShadow{0.0f};
};

}  // namespace kestrow

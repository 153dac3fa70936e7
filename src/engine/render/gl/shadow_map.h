#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/mesh_batcher.h"

namespace kestrow {

/// The sun's depth picture. What stands still is drawn into it once and kept; only what moves is added in each frame.
class ShadowMap {
 public:
  /// It poses the points it draws in `posed`; with `keeps`, it keeps them there for the passes that follow it.
  ShadowMap(Device& device, PosedPoints& posed, bool keeps);

  /// Changes the bound framebuffer and the viewport. Reads only the list and its meshes, so that another thread may
  /// read them too meanwhile.
  void Update(const DrawList& list, const CameraView& sun);

  /// None before the first update; the same texture from then on.
  GLuint DepthTexture() const { return mWhole ? GLuint(mWhole->depth) : 0; }

  /// From the world to the texture's coordinates and depth, once it is updated for the sun.
  static Mat4 WorldToShadow(const CameraView& sun);

  /// False when the box lies so far beside the map that every point of it reads the map's empty rim, fully lit.
  static bool Reaches(const Mat4& worldToShadow, const Bounds& box);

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

  /// Notes that the whole map differs from the still one within the area, in the map's coordinates.
  void AddMovingBox(const Bounds& area);
  void DrawCasters(const std::vector<const DrawList::MeshItem*>& casters, const CameraView& sun);

  MeshBatcher mBatcher;
  /// For what is drawn as it is in the mesh, and for what the batcher gathers in the world.
  Program mProgram;
  Program mPosedProgram;
  // Made when first needed: a screen of interface alone has no sun, a road that scrolls by keeps nothing, and each map
  // takes 6 MB.
  std::optional<Layer> mStill;
  std::optional<Layer> mWhole;
  std::vector<StillCaster> mStillCasters;
  Mat4 mWorldToShadow{0.0f};
  /// Where the whole map may differ from the still one; they do not overlap much.
  std::vector<TexelBox> mMovingBoxes;
};

}  // namespace kestrow

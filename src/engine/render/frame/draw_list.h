#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/canvas_batch.h"
#include "engine/render/frame/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kestrow {

struct Lighting;

/// What one camera sees in one frame. Drawables fill it; what they point to stays alive until the frame is drawn.
class DrawList {
 public:
  struct MeshItem {
    const Mesh* mesh = nullptr;
    const Mesh::Chunk* chunk = nullptr;
    const Material* material = nullptr;
    /// Into the world: one matrix, or one for each joint.
    std::span<const Mat4> pose;
    Bounds worldBounds;
    bool castsShadow = false;
    /// It has stood still for a while, so its shadow is worth keeping from frame to frame.
    bool still = false;
    /// False on a coarser copy that only casts the shadow of what the camera is shown.
    bool shown = true;
  };

  /// The colour is multiplied by its opacity already; one with no alpha at all only adds light.
  struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
  };

  /// A run of translucent quadrilaterals that is sorted among the others as one.
  struct SpriteItem {
    const Texture* texture = nullptr;
    float depth = 0.0f;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
  };

  /// Empties the list for another view, which covers `pixels` of the screen or its target.
  void Begin(const CameraView& view, Vec2 pixels = Vec2(1.0f));

  const CameraView& GetView() const { return mView; }
  Vec2 PixelSize() const { return mPixels; }

  void AddMesh(const MeshItem& item) { mMeshes.push_back(item); }

  /// Starts a run of sprites around `center`. Of two runs at one place, the one with the greater `lift` (in metres
  /// towards the eye) is drawn over the other.
  void BeginSprites(const Texture* texture, const Vec3& center, float lift = 0.0f);

  /// Adds four corners, in order round the edge, to the current run.
  void AddSprite(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d);

  /// The interface, drawn over everything else that this camera shows.
  CanvasBatch& Canvas() { return mCanvas; }

  std::span<const MeshItem> Meshes() const { return mMeshes; }
  std::span<const SpriteItem> Sprites() const { return mSprites; }
  std::span<const SpriteVertex> SpriteVertices() const { return mSpriteVertices; }

  /// The light of the place, when the camera sees one.
  const Lighting* lighting = nullptr;

 private:
  CameraView mView;
  Vec2 mPixels{1.0f};
  std::vector<MeshItem> mMeshes;
  std::vector<SpriteItem> mSprites;
  std::vector<SpriteVertex> mSpriteVertices;
  CanvasBatch mCanvas;
};

}  // namespace kestrow

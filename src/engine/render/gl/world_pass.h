#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/mesh_batcher.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_lighting.h"

namespace kestrow {

/// Draws the meshes and sprites of one camera: the opaque ones near to far, the sky, then the translucent ones far to
/// near.
class WorldPass {
 public:
  explicit WorldPass(Device& device);

  /// Brings the list's shadows up to date; changes the bound framebuffer. Call it before `Draw`.
  void Prepare(const DrawList& list, const Lighting& lighting);

  /// Draws into the bound framebuffer, whose viewport is `pixels` in size when it holds one sample at each pixel's
  /// centre and zero otherwise.
  void Draw(const DrawList& list, const Lighting& lighting, bool withSky, Vec2 pixels);

 private:
  using Items = std::vector<const DrawList::MeshItem*>;

  void DrawOpaque(Items items);
  void DrawSky();
  void DrawTranslucent(Items items);
  void DrawMesh(const DrawList::MeshItem& item, unsigned work);
  /// Starts gathering the items on the workers, to be drawn in this order.
  void PlanMeshes(const Items& items);
  MeshGatherer::Job JobOf(const DrawList::MeshItem& item) const;
  /// The bits of the program's work that depend on where the item lies.
  unsigned WorkOf(const DrawList::MeshItem& item) const;
  void ApplyMaterial(const Material& material, unsigned work);
  void FlushMeshes();
  void FlushSprites();

  Device& mDevice;
  WorkerPool mWorkers;
  PosedPoints mPosed;
  MeshBatcher mBatcher;
  ShadowMap mShadowMap;
  /// By the bits of their work; each is compiled when it is first needed.
  std::array<std::optional<Program>, 16> mMeshPrograms;
  Program mSkyProgram;
  Program mSpriteProgram;
  Geometry mSpriteStream;

  // The drawing in progress.
  const DrawList* mList = nullptr;
  const Lighting* mLighting = nullptr;
  Vec2 mPixels{0.0f};
  const Material* mMaterial = nullptr;
  unsigned mWork = 0;
  Program* mMeshProgram = nullptr;
  const Texture* mSpriteTexture = nullptr;
  std::vector<DrawList::SpriteVertex> mSpriteVertices;
  std::vector<MeshGatherer::Job> mJobs;
};

}  // namespace kestrow

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/mesh_batcher.h"
#include "engine/render/gl/shadow_map.h"
#include "engine/render/scene_lighting.h"

namespace kestrow {

/// Draws the meshes and sprites of one camera: the opaque ones near to far, the sky, then the translucent ones far to
/// near.
///
/// Where a second context can be made, the shadows are drawn there, on a thread of its own, while this one begins the
/// picture; it waits for them before it hands over anything that reads them.
class WorldPass {
 public:
  /// With `oneContext`, or where no second context can be made, the shadows are drawn on this one.
  WorldPass(Device& device, bool oneContext);
  ~WorldPass();

  /// Brings the list's shadows up to date, or starts to; may change the bound framebuffer. Call it before `Draw`, and
  /// leave the list as it is until `Draw` returns.
  void Prepare(const DrawList& list, const Lighting& lighting);

  /// Draws into the bound framebuffer. Returns once the shadows are done too.
  void Draw(const DrawList& list, const Lighting& lighting, bool withSky);

  bool DrawsShadowsAside() const { return mSide != nullptr; }

 private:
  using Items = std::vector<const DrawList::MeshItem*>;
  /// The second context, and what it draws the shadows with.
  struct Side;

  void AwaitShadows();
  /// Changing which programs and textures the device reads, once it was handed something that reads the shadows, makes
  /// a CPU rasteriser draw that at once: the shadows must be done before.
  void BeforeTexturesChange();

  void DrawOpaque(Items items);
  void DrawSky();
  void DrawTranslucent(Items items);
  void DrawMesh(const DrawList::MeshItem& item, unsigned work);
  /// The bits of the program's work that depend on where the item lies.
  unsigned WorkOf(const DrawList::MeshItem& item) const;
  void ApplyMaterial(const Material& material, unsigned work);
  void FlushMeshes();
  void FlushSprites();

  Device& mDevice;
  PosedPoints mPosed;
  MeshBatcher mBatcher;
  std::unique_ptr<Side> mSide;
  /// Without a second context.
  std::optional<ShadowMap> mShadowMap;
  GLuint mShadowTexture = 0;
  Mat4 mWorldToShadow{0.0f};
  /// Whether the device may have been handed something that reads the shadows since they were started.
  bool mShadowsRead = false;
  const Program* mProgramInUse = nullptr;
  /// By the bits of their work; each is compiled when it is first needed.
  std::array<std::optional<Program>, 16> mMeshPrograms;
  Program mSkyProgram;
  Program mSpriteProgram;
  Geometry mSpriteStream;

  // The drawing in progress.
  const DrawList* mList = nullptr;
  const Lighting* mLighting = nullptr;
  const Material* mMaterial = nullptr;
  unsigned mWork = 0;
  Program* mMeshProgram = nullptr;
  const Texture* mSpriteTexture = nullptr;
  std::vector<DrawList::SpriteVertex> mSpriteVertices;
};

}  // namespace kestrow

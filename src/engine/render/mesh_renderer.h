#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/detail_choice.h"
#include "engine/render/frame/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kestrow {

/// What plain and skinned renderers share: a mesh, and a material for each of its parts. Parts past the end of
/// `materials` use its last entry. A mesh with coarser levels is drawn from the coarsest that its size on the screen
/// allows, and casts its shadow from one that may be coarser still.
class ModelRenderer : public Drawable {
 public:
  void Describe(Fields& f) override;

  /// The first material, which other renderers may use too; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

  /// Replaces the first material.
  void SetMaterial(std::shared_ptr<Material> material);

  /// A material that may be changed without touching any other object: a shared one is replaced by a copy first.
  /// Throws when there is none at `index`.
  Material& OwnMaterial(size_t index = 0);

  /// A box around the mesh where it is now.
  virtual Bounds WorldBounds() const = 0;

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  /// While set, every part is drawn with this instead of its own material.
  std::shared_ptr<Material> overrideMaterial;
  bool castsShadow = true;

 protected:
  void Submit(DrawList& list, std::span<const Mat4> pose, const Bounds& bounds, bool still);

 private:
  void SubmitLevel(DrawList& list, const Mesh& level, std::span<const Mat4> pose, const Bounds& bounds, bool still,
                   bool shown, bool casts) const;

  DetailChoice mDetail;
  DetailChoice mShadowDetail;
};

/// Draws a mesh at its node.
class MeshRenderer : public ModelRenderer {
 public:
  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

 private:
  Mat4 mPose{1.0f};
  int mFramesUntilStill = 0;
  bool mHasBeenDrawn = false;
};

/// Draws a mesh whose vertices follow bones. Its own node's pose does not move it.
class SkinnedRenderer : public ModelRenderer {
 public:
  void Describe(Fields& f) override;
  void Draw(DrawList& list) override;
  Bounds WorldBounds() const override;

  /// Where a vertex of the mesh is now.
  Vec3 WorldPositionOf(const MeshVertex& vertex) const;

  /// One node for each joint of the mesh. A joint without a living bone keeps its bind pose under this node.
  std::vector<Ref<Node>> bones;

 private:
  Mat4 JointMatrix(size_t joint) const;

  std::vector<Mat4> mPose;
};

}  // namespace kestrow

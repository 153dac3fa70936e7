#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <limits>

#include "engine/render/frame/draw_list.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

// Each change in what counts as still redraws all still shadows, so whatever has moved once must rest for long.
constexpr int kFramesUntilStill = 20;
constexpr int kFramesUntilStillAgain = 300;
/// A shadow's edge is softened over a couple of the map's texels, so a shadow shows what a figure of this share of its
/// height would: of its height in texels, or on the screen where the texels are finer than the screen's pixels.
constexpr float kShadowDetailShare = 0.5f;
/// Where one texel spans more of the screen's pixels than this, as on a figure near the camera, each texel that a
/// coarser caster would cover or leave moves the shadow's edge by a step that shows, so the screen decides alone.
constexpr float kMostPixelsPerTexel = 1.5f;

}  // namespace

KESTROW_COMPONENT(MeshRenderer);
KESTROW_COMPONENT(SkinnedRenderer);

void ModelRenderer::Describe(Fields& f) {
  f("mesh", mesh);
  f("materials", materials);
  f("castsShadow", castsShadow);
}

void ModelRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

Material& ModelRenderer::OwnMaterial(size_t index) {
  std::shared_ptr<Material>& material = materials.at(index);
  if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material());
  return *material;
}

void ModelRenderer::Submit(DrawList& list, std::span<const Mat4> pose, const Bounds& bounds, bool still) {
  if (mesh->Coarser().empty()) return SubmitLevel(list, *mesh, pose, bounds, still, true, castsShadow);
  const float pixels = ScreenHeight(list.GetView(), list.PixelSize(), bounds);
  const size_t shown = mDetail.Choose(mesh->Coarser(), pixels);
  // The shadow's size in the map is known only once the place's light has been drawn into the list, as it is before
  // anything that walks in it.
  const Lighting* light = list.lighting && list.lighting->shadows ? list.lighting : nullptr;
  const float texels = light ? glm::length(bounds.Size()) * light->ShadowTexelsPerMetre() : pixels;
  const float shadowPixels = pixels <= texels * kMostPixelsPerTexel ? std::min(pixels, texels) : pixels;
  const size_t shadow = castsShadow ? mShadowDetail.Choose(mesh->Coarser(), shadowPixels * kShadowDetailShare) : shown;
  SubmitLevel(list, DetailChoice::MeshAt(*mesh, shown), pose, bounds, still, true, castsShadow && shadow == shown);
  if (shadow != shown) SubmitLevel(list, DetailChoice::MeshAt(*mesh, shadow), pose, bounds, still, false, true);
}

void ModelRenderer::SubmitLevel(DrawList& list, const Mesh& level, std::span<const Mat4> pose, const Bounds& bounds,
                                bool still, bool shown, bool casts) const {
  static const Material kPlain;
  const bool isSplit = level.Chunks().size() > level.Parts().size();
  for (const Mesh::Chunk& chunk : level.Chunks()) {
    const Material* material = overrideMaterial.get();
    if (!material && !materials.empty()) material = materials[std::min(chunk.part, materials.size() - 1)].get();
    const Bounds box = isSplit ? chunk.bounds.Transformed(pose.front()) : bounds;
    list.AddMesh({&level, &chunk, material ? material : &kPlain, pose, box, casts, still, shown});
  }
}

void MeshRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  const Mat4 pose = GetNode()->WorldMatrix();
  if (!mHasBeenDrawn) {
    mFramesUntilStill = kFramesUntilStill;
  } else if (pose != mPose) {
    mFramesUntilStill = kFramesUntilStillAgain;
  } else if (mFramesUntilStill > 0) {
    --mFramesUntilStill;
  }
  mHasBeenDrawn = true;
  mPose = pose;
  Submit(list, {&mPose, 1}, WorldBounds(), mFramesUntilStill == 0);
}

Bounds MeshRenderer::WorldBounds() const {
  return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetNode()->WorldMatrix());
}

void SkinnedRenderer::Describe(Fields& f) {
  ModelRenderer::Describe(f);
  f("bones", bones);
}

void SkinnedRenderer::Draw(DrawList& list) {
  if (!mesh) return;
  mPose.resize(std::max<size_t>(mesh->InverseBindPoses().size(), 1));
  for (size_t joint = 0; joint < mPose.size(); ++joint) mPose[joint] = JointMatrix(joint);
  Submit(list, mPose, WorldBounds(), false);
}

Bounds SkinnedRenderer::WorldBounds() const {
  Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  const std::span<const float> reaches = mesh ? mesh->JointReaches() : std::span<const float>();
  for (size_t joint = 0; joint < std::min(reaches.size(), bones.size()); ++joint) {
    if (reaches[joint] < 0.0f || !bones[joint]) continue;
    const Mat4& bone = bones[joint]->WorldMatrix();
    const float reach = reaches[joint] * glm::length(Vec3(bone[1]));
    box = {glm::min(box.min, Vec3(bone[3]) - reach), glm::max(box.max, Vec3(bone[3]) + reach)};
  }
  return box.min.x <= box.max.x ? box : (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetNode()->WorldMatrix());
}

Vec3 SkinnedRenderer::WorldPositionOf(const MeshVertex& vertex) const {
  return Vec3(JointMatrix(vertex.joint) * Vec4(vertex.position, 1.0f));
}

Mat4 SkinnedRenderer::JointMatrix(size_t joint) const {
  if (joint >= bones.size() || joint >= mesh->InverseBindPoses().size() || !bones[joint]) {
    return GetNode()->WorldMatrix();
  }
  return bones[joint]->WorldMatrix() * mesh->InverseBindPoses()[joint];
}

}  // namespace kestrow

#include "engine/render/gl/world_pass.h"

#include <algorithm>
#include <thread>
#include <tuple>

#include "engine/render/gl/shaders.h"

namespace kestrow {
namespace {

using MeshItem = DrawList::MeshItem;
using SpriteVertex = DrawList::SpriteVertex;

// The bits of a mesh program's work; only the first two depend on more than the material.
constexpr unsigned kShadowed = 1;
constexpr unsigned kFogged = 2;
constexpr unsigned kTextured = 4;
constexpr unsigned kCovered = 8;
/// Metres before the fog's start within which an item still takes the program with fog, for the rounding's sake.
constexpr float kFogMargin = 0.05f;
/// Threads that gather meshes beside the one that draws; a CPU rasteriser's threads want the other cores.
constexpr size_t kGatheringWorkers = 3;

/// How far ahead of the eye the box reaches.
float FarthestDepth(const CameraView& view, const Bounds& box) {
  return view.DepthOf(box.Center()) + glm::dot(glm::abs(view.forward), box.Size() * 0.5f);
}

/// The middle of the depths at which the box lies ahead of the eye. Ground that reaches round the eye then goes after
/// the street laid over it, and the depth test spares it the shading there.
float SeenMiddleDepth(const CameraView& view, const Bounds& box) {
  const float reach = glm::dot(glm::abs(view.forward), box.Size() * 0.5f);
  const float middle = view.DepthOf(box.Center());
  return middle >= reach ? middle : (middle + reach) * 0.5f;
}

bool LookAlike(const Material& a, const Material& b) {
  const auto look = [](const Material& m) {
    return std::tie(m.shading, m.blend, m.color, m.texture, m.uvOffset, m.grey, m.rim, m.doubleSided, m.fogged);
  };
  return look(a) == look(b);
}

}  // namespace

WorldPass::WorldPass(Device& device)
    : mDevice(device),
      mWorkers(std::min<size_t>(kGatheringWorkers, std::max(std::thread::hardware_concurrency(), 1u) - 1)),
      mBatcher(device, MeshBatcher::Stream::Whole, &mPosed, false, &mWorkers),
      mShadowMap(device, mPosed),
      mSkyProgram(kScreenVertexShader, kSkyFragmentShader),
      mSpriteProgram(kSpriteVertexShader, kSpriteFragmentShader, "#define TEXTURED"),
      mSpriteStream(sizeof(SpriteVertex), {{3, GL_FLOAT, offsetof(SpriteVertex, position)},
                                           {2, GL_FLOAT, offsetof(SpriteVertex, uv)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(SpriteVertex, color)}}) {}

void WorldPass::Prepare(const DrawList& list, const Lighting& lighting) {
  mPosed.Begin(list);
  if (lighting.shadows) mShadowMap.Update(list, lighting.SunView());
}

void WorldPass::Draw(const DrawList& list, const Lighting& lighting, bool withSky, Vec2 pixels) {
  mList = &list;
  mLighting = &lighting;
  mPixels = pixels;
  Items opaque;
  Items translucent;
  for (const MeshItem& item : list.Meshes()) {
    if (!item.shown || item.material->color.a <= 0.0f || !list.GetView().Sees(item.worldBounds)) continue;
    (item.material->IsTranslucent() ? translucent : opaque).push_back(&item);
  }

  BindTexture(kDepthUnit, lighting.shadows ? mShadowMap.DepthTexture() : 0);
  glEnable(GL_DEPTH_TEST);
  const size_t indicesBefore = mDevice.IndicesDrawn();
  mDevice.MarkPass();
  DrawOpaque(std::move(opaque));
  mDevice.MarkPass(RenderPass::Opaque);
  if (withSky) DrawSky();
  mDevice.MarkPass(RenderPass::Sky);
  DrawTranslucent(std::move(translucent));
  mDevice.MarkPass(RenderPass::Translucent);
  glDepthMask(GL_TRUE);
  mDevice.stats.triangles += static_cast<int>((mDevice.IndicesDrawn() - indicesBefore) / 3);
  mBatcher.EndPlan();
  mPosed.End();
}

void WorldPass::DrawOpaque(Items items) {
  // Small items come first, look by look; they are mostly figures and props, which hide the large scenery. A look takes
  // the fog's work for all its items when any of them reaches into the fog, so that it stays one call.
  struct Look {
    const Material* material;
    bool shadowed;
    unsigned work;
  };
  std::vector<Look> looks;
  std::vector<std::tuple<size_t, float, const MeshItem*>> order;
  for (const MeshItem* item : items) {
    if (!MeshBatcher::IsSmall(*item)) {
      order.emplace_back(items.size(), SeenMiddleDepth(mList->GetView(), item->worldBounds), item);
      continue;
    }
    const unsigned work = WorkOf(*item);
    const bool shadowed = work & kShadowed;
    const size_t group =
        std::ranges::find_if(
            looks,
            [&](const Look& look) { return look.shadowed == shadowed && LookAlike(*look.material, *item->material); }) -
        looks.begin();
    if (group == looks.size()) looks.push_back({item->material, shadowed, 0});
    looks[group].work |= work;
    order.emplace_back(group, mList->GetView().DepthOf(item->worldBounds.Center()), item);
  }
  std::ranges::sort(order);
  items.clear();
  for (const auto& [group, depth, item] : order) items.push_back(item);
  PlanMeshes(items);

  glDisable(GL_BLEND);
  for (const auto& [group, depth, item] : order)
    DrawMesh(*item, group < looks.size() ? looks[group].work : WorkOf(*item));
  FlushMeshes();
}

void WorldPass::DrawSky() {
  const CameraView& view = mList->GetView();
  const Mat4 clipToWorld = glm::inverse(view.worldToClip);
  const auto towards = [&](float x, float y) {
    const Vec4 point = clipToWorld * Vec4(x, y, 0.9f, 1.0f);
    return Vec3(point) / point.w - view.position;
  };
  const Vec3 corner = towards(-1.0f, -1.0f);
  mSkyProgram.Use();
  mSkyProgram.Set("uCorner", corner);
  mSkyProgram.Set("uAcross", towards(1.0f, -1.0f) - corner);
  mSkyProgram.Set("uUpward", towards(-1.0f, 1.0f) - corner);
  mSkyProgram.Set("uTop", Vec3(mLighting->skyTop.ToVec4()));
  mSkyProgram.Set("uMiddle", Vec3(mLighting->skyMiddle.ToVec4()));
  mSkyProgram.Set("uHorizon", Vec3(mLighting->horizon.ToVec4()));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  mDevice.DrawScreen();
}

void WorldPass::DrawTranslucent(Items items) {
  const auto depthOf = [&](const MeshItem* item) { return mList->GetView().DepthOf(item->worldBounds.Center()); };
  std::ranges::stable_sort(items, std::greater(), depthOf);
  std::vector<DrawList::SpriteItem> sprites(mList->Sprites().begin(), mList->Sprites().end());
  std::ranges::stable_sort(sprites, std::greater(), &DrawList::SpriteItem::depth);
  PlanMeshes(items);

  glEnable(GL_BLEND);
  auto mesh = items.begin();
  for (const DrawList::SpriteItem& run : sprites) {
    // A run whose sprites were all out of sight has nothing to draw, and splits no call.
    if (run.vertexCount == 0) continue;
    for (; mesh != items.end() && depthOf(*mesh) >= run.depth; ++mesh) {
      FlushSprites();
      DrawMesh(**mesh, WorkOf(**mesh));
    }
    FlushMeshes();
    if (run.texture != mSpriteTexture) FlushSprites();
    mSpriteTexture = run.texture;
    const auto vertices = mList->SpriteVertices().subspan(run.firstVertex, run.vertexCount);
    mSpriteVertices.insert(mSpriteVertices.end(), vertices.begin(), vertices.end());
  }
  FlushSprites();
  for (; mesh != items.end(); ++mesh) DrawMesh(**mesh, WorkOf(**mesh));
  FlushMeshes();
}

void WorldPass::DrawMesh(const MeshItem& item, unsigned work) {
  if (!mMaterial || !LookAlike(*mMaterial, *item.material) || work != mWork) {
    FlushMeshes();
    ApplyMaterial(*item.material, work);
  }
  const MeshGatherer::Job job = JobOf(item);
  mBatcher.Add(item, *mMeshProgram, job.focus, job.view, job.pixels);
}

void WorldPass::PlanMeshes(const Items& items) {
  mJobs.clear();
  for (const MeshItem* item : items) mJobs.push_back(JobOf(*item));
  mBatcher.Plan(mJobs);
}

MeshGatherer::Job WorldPass::JobOf(const MeshItem& item) const {
  const CameraView& view = mList->GetView();
  return {&item, item.material->doubleSided ? Vec4(0.0f) : view.focus, &view, mPixels};
}

// What lies beside the shadow map is lit all over, and what lies wholly before the fog is clear of it: the programs
// without that work draw it for less and give the same colours.
unsigned WorldPass::WorkOf(const MeshItem& item) const {
  const Material& material = *item.material;
  const bool shadowed = mLighting->shadows && material.shading == Shading::Lit && mShadowMap.Reaches(item.worldBounds);
  const bool fogged =
      material.fogged && FarthestDepth(mList->GetView(), item.worldBounds) > mLighting->fogStart - kFogMargin;
  return (shadowed ? kShadowed : 0) | (fogged ? kFogged : 0);
}

void WorldPass::ApplyMaterial(const Material& material, unsigned work) {
  const bool textured = material.texture && material.shading != Shading::Flat;
  const unsigned variant = work | (textured ? kTextured : 0) | (material.IsTranslucent() ? kCovered : 0);
  std::optional<Program>& slot = mMeshPrograms[variant];
  if (!slot) {
    std::string defines;
    for (const auto& [bit, define] : {std::pair(kShadowed, "SHADOWED"), std::pair(kFogged, "FOGGED"),
                                      std::pair(kTextured, "TEXTURED"), std::pair(kCovered, "COVERED")}) {
      if (variant & bit) defines += std::string("#define ") + define + "\n";
    }
    slot.emplace(kMeshVertexShader, kMeshFragmentShader, defines);
  }
  Program& program = *slot;
  mMaterial = &material;
  mWork = work;
  mMeshProgram = &program;

  const CameraView& view = mList->GetView();
  const Lighting& light = *mLighting;
  const bool additive = material.blend == Blend::Additive;
  program.Use();
  program.Set("uWorldToClip", view.worldToClip);
  program.Set("uWorldToShadow", mShadowMap.WorldToShadow());
  program.Set("uEye", view.position);
  program.Set("uForward", view.forward);
  program.Set("uSunDirection", glm::normalize(light.sunDirection));
  program.Set("uSunColor", light.sunColor);
  program.Set("uAmbientGround", light.ambientGround);
  program.Set("uAmbientSky", light.ambientSky);
  program.Set("uFog",
              Vec2(light.fogStart, material.fogged ? 1.0f / std::max(light.fogEnd - light.fogStart, 1.0f) : 0.0f));
  program.Set("uFogColor", additive ? Vec3(0.0f) : Vec3(light.horizon.ToVec4()));
  program.Set("uColor", material.color.ToVec4());
  program.Set("uCover", Vec2(material.color.a, additive ? 0.0f : material.color.a));
  program.Set("uLit", material.shading == Shading::Lit ? 1.0f : 0.0f);
  program.Set("uFlat", material.shading == Shading::Flat ? 1.0f : 0.0f);
  program.Set("uGrey", material.grey);
  program.Set("uRim", material.rim);
  program.Set("uUvOffset", material.uvOffset);
  if (textured) mDevice.BindImage(material.texture.get());
  SetCapability(GL_CULL_FACE, !material.doubleSided);
  // A solid thing that is fading in or out still hides its own far side.
  glDepthMask(material.blend == Blend::Opaque);
}

void WorldPass::FlushMeshes() {
  if (mMaterial) mBatcher.Flush();
  mMaterial = nullptr;
}

void WorldPass::FlushSprites() {
  if (mSpriteVertices.empty()) return;
  std::vector<uint32_t> indices;
  AppendQuadIndices(mSpriteVertices.size(), indices);
  mSpriteStream.Upload(std::as_bytes(std::span(mSpriteVertices)), indices);
  mSpriteProgram.Use();
  mSpriteProgram.Set("uWorldToClip", mList->GetView().worldToClip);
  mDevice.BindImage(mSpriteTexture);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  mDevice.Draw(mSpriteStream, 0, indices.size());
  mSpriteVertices.clear();
}

}  // namespace kestrow

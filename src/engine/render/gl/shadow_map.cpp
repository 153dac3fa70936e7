#include "engine/render/gl/shadow_map.h"

#include "engine/render/gl/shaders.h"
#include "engine/render/scene_lighting.h"

namespace kestrow {
namespace {

/// The shadow box's long side lies upright in the map.
constexpr Vec2i kSize = Lighting::kShadowTexels;

Mat4 ClipToTexture() { return glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f)); }

}  // namespace

ShadowMap::Layer::Layer() {
  BindTexture(kDepthUnit, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize.x, kSize.y);
  SetSampling(GL_LINEAR, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(Device& device, PosedPoints& posed)
    : mBatcher(device, MeshBatcher::Stream::Positions, &posed, /*keeps=*/true),
      mProgram(kCasterVertexShader, kCasterFragmentShader),
      mPosedProgram(kCasterVertexShader, kCasterFragmentShader, "#define POSED") {}

void ShadowMap::Update(const DrawList& list, const CameraView& sun) {
  // Not the map that the last frame reads, which the device may not have finished with.
  mLatest = 1 - mLatest;
  std::optional<WholeLayer>& whole = mWholes[mLatest];
  if (!whole) {
    whole.emplace();
    AddMovingBox(whole->movingBoxes, {kZero, kOne});
  }
  std::vector<const DrawList::MeshItem*> still;
  std::vector<const DrawList::MeshItem*> moving;
  std::vector<StillCaster> stillCasters;
  for (const DrawList::MeshItem& item : list.Meshes()) {
    if (!item.castsShadow || item.material->IsTranslucent() || !sun.Sees(item.worldBounds)) continue;
    (item.still ? still : moving).push_back(&item);
    if (item.still) stillCasters.push_back({item.chunk, item.pose.front()});
  }

  // Only the faces turned away from the sun are drawn: no lit face can shadow itself, and the ground costs nothing.
  // The outermost texels stay empty, so that everything beyond the map is lit.
  BindTexture(kDepthUnit, 0);
  glViewport(0, 0, kSize.x, kSize.y);
  glScissor(1, 1, kSize.x - 2, kSize.y - 2);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  for (Program* program : {&mProgram, &mPosedProgram}) {
    program->Use();
    program->Set("uWorldToClip", sun.worldToClip);
  }

  const Mat4 worldToShadow = ClipToTexture() * sun.worldToClip;
  if (worldToShadow != mWorldToShadow || stillCasters != mStillCasters) {
    mWorldToShadow = worldToShadow;
    mStillCasters = std::move(stillCasters);
    // Where everything moves, as on a road that scrolls by, the kept picture is never needed nor made.
    if (!mStillCasters.empty()) {
      if (!mStill) mStill.emplace();
      glBindFramebuffer(GL_FRAMEBUFFER, mStill->framebuffer);
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawCasters(still, sun);
    }
    for (std::optional<WholeLayer>& layer : mWholes) {
      if (!layer) continue;
      layer->movingBoxes.clear();
      AddMovingBox(layer->movingBoxes, {kZero, kOne});
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, whole->framebuffer);
  if (mStillCasters.empty()) {
    // Clearing costs a CPU rasteriser next to nothing, where copying the whole map costs it more than drawing the
    // casters.
    glClear(GL_DEPTH_BUFFER_BIT);
  } else {
    // Only where the moving things were drawn over the still ones is the still picture copied back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mStill->framebuffer);
    for (const TexelBox& box : whole->movingBoxes) {
      glBlitFramebuffer(box.low.x, box.low.y, box.high.x, box.high.y, box.low.x, box.low.y, box.high.x, box.high.y,
                        GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
  }
  DrawCasters(moving, sun);
  whole->movingBoxes.clear();
  for (const DrawList::MeshItem* caster : moving)
    AddMovingBox(whole->movingBoxes, caster->worldBounds.Transformed(worldToShadow));
  glCullFace(GL_BACK);
}

void ShadowMap::AddMovingBox(std::vector<TexelBox>& boxes, const Bounds& area) {
  // The texels that the area's triangles can touch, and one more on each side.
  const Vec2i low(glm::clamp(Vec2(area.min) * Vec2(kSize) - 1.0f, Vec2(0.0f), Vec2(kSize)));
  const Vec2i high(glm::clamp(Vec2(area.max) * Vec2(kSize) + 2.0f, Vec2(low), Vec2(kSize)));
  TexelBox box{low, high};
  if (box.Texels() == 0) return;
  // Boxes that lie over one another, as those of one figure's parts do, are copied as one where that copies less.
  for (auto other = boxes.begin(); other != boxes.end();) {
    const TexelBox both{glm::min(box.low, other->low), glm::max(box.high, other->high)};
    if (both.Texels() <= box.Texels() + other->Texels()) {
      box = both;
      boxes.erase(other);
      other = boxes.begin();
    } else {
      ++other;
    }
  }
  boxes.push_back(box);
}

bool ShadowMap::Reaches(const Bounds& box) const {
  // Surfaces look up the map from a little above themselves, and filtering reads a texel further.
  const Vec2 margin = 4.0f / Vec2(kSize);
  const Bounds area = box.Transformed(mWorldToShadow);
  return area.max.x > margin.x && area.max.y > margin.y && area.min.x < 1.0f - margin.x && area.min.y < 1.0f - margin.y;
}

void ShadowMap::DrawCasters(const std::vector<const DrawList::MeshItem*>& casters, const CameraView& sun) {
  // Each depth is the nearest of those drawn over it, whatever their order, so that each program is used once.
  glEnable(GL_SCISSOR_TEST);
  mPosedProgram.Use();
  for (const DrawList::MeshItem* caster : casters) {
    if (mBatcher.Gathers(*caster)) mBatcher.Add(*caster, mPosedProgram, -sun.focus, &sun, Vec2(kSize));
  }
  mBatcher.Flush();
  mProgram.Use();
  for (const DrawList::MeshItem* caster : casters) {
    if (!mBatcher.Gathers(*caster)) mBatcher.Add(*caster, mProgram, -sun.focus);
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace kestrow

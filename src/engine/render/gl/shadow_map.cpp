#include "engine/render/gl/shadow_map.h"

#include <algorithm>

#include "engine/render/gl/shaders.h"

namespace kestrow {
namespace {

/// The shadow box's long side lies upright in the map.
const Vec2i kSize{1536, 2048};

Mat4 ClipToTexture() { return glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f)); }

/// Surfaces look up the map from this far above themselves, in metres, and with a little to spare.
constexpr float kLookupLift = 0.03f;
/// Texels round a point that its filtered lookup may read, with one to spare.
constexpr float kLookupReach = 2.0f;

/// Where, in the map's coordinates, the surfaces in the box may read it.
Bounds ReadArea(const Bounds& box, const Mat4& worldToShadow) {
  const Vec3 reach(kLookupReach / Vec2(kSize), 0.0f);
  const Bounds area = Bounds{box.min - kLookupLift, box.max + kLookupLift}.Transformed(worldToShadow);
  return {area.min - reach, area.max + reach};
}

/// Where the surfaces that the camera sees may read the map: the lit ones, which alone are shadowed.
std::vector<Bounds> ReadAreas(const DrawList& list, const Mat4& worldToShadow) {
  std::vector<Bounds> areas;
  for (const DrawList::MeshItem& item : list.Meshes()) {
    if (item.material->shading == Shading::Lit && item.material->color.a > 0.0f &&
        list.GetView().Sees(item.worldBounds))
      areas.push_back(ReadArea(item.worldBounds, worldToShadow));
  }
  return areas;
}

/// Whether a caster over `area` can darken what reads the map over `read`: it lies across it, and its nearest point
/// is no farther from the sun than the farthest there.
bool CanShade(const Bounds& area, const Bounds& read) {
  return read.max.x >= area.min.x && read.min.x <= area.max.x && read.max.y >= area.min.y && read.min.y <= area.max.y &&
         read.max.z >= area.min.z;
}

}  // namespace

ShadowMap::Layer::Layer() {
  BindTexture(kDepthUnit, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize.x, kSize.y);
  SetSampling(GL_LINEAR, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(Device& device)
    : mBatcher(device, MeshBatcher::Stream::Positions), mProgram(kCasterVertexShader, kCasterFragmentShader) {}

void ShadowMap::Update(const DrawList& list, const CameraView& sun) {
  if (!mWhole) {
    mStill.emplace();
    mWhole.emplace();
  }
  const Mat4 worldToShadow = ClipToTexture() * sun.worldToClip;
  // A moving caster is drawn anew each frame, so one whose shadow can fall on nothing in sight is left out. What
  // stands still is kept whatever the camera sees.
  const std::vector<Bounds> read = ReadAreas(list, worldToShadow);
  std::vector<const DrawList::MeshItem*> still;
  std::vector<const DrawList::MeshItem*> moving;
  std::vector<StillCaster> stillCasters;
  std::vector<Bounds> movingAreas;
  Bounds drawnArea{kOne, kZero};
  for (const DrawList::MeshItem& item : list.Meshes()) {
    if (!item.castsShadow || item.material->IsTranslucent() || !sun.Sees(item.worldBounds)) continue;
    if (item.still) {
      still.push_back(&item);
      stillCasters.push_back({item.chunk, item.pose.front()});
      continue;
    }
    const Bounds area = item.worldBounds.Transformed(worldToShadow);
    if (std::ranges::none_of(read, [&](const Bounds& box) { return CanShade(area, box); })) continue;
    moving.push_back(&item);
    movingAreas.push_back(area);
    drawnArea = {glm::min(drawnArea.min, area.min), glm::max(drawnArea.max, area.max)};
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
  mProgram.Use();
  mProgram.Set("uWorldToClip", sun.worldToClip);

  if (worldToShadow != mWorldToShadow || stillCasters != mStillCasters) {
    mWorldToShadow = worldToShadow;
    mStillCasters = std::move(stillCasters);
    mStillAreas.clear();
    for (const DrawList::MeshItem* caster : still)
      mStillAreas.push_back(caster->worldBounds.Transformed(worldToShadow));
    glBindFramebuffer(GL_FRAMEBUFFER, mStill->framebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(still, sun);
    mMovingArea = {kZero, kOne};
  }
  // Only where the last frame's moving casters lay is the whole map taken back to the kept one.
  glBindFramebuffer(GL_FRAMEBUFFER, mWhole->framebuffer);
  const Vec2i low(glm::clamp(Vec2(mMovingArea.min) * Vec2(kSize) - 1.0f, Vec2(0.0f), Vec2(kSize)));
  const Vec2i high(glm::clamp(Vec2(mMovingArea.max) * Vec2(kSize) + 2.0f, Vec2(low), Vec2(kSize)));
  if (mStillCasters.empty()) {
    // Where everything moves, as on a road that scrolls by, the kept picture is empty, and clearing costs a CPU
    // rasteriser less than copying. Clearing all of the map takes a quicker way than clearing a part of it, and is
    // taken for any large part.
    const Vec2i cleared = high - low;
    const bool isLarge = cleared.x * cleared.y > kSize.x * kSize.y / 2;
    SetCapability(GL_SCISSOR_TEST, !isLarge);
    glScissor(low.x, low.y, cleared.x, cleared.y);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(1, 1, kSize.x - 2, kSize.y - 2);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mStill->framebuffer);
    glBlitFramebuffer(low.x, low.y, high.x, high.y, low.x, low.y, high.x, high.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  DrawCasters(moving, sun);
  mMovingArea = drawnArea;
  mMovingAreas = std::move(movingAreas);
  glCullFace(GL_BACK);
}

bool ShadowMap::Reaches(const Bounds& box) const {
  // Surfaces look up the map from a little above themselves, and filtering reads a texel further.
  const Vec2 margin = 4.0f / Vec2(kSize);
  const Bounds area = box.Transformed(mWorldToShadow);
  return area.max.x > margin.x && area.max.y > margin.y && area.min.x < 1.0f - margin.x && area.min.y < 1.0f - margin.y;
}

bool ShadowMap::MayShade(const Bounds& box) const {
  const Bounds read = ReadArea(box, mWorldToShadow);
  const auto shades = [&](const Bounds& area) { return CanShade(area, read); };
  return std::ranges::any_of(mMovingAreas, shades) || std::ranges::any_of(mStillAreas, shades);
}

void ShadowMap::DrawCasters(const std::vector<const DrawList::MeshItem*>& casters, const CameraView& sun) {
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::MeshItem* caster : casters) mBatcher.Add(*caster, mProgram, -sun.focus);
  mBatcher.Flush(mProgram);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace kestrow

#include "engine/render/effects/sprite_style.h"

#include <cmath>

#include "engine/render/effects/sprite_outline.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

/// How much finer than the device may pick it the level of detail is taken to be, for the device's rounding.
constexpr float kLevelSafety = 2.0f;
/// In pixels on the screen: a smaller sprite costs the rasteriser more in the triangles of its outline than it saves.
constexpr float kLeastCutArea = 48.0f * 48.0f;

/// The coarsest mipmap level at which the device can draw any part of the quadrilateral whose corners are given in
/// order round the edge, the first being the top left of a picture of `texels`; nothing when a corner lies behind
/// the eye or the quadrilateral is too small to be worth cutting.
std::optional<int> CoarsestLevel(const DrawList& list, const std::array<Vec3, 4>& corners, Vec2 texels) {
  const Mat4& toClip = list.GetView().worldToClip;
  std::array<Vec2, 4> pixels;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4 clip = toClip * Vec4(corners[i], 1.0f);
    if (clip.w <= 1e-4f) return std::nullopt;
    pixels[i] = Vec2(clip) / clip.w * 0.5f * list.PixelSize();
  }
  const Vec2 diagonal = pixels[2] - pixels[0], other = pixels[3] - pixels[1];
  if (std::abs(diagonal.x * other.y - diagonal.y * other.x) * 0.5f < kLeastCutArea) return std::nullopt;
  // At each corner the sides that meet there tell how many texels fall on a pixel, at most the largest of the
  // inverse's singular values, which the size of the sides over their cross product bounds.
  float texelsPerPixel = 0.0f;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const bool isAcross = i % 2 == 0;
    const Vec2 next = (pixels[(i + 1) % 4] - pixels[i]) / (isAcross ? texels.x : texels.y);
    const Vec2 last = (pixels[(i + 3) % 4] - pixels[i]) / (isAcross ? texels.y : texels.x);
    const float cross = std::abs(next.x * last.y - next.y * last.x);
    if (cross <= 1e-12f) return kCoarsestOutlinedLevel + 1;
    texelsPerPixel = std::max(texelsPerPixel, std::sqrt(glm::dot(next, next) + glm::dot(last, last)) / cross);
  }
  const float level = std::ceil(std::log2(std::max(texelsPerPixel * kLevelSafety, 1.0f)));
  return level > float(kCoarsestOutlinedLevel) ? kCoarsestOutlinedLevel + 1 : static_cast<int>(level);
}

}  // namespace

void SpriteStyle::Describe(Fields& f) {
  f("sheet", sheet);
  f("columns", columns);
  f("cell", cell);
  f("glow", glow);
  f("lift", lift);
  f("nearFade", nearFade);
}

void SpriteStyle::Begin(DrawList& list, const Vec3& center) const { list.BeginSprites(sheet.get(), center, lift); }

void SpriteStyle::AddSprite(DrawList& list, const Vec3& center, const Vec3& right, const Vec3& up,
                            const Color& color) const {
  const Color32 paint = PaintAt(list, center, color);
  if (paint == Color32{0, 0, 0, 0}) return;
  const std::array corners{center - right + up, center + right + up, center + right - up, center - right - up};
  // A track or a spark out of sight costs the rasteriser its corners all the same.
  if (list.GetView().MissesAll(corners)) return;
  // Cut to what the cell shows, a large sprite costs the rasteriser only its visible pixels.
  std::optional<SpriteOutline> outline;
  if (sheet) {
    const int across = std::max(columns, 1);
    const Vec2 texels = Vec2(sheet->Width(), sheet->Height()) / float(across);
    if (const std::optional<int> level = CoarsestLevel(list, corners, texels)) {
      outline = OutlineOf(sheet, across, cell, *level);
    }
  }
  if (!outline) {
    list.AddSprite({corners[0], Uv(0.0f, 0.0f), paint}, {corners[1], Uv(1.0f, 0.0f), paint},
                   {corners[2], Uv(1.0f, 1.0f), paint}, {corners[3], Uv(0.0f, 1.0f), paint});
    return;
  }
  const auto vertex = [&](size_t corner) {
    const Vec2 share = (*outline)[corner];
    return DrawList::SpriteVertex{center + right * (2.0f * share.x - 1.0f) + up * (1.0f - 2.0f * share.y),
                                  Uv(share.x, share.y), paint};
  };
  // The octagon as three quadrilaterals, each of four of its corners in order, so convex.
  for (const std::array<size_t, 4>& quad : {std::array<size_t, 4>{0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7}}) {
    list.AddSprite(vertex(quad[0]), vertex(quad[1]), vertex(quad[2]), vertex(quad[3]));
  }
}

Color32 SpriteStyle::PaintAt(const DrawList& list, const Vec3& point, Color color) const {
  if (nearFade > 0.0f) color.a *= InverseLerp(nearFade * 0.5f, nearFade, list.GetView().DepthOf(point));
  return Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1.0f - glow)});
}

Vec2 SpriteStyle::Uv(float u, float v) const {
  const int across = std::max(columns, 1);
  return (Vec2(cell % across, cell / across) + Vec2(u, v)) / static_cast<float>(across);
}

}  // namespace kestrow

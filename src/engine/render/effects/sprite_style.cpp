#include "engine/render/effects/sprite_style.h"

#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace kestrow {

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
  list.AddSprite({center - right + up, Uv(0.0f, 0.0f), paint}, {center + right + up, Uv(1.0f, 0.0f), paint},
                 {center + right - up, Uv(1.0f, 1.0f), paint}, {center - right - up, Uv(0.0f, 1.0f), paint});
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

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
}

void SpriteStyle::Begin(DrawList& list, const Vec3& center) const { list.BeginSprites(sheet.get(), center, lift); }

void SpriteStyle::AddSprite(DrawList& list, const Vec3& center, const Vec3& right, const Vec3& up,
                            const Color& color) const {
  const Color32 paint = SpriteColor(color, glow);
  list.AddSprite({center - right + up, Uv(0.0f, 0.0f), paint}, {center + right + up, Uv(1.0f, 0.0f), paint},
                 {center + right - up, Uv(1.0f, 1.0f), paint}, {center - right - up, Uv(0.0f, 1.0f), paint});
}

Vec2 SpriteStyle::Uv(float u, float v) const {
  const int across = std::max(columns, 1);
  return (Vec2(cell % across, cell / across) + Vec2(u, v)) / static_cast<float>(across);
}

}  // namespace kestrow

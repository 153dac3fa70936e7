/*
 * Gathers what one view draws. Begin must come first in each view, since sprite depths are
 * measured from the view it stores.
 */
#include "engine/render/frame/draw_list.h"

namespace kestrow {

void DrawList::Begin(const CameraView& view, Vec2 pixels) {
  mView = view;
  mPixels = pixels;
  lighting = nullptr;
  mMeshes.clear();
  mSprites.clear();
  mSpriteVertices.clear();
  mCanvas.Clear();
}

void DrawList::BeginSprites(const Texture* texture, const Vec3& center, float lift) {
  mSprites.push_back({texture, mView.DepthOf(center) - lift, mSpriteVertices.size(), 0});
}

void DrawList::AddSprite(const SpriteVertex& a, const SpriteVertex& b, const SpriteVertex& c, const SpriteVertex& d) {
  mSpriteVertices.insert(mSpriteVertices.end(), {a, b, c, d});
  // Extends the newest run, so BeginSprites must have been called since Begin.
  mSprites.back().vertexCount += 4;
}

}  // namespace kestrow

/*
 * Draws one sprite centred on its node. The half edges come from the world matrix's x and y
 * columns, so the node's rotation and scale carry over.
 */
#include "engine/render/effects/decal.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(Decal);

void Decal::Describe(Fields& f) {
  mStyle.Describe(f);
  f("size", mSize);
  f("color", mColor);
}

void Decal::Draw(DrawList& list) {
  const Mat4& pose = GetNode()->WorldMatrix();
  const Vec3 center(pose[3]);
  mStyle.Begin(list, center);
  mStyle.AddSprite(list, center, Vec3(pose[0]) * mSize.x * 0.5f, Vec3(pose[1]) * mSize.y * 0.5f, mColor);
}

}  // namespace kestrow

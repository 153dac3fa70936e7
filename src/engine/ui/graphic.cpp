/*
 * Lists the shared tint, its alpha separately, and touch blocking as fields.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace kestrow {

void Graphic::Describe(Fields& f) {
  f("color", mColor);
  f("alpha", mColor.a);
  f("blocks", mBlocks);
}

}  // namespace kestrow

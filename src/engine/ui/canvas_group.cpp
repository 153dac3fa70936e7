/*
 * Changes how a subtree is painted and touched: the painter takes a tint or a clip, and
 * `AdmitsTouch` rules on a point.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

KESTROW_COMPONENT(CanvasGroup);
KESTROW_COMPONENT(Mask);

void CanvasGroup::Describe(Fields& f) {
  f("alpha", mAlpha);
  f("interactable", mIsInteractable);
  f("blocksRaycasts", mBlocksRaycasts);
}

// Clamped here too, because `Describe` hands out the field past `SetAlpha`.
void CanvasGroup::Style(Painter& painter) { painter.Tint(kWhite.WithAlpha(Clamp01(mAlpha))); }

void Mask::Style(Painter& painter) { painter.ClipTo(GetRect().Area()); }

bool Mask::AdmitsTouch(Vec2 point) const { return GetRect().Area().Contains(point); }

}  // namespace kestrow

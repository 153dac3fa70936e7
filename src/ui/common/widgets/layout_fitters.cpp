/*
 * Resizes widgets to suit their surroundings. One component passes its own size plus padding up to
 * its parent, late in the frame or on demand; the other enlarges its own widget once, on creation,
 * by a factor taken from the screen's shape.
 */
#include "ui/common/widgets/layout_fitters.h"

#include "engine/scene/device/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

KESTROW_COMPONENT(ContentSizeFitterForParent);
KESTROW_COMPONENT(BackgroundImageSizeAdapter);

void ContentSizeFitterForParent::Describe(Fields& f) { f("padding", mPadding); }

void ContentSizeFitterForParent::Check() {
  const Ref<Node> parent = GetNode()->Parent();
  const Ref<UiRect> parentRect = parent ? parent->GetComponent<UiRect>() : nullptr;
  if (!parentRect || parent->GetComponent<LayoutGroup>()) return;
  const Vec2 size = GetComponent<UiRect>()->Size() + mPadding.Total();
  // The parent is resized only when the sum differs from the last one recorded.
  if (std::exchange(mFittedSize, size) != size) parentRect->SetSize(size);
}

Vec2 BackgroundImageSizeAdapter::CoveringSize(Vec2 size, Vec2 screen) {
  constexpr float kSeamGuard = 2;
  const float screenRatio = screen.y / screen.x;
  const float ownRatio = size.y / size.x;
  if (screenRatio == ownRatio) return size;
  // The larger quotient is above 1 whichever way the shapes differ: 1000 by 500 on a square screen
  // doubles, and becomes 2002 by 1002 with the guard.
  return size * std::max(screenRatio / ownRatio, ownRatio / screenRatio) + kSeamGuard;
}

void BackgroundImageSizeAdapter::OnCreate() {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  const Extent authored = rect->AuthoredSize();
  rect->SetSize(CoveringSize({authored.width, authored.height}, Screen::Size()));
}

}  // namespace kestrow

/*
 * Passes a finger's click on to `Click` and paints the look that the held flag asks for.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/fields.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {

KESTROW_COMPONENT(Button);

namespace {

constexpr float kHeldScale = 0.95f;
constexpr Color kHeldTint{0.86f, 0.86f, 0.9f, 1};

}  // namespace

void Pressable::Describe(Fields& f) {
  PointerTarget::Describe(f);
  f("flat", mIsFlat);
}

void Pressable::OnPointerClick(const Pointer&) {
  UiSystem::OnControlClicked()(*GetNode());
  Click();
}

void Pressable::Style(Painter& painter) {
  if (mIsFlat) return;
  // Only the control's own switch is read, so a `CanvasGroup` that is off does not grey it.
  if (!IsSwitchedOn()) painter.TurnGrey();
  if (!mIsHeld) return;
  const Rect area = GetRect().Area();
  // The pivot lies a quarter of the way up: at a height of 100 the top sinks by 3.75, the bottom
  // rises by 1.25.
  painter.ScaleAbout({(area.min.x + area.max.x) * 0.5f, glm::mix(area.min.y, area.max.y, 0.25f)}, kHeldScale);
  painter.Tint(kHeldTint);
}

}  // namespace kestrow

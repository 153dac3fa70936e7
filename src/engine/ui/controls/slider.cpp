/*
 * Keeps a value inside its range and shows it through anchors, as a share of the way from `mMin`
 * to `mMax`. Presses and drags go through `SetValue`, as code does.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

KESTROW_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
  PointerTarget::Describe(f);
  f("value", mValue);
  f("min", mMin);
  f("max", mMax);
  f("whole", mIsWhole);
  f("fillRect", mFill);
  f("handle", mHandle);
}

void Slider::OnCreate() {
  PointerTarget::OnCreate();
  ShowValue();
}

void Slider::SetValue(float value) {
  // Rounded before clamping, so a limit that is not whole still holds: 2.6 with a maximum of 2.5
  // gives 2.5, not 3.
  value = std::isnan(value) ? mMin : Clamp(mIsWhole ? std::round(value) : value, mMin, mMax);
  const bool isChange = std::exchange(mValue, value) != value;
  // Shown even when the value is unchanged, since `SetRange` may have moved its share.
  ShowValue();
  if (isChange) OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  mMin = min;
  mMax = max;
  SetValue(mValue);
}

void Slider::SetFill(Ref<UiRect> fill) {
  mFill = fill;
  ShowValue();
}

void Slider::OnDrag(const Pointer& pointer) {
  const Rect area = GetRect().LocalBounds();
  // On a bar from 0 to 200, a finger at 50 with a range of 0 to 10 gives 2.5.
  SetValue(
      Lerp(mMin, mMax, InverseLerp(area.min.x, area.max.x, Canvas::ScreenToLocal(*GetNode(), pointer.position).x)));
}

void Slider::ShowValue() const {
  const float share = InverseLerp(mMin, mMax, mValue);
  // The sliver keeps the anchors a span, so that an empty bar has no width.
  if (mFill) mFill->SetAnchors({0, 0}, {std::max(share, 1e-6f), 1});
  if (mHandle) mHandle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace kestrow

#pragma once

#include "base/signal.h"
#include "engine/ui/controls/pointer_target.h"

namespace kestrow {

/// A value in a range, shown by how far its `fill` spans that widget's parent and by where its `handle` stands. One
/// that is not interactable is a plain bar, and lets touches through.
class Slider : public PointerTarget {
 public:
  /// Raised by every change, also one made by code.
  Signal<float> OnValueChanged;

  float Value() const { return mValue; }
  /// The value is clamped to the range.
  void SetValue(float value);
  float Min() const { return mMin; }
  float Max() const { return mMax; }
  void SetRange(float min, float max);

  Ref<UiRect> Fill() const { return mFill; }
  void SetFill(Ref<UiRect> fill);

  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  bool WantsDrag(Vec2) const override { return true; }
  void OnDrag(const Pointer& pointer) override;
  bool CatchesTouch() const override { return IsSwitchedOn(); }
  void Describe(Fields& f) override;
  void OnCreate() override;
  void OnFieldsChanged() override { ShowValue(); }

 private:
  void ShowValue() const;

  float mValue = 0;
  float mMin = 0;
  float mMax = 1;
  bool mIsWhole = false;
  Ref<UiRect> mFill;
  Ref<UiRect> mHandle;
};

}  // namespace kestrow

#pragma once

#include "base/signal.h"
#include "engine/ui/controls/pointer_target.h"

namespace kestrow {

/// Shows a part of its first child, the content, which the finger drags, flings and stretches past its ends. The
/// content hangs from the top, or starts at the left of a `horizontal` area. It moves on real time.
class ScrollArea : public PointerTarget {
 public:
  /// The argument is the new offset.
  Signal<float> OnScrolled;

  Ref<Node> Content() const;
  /// Whether the content moves sideways, or else up and down.
  bool IsHorizontal() const { return mIsHorizontal; }

  /// How far the content has moved from its start, in units.
  float Offset() const { return mOffset; }
  float MaxOffset() const;
  /// Jumps there, as far as the content allows, and stops every movement.
  void SetOffset(float offset);
  /// Moves there at `speed` units a second; with no speed, jumps.
  void ScrollTo(float offset, float speed);

  void OnPointerDown(const Pointer&) override { mVelocity = 0; }
  bool WantsDrag(Vec2 way) const override;
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer&) override { mIsDragged = false; }
  void Style(Painter& painter) override;
  bool AdmitsTouch(Vec2 point) const override;
  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  int Axis() const { return mIsHorizontal ? 0 : 1; }
  float ViewLength() const;
  virtual float ContentLength() const;
  virtual void Scrolled() {}

 private:
  void MoveContent(float offset);
  /// The offset that a finger at that pixel stands for, up to a constant.
  float OffsetAt(Vec2 pixel) const;

  bool mIsHorizontal = false;
  float mOffset = 0;
  float mVelocity = 0;
  bool mIsDragged = false;
  float mGrip = 0;
  float mGoal = 0;
  float mGoalSpeed = 0;
};

}  // namespace kestrow

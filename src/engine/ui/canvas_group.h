#pragma once

#include "engine/ui/widget_part.h"

namespace kestrow {

/// The opacity and the input switches of a whole subtree.
class CanvasGroup : public WidgetPart {
 public:
  float Alpha() const { return mAlpha; }
  void SetAlpha(float alpha) { mAlpha = Clamp01(alpha); }
  /// While off, the controls below still catch touches but do not answer them.
  bool IsInteractable() const { return mIsInteractable; }
  void SetInteractable(bool interactable) { mIsInteractable = interactable; }
  /// While off, touches go on to whatever lies behind.
  bool BlocksRaycasts() const { return mBlocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }

  void Style(Painter& painter) override;
  bool AdmitsTouch(Vec2) const override { return mBlocksRaycasts; }
  void Describe(Fields& f) override;

 private:
  float mAlpha = 1;
  bool mIsInteractable = true;
  bool mBlocksRaycasts = true;
};

/// Hides what its subtree has outside its rectangle, from the eye and from touches.
class Mask : public WidgetPart {
 public:
  void Style(Painter& painter) override;
  bool AdmitsTouch(Vec2 point) const override;
};

}  // namespace kestrow

#pragma once

#include "base/signal.h"
#include "engine/ui/widget_part.h"

namespace kestrow {

/// The finger, in screen pixels with y up.
struct Pointer {
  Vec2 position{0.0f};
  /// The way since the last frame.
  Vec2 delta{0.0f};
  Vec2 pressPosition{0.0f};
};

/// Makes its rectangle catch touches, and hears of them. A press is always followed by its release, unless the widget
/// is destroyed. A drag goes to the nearest target, from the touched widget upwards, that wants it; if that is another
/// widget, the press is released without a click.
class PointerTarget : public WidgetPart {
 public:
  /// Also false inside a `CanvasGroup` that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { mIsInteractable = interactable; }

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  virtual void OnPointerClick(const Pointer&) {}
  /// `way` is how far the finger has come.
  virtual bool WantsDrag(Vec2 /*way*/) const { return false; }
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}

  bool CatchesTouch() const override { return true; }
  void Describe(Fields& f) override;

 protected:
  bool IsSwitchedOn() const { return mIsInteractable; }

 private:
  bool mIsInteractable = true;
};

/// Offers presses and drags as signals. It takes drags only while someone listens to `Dragged`.
class PointerArea : public PointerTarget {
 public:
  Signal<const Pointer&> Pressed, Released, Clicked, DragBegan, Dragged, DragEnded;

  void OnPointerDown(const Pointer& pointer) override { Pressed(pointer); }
  void OnPointerUp(const Pointer& pointer) override { Released(pointer); }
  void OnPointerClick(const Pointer& pointer) override { Clicked(pointer); }
  bool WantsDrag(Vec2) const override { return Dragged.Count() > 0; }
  void OnBeginDrag(const Pointer& pointer) override { DragBegan(pointer); }
  void OnDrag(const Pointer& pointer) override { Dragged(pointer); }
  void OnEndDrag(const Pointer& pointer) override { DragEnded(pointer); }
};

}  // namespace kestrow

#pragma once

#include "base/signal.h"
#include "engine/ui/controls/pointer_target.h"

namespace kestrow {

/// A control that sinks while it is held and is grey while it is not interactable. Both are only painted, so its node's
/// scale stays free for other uses. One that is `flat`, such as a backdrop, shows neither.
class Pressable : public PointerTarget {
 public:
  void SetFlat(bool flat) { mIsFlat = flat; }

  void OnPointerDown(const Pointer&) override { mIsHeld = true; }
  void OnPointerUp(const Pointer&) override { mIsHeld = false; }
  void OnPointerClick(const Pointer&) final;
  void Style(Painter& painter) override;
  void Describe(Fields& f) override;

  /// Does what a finger's click does.
  virtual void Click() = 0;

 private:
  bool mIsFlat = false;
  bool mIsHeld = false;
};

class Button : public Pressable {
 public:
  Signal<> OnClick;

  void Click() override { OnClick(); }
};

}  // namespace kestrow

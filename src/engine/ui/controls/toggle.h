#pragma once

#include <vector>

#include "engine/ui/controls/button.h"

namespace kestrow {

class Toggle;

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  friend class Toggle;

  bool mAllowsNone = false;
  std::vector<Ref<Toggle>> mToggles;
};

/// A switch. It shows its `onLook` node while on and its `offLook` node while off, and belongs to the nearest
/// `ToggleGroup` that was above it when it was created.
class Toggle : public Pressable {
 public:
  /// Raised by every change, also one made by `SetOn`: first for the toggle that a group switches off, then for the
  /// new one. A tap on a group's only toggle that is on leaves it on, and raises this again.
  Signal<bool> OnValueChanged;

  bool IsOn() const { return mIsOn; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }

  void Click() override { SetOn(!mIsOn); }
  void Describe(Fields& f) override;
  void OnCreate() override;

 private:
  void Set(bool on, bool notify);
  void ShowState() const;

  bool mIsOn = false;
  Ref<Node> mOnLook;
  Ref<Node> mOffLook;
  Ref<ToggleGroup> mGroup;
};

}  // namespace kestrow

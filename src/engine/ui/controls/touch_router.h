#pragma once

#include <vector>

#include "engine/ui/controls/pointer_target.h"

namespace kestrow {

/// Turns the finger's moves into the calls of `PointerTarget` and taps on links. Internal to the interface module.
class TouchRouter {
 public:
  void Update();

 private:
  using Hook = void (PointerTarget::*)(const Pointer&);

  void Press();
  void Move();
  void Lift(bool isCancelled);
  void Click(const std::vector<Ref<PointerTarget>>& targets);
  void Call(const std::vector<Ref<PointerTarget>>& targets, Hook hook) const;

  Pointer mPointer;
  Ref<Node> mTouched;
  std::vector<Ref<PointerTarget>> mPressed;
  Ref<PointerTarget> mDragged;
  bool mMayBeginDrag = false;
};

}  // namespace kestrow

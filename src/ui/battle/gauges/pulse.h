#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Swells a widget from its normal size to `scale` in that many seconds, and takes as long to bring it back.
inline Tween Pulse(const Ref<Node>& widget, float scale, float seconds) {
  widget->SetLocalScale(kOne);
  return Tween::Scale(widget, Vec3(scale), seconds).Loops(2, true);
}

}  // namespace kestrow

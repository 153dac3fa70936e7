#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/ref.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {

/// Lets a video through at once, or holds it until the test lets it answer.
struct HeldCurtain : Tracked, VideoCurtain {
  void ShowBlock(Action shown) override {
    if (isHolding) {
      held.push_back(std::move(shown));
    } else {
      shown();
    }
  }
  void HideBlock() override {}
  void Release() {
    for (Action& shown : std::exchange(held, {})) shown();
  }

  bool isHolding = false;
  std::vector<Action> held;
};

}  // namespace kestrow

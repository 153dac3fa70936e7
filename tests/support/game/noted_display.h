#pragma once

#include <vector>

#include "base/ref.h"
#include "data/items/reward_display.h"

namespace kestrow {

/// Stands in for the reward display: keeps what is flown and the items of each reveal, in order, and lands and closes
/// each at once.
struct NotedDisplay : Tracked, RewardDisplay {
  void Fly(const BaseItem& item, const Vec3&, Action onLanded) override {
    flown.push_back(item);
    if (onLanded) onLanded();
  }
  void Reveal(std::vector<BaseItem> items, Action onClosed) override {
    revealed.push_back(std::move(items));
    if (onClosed) onClosed();
  }

  std::vector<BaseItem> flown;
  std::vector<std::vector<BaseItem>> revealed;
};

}  // namespace kestrow

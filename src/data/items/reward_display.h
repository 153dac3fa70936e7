#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "data/items/base_item.h"

namespace kestrow {

/// Shows the player what the item rules have granted. It never grants anything itself.
class RewardDisplay {
 public:
  virtual ~RewardDisplay() = default;

  /// Flies icons of the item from a world point to wherever that kind of item is counted.
  virtual void Fly(const BaseItem& item, const Vec3& from, Action onLanded) = 0;
  /// Presents the items one after another. `onClosed` runs exactly once.
  virtual void Reveal(std::vector<BaseItem> items, Action onClosed) = 0;
};

}  // namespace kestrow

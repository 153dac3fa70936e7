#pragma once

#include <vector>

#include "data/items/base_item.h"

namespace kestrow {

/// Opens a chest that the player received as an item. The chest rules play it; the item rules only hand the chest on.
class ChestOpener {
 public:
  virtual ~ChestOpener() = default;

  /// Rolls one chest of the kind that the item id names, grants what it holds and shows it.
  virtual void OpenSupplyBox(int chestItemId) = 0;
  /// Rolls one chest and grants what it holds, saved on the next frame, without showing it: a prize that is shown
  /// later is still kept if the game ends before.
  virtual std::vector<BaseItem> GrantSupplyBox(int chestItemId) = 0;
  /// Shows a chest that `GrantSupplyBox` granted.
  virtual void ShowSupplyBox(int chestItemId, const std::vector<BaseItem>& rewards) = 0;
};

}  // namespace kestrow

#pragma once

namespace kestrow {

/// Opens a chest that the player received as an item. The chest rules play it; the item rules only hand the chest on.
class ChestOpener {
 public:
  virtual ~ChestOpener() = default;

  /// Rolls one chest of the kind that the item id names, grants what it holds and shows it.
  virtual void OpenSupplyBox(int chestItemId) = 0;
};

}  // namespace kestrow

#pragma once

namespace kestrow {

/// Opens a chest that the player is granted as an item: rolls it, grants what it holds and shows it.
class ChestOpener {
 public:
  virtual ~ChestOpener() = default;
  virtual void OpenChestItem(int itemId) = 0;
};

}  // namespace kestrow

#pragma once

#include <string>

#include "base/decimal.h"
#include "base/delegate.h"
#include "base/math.h"

namespace kestrow {

class Node;

/// Flies copies of an item's icon, on game time, from where a reward was shown to the counter that it feeds. All points
/// are world positions.
struct FlyEffect {
  /// Where the counters are; the top bar and the hall keep these up to date.
  struct Targets {
    Vec3 GoldPosition{0};
    Vec3 DiamondPosition{0};
    Vec3 ExpPosition{0};
    Vec3 EnergyPosition{0};
    Vec3 HallEquipTogglePosition{0};
  };

  struct Flight {
    /// One icon flies for each, or begun, unit; 20 at most. With none, only `release` runs.
    Decimal count;
    Vec3 from{0};
    /// Runs when the last icon lands, and never when that icon is cleared.
    Action callback;
    /// Runs exactly once, before `callback`: when the last icon lands or the flight is cleared. This is where an amount
    /// that was held back from its counter is let go.
    Action release;
    /// What the icons are drawn under; by default they are in front of every window.
    Ref<Node> parent;
  };

  static Targets& Positions();

  /// Flies to the counter of the item's kind. Equipment does not fly: both actions run at once.
  static void Fly(int itemId, Flight flight);
  /// An item without a table row does not fly either.
  static void Fly(int itemId, Vec3 to, Flight flight);
  static void Fly(const std::string& icon, std::string_view soundName, Vec3 to, Flight flight);

  static void Fly(int itemId, const Decimal& count, Vec3 from, Action callback = {}) {
    Fly(itemId, Flight{count, from, std::move(callback)});
  }

  /// Ends every flight at once.
  static void ClearFlying();
};

}  // namespace kestrow

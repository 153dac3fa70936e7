#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/windows/view_name.h"
#include "data/items/base_item.h"

namespace kestrow {

class Driver;

namespace tour {

constexpr int kChapter = 1002;
constexpr float kSettleTime = 0.7f;

/// Pieces of the rich player's gear, and what he wears of them.
constexpr int kRifle = 1000301, kSpareRifle = 1000002, kSidearm = 2000202, kDrone = 3000401, kHelmet = 4000101;
constexpr int kArmor = 5000202, kAccessory = 6000501, kChip = 30000301, kSkin = 22000301, kMaterial = 60100;
constexpr int kAttack = 1;

/// A rich player's things; three of a kind can be composed.
const std::vector<BaseItem>& Belongings();
/// The player's piece of that kind.
int64_t UidOf(int equipId);

/// What the legs of the tour share: the driver, and a way to look at what is shown.
class Tour {
 public:
  Tour(Driver& driver, const std::function<void(const std::string&)>& look) : driver(driver), mLook(look) {}

  /// Lets the screen settle for `after` seconds and looks.
  void Look(const std::string& sight, float after = kSettleTime);
  /// Looks, and then closes all but the hall or the battle screen.
  void Visit(const std::string& sight, float after = kSettleTime);
  /// Shows that window, and visits it.
  void Visit(const std::string& sight, ViewName window, float after = kSettleTime);

  /// The registered windows that no look has seen shown.
  std::vector<std::string> Missed() const;

  Driver& driver;

 private:
  const std::function<void(const std::string&)>& mLook;
  std::set<ViewName> mSeen;
};

}  // namespace tour
}  // namespace kestrow

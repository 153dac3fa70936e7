#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/base_item.h"

namespace kestrow {

/// How a claim of idle rewards shows itself.
struct IdleFlights {
  /// Of the equipment, the entries at the list's first places fly to the equipment tab; the rest do not.
  size_t equipmentPlaces = 10;
  /// Each entry is granted this many times over; the icons fly the single amount.
  int times = 1;
};

/// Flies the rewards' icons as the idle windows do: gold at once, equipment to the equipment tab, diamonds, energy and
/// materials a second later; then grants each entry.
void GrantIdleRewards(const std::vector<BaseItem>& items, std::string_view reason, IdleFlights flights = {});

/// "Bonus+15%": a share shown in percent with no decimals.
std::string IdleBonusText(float share);

/// The idle stage's rate an hour, "+2160/h".
std::string IdleRateText(float perHour);

/// Some idle window that pays shows: the reward cells then leave the bonus mark off gold.
bool IsIdleWindowShown();

}  // namespace kestrow

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/items/base_item.h"

namespace kestrow {

/// The rewards picked for an event's rows on one day, and their stored text: "T#id%item*item^id%0&...", the build time
/// and the rows of the first entry. A row with no items is written "0".
struct DayRewards {
  double buildTime = 0;
  std::vector<std::pair<int, std::vector<BaseItem>>> rows;
};

/// The first entry that has a build time; nothing when none has. A damaged item is left out, so it pays nothing.
std::optional<DayRewards> ReadDayRewards(const std::string& text);

std::string WriteDayRewards(const DayRewards& rewards);

}  // namespace kestrow

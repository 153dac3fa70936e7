#pragma once

#include <vector>

#include "data/items/base_item.h"

namespace kestrow::LogicUtil {

/// The order of the idle windows' lists: gold, exp, diamonds, transform and strengthen materials, equipment, then the
/// rest; one kind by the higher id, and equipment by the higher quality, then the higher grade, then the lower type.
std::vector<BaseItem> GetFangZhiList(std::vector<BaseItem> items);

}  // namespace kestrow::LogicUtil

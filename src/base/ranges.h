/*
 * Tests whether a range holds a value by linear search, also in constant expressions.
 */
#pragma once

#include <algorithm>
#include <ranges>

namespace kestrow {

template <std::ranges::input_range Range>
constexpr bool Contains(const Range& range, const std::ranges::range_value_t<Range>& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace kestrow

/*
 * Divides a number by a thousand until it is below ten thousand or the units run out, then appends
 * the unit. Negative numbers are never divided.
 */
#include "core/util/string_util.h"

#include "base/text/format.h"

namespace kestrow {

std::string StringUtil::FormatNumberToString(const Decimal& n) {
  constexpr std::string_view kSymbols[] = {"", "K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE"};
  constexpr int kNextUnitFrom = 10000;

  size_t unit = 0;
  Decimal count = n;
  for (; count >= kNextUnitFrom && unit + 1 < std::size(kSymbols); ++unit) count /= 1000;
  // 5,000,000 stops at 5000 and gives `5,000K`.
  if (unit == 0 || count.IsWhole()) return FormatGrouped(count).append(kSymbols[unit]);

  const Decimal cut = count.Round(1, Rounding::TowardZero);
  // The cut can leave a whole number: 12,040 gives `12K`.
  return (cut.IsWhole() ? cut.Truncate() : cut).ToString().append(kSymbols[unit]);
}

}  // namespace kestrow

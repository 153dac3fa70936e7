#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace kestrow {

enum class Rounding { HalfEven, HalfAway, TowardZero };

/// Converts to an integer type, dropping the fraction. Values out of range give the nearest limit and NaN gives 0.
template <std::integral Int = int, std::floating_point Real>
constexpr Int SaturateCast(Real value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}

/// 0.5 gives 0 and 1.5 gives 2.
template <std::floating_point Real>
Real RoundHalfEven(Real value) {
  return std::nearbyint(value);
}

/// 0.5 gives 1 and -0.5 gives -1.
template <std::floating_point Real>
Real RoundHalfAway(Real value) {
  return std::round(value);
}

/// Rounds to a number of decimal places.
template <std::floating_point Real>
Real RoundTo(Real value, int decimals, Rounding mode) {
  double power = 1;
  for (int i = 0; i < decimals; ++i) power *= 10;
  const double scaled = static_cast<double>(value) * power;
  if (!std::isfinite(scaled)) return value;
  const double whole = mode == Rounding::HalfEven   ? RoundHalfEven(scaled)
                       : mode == Rounding::HalfAway ? RoundHalfAway(scaled)
                                                    : std::trunc(scaled);
  return static_cast<Real>(whole / power);
}

/// The conversions to `int` all saturate. `RoundToInt` sends halves to the even neighbour.
template <std::floating_point Real>
constexpr int TruncToInt(Real value) {
  return SaturateCast<int>(value);
}
template <std::floating_point Real>
int RoundToInt(Real value) {
  return SaturateCast<int>(RoundHalfEven(value));
}
template <std::floating_point Real>
int FloorToInt(Real value) {
  return SaturateCast<int>(std::floor(value));
}
template <std::floating_point Real>
int CeilToInt(Real value) {
  return SaturateCast<int>(std::ceil(value));
}

/// Adds two integers, stopping at the type's limits.
template <std::integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
  Int sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

}  // namespace kestrow

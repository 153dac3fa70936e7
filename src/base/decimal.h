#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "base/rounding.h"

namespace kestrow {

/// An exact amount: a sign, a 96-bit whole number and a scale of 0 to 28 decimal places.
///
/// The scale is part of the text ("1.50" stays "1.50") but not of the value (1.50 equals 1.5). A result with too many
/// digits is rounded half to even; one whose whole part does not fit throws `std::overflow_error`, and a division by
/// zero throws `std::domain_error`.
class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;
  template <std::integral Int>
  requires(!std::same_as<Int, bool>) constexpr Decimal(Int value) : mLow(static_cast<uint64_t>(value)) {
    if constexpr (std::signed_integral<Int>) {
      mNegative = value < 0;
      if (mNegative) mLow = 0 - mLow;
    }
  }
  /// Keeps 15 significant digits of a double and 7 of a float. Saturates; NaN gives 0.
  explicit Decimal(double value);
  explicit Decimal(float value);

  static constexpr Decimal Max() { return Decimal(UINT64_MAX, UINT32_MAX, 0, false); }
  static constexpr Decimal Min() { return Decimal(UINT64_MAX, UINT32_MAX, 0, true); }

  /// Reads blanks, a leading or trailing sign, digits with thousands commas and a point. No exponent.
  static std::optional<Decimal> TryParse(std::string_view text);
  /// As `TryParse`, but throws `std::invalid_argument`.
  static Decimal Parse(std::string_view text);
  /// Reads a number as JSON writes it, exponent included.
  static std::optional<Decimal> FromScientific(std::string_view text);

  /// An optional minus, digits and, for a scale above 0, a point and that many digits.
  std::string ToString() const;
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }
  /// The integer conversions drop the fraction and saturate.
  int ToInt() const;
  uint32_t ToUint() const;
  int64_t ToInt64() const;

  int Scale() const { return mScale; }
  bool IsZero() const { return mLow == 0 && mHigh == 0; }
  bool IsWhole() const { return Truncate() == *this; }

  Decimal Round(int decimals = 0, Rounding mode = Rounding::HalfEven) const;
  Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
  Decimal Floor() const;
  Decimal Ceiling() const;
  Decimal Abs() const { return Decimal(mLow, mHigh, mScale, false); }

  Decimal operator-() const { return Decimal(mLow, mHigh, mScale, !mNegative && !IsZero()); }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  friend Decimal operator%(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
  Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
  Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
  Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

  friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

 private:
  friend struct WideDecimal;
  constexpr Decimal(uint64_t low, uint32_t high, int scale, bool negative)
      : mLow(low), mHigh(high), mScale(static_cast<uint8_t>(scale)), mNegative(negative) {}

  uint64_t mLow = 0;
  uint32_t mHigh = 0;
  uint8_t mScale = 0;
  bool mNegative = false;
};

/// Sum and product that stop at `Decimal::Max()` or `Decimal::Min()` instead of throwing.
Decimal SaturatingAdd(const Decimal& a, const Decimal& b);
Decimal SaturatingMultiply(const Decimal& a, const Decimal& b);

std::ostream& operator<<(std::ostream& out, const Decimal& value);

}  // namespace kestrow

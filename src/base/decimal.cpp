/*
 * Does decimal arithmetic by widening, computing and narrowing. `WideDecimal::Of` turns an operand
 * into a signed 512-bit integer with a scale, sums and products are taken on that without loss,
 * and `Narrow` rounds the outcome once to 96 bits and 28 places. The throwing operators pass a
 * failed narrowing to `OrThrow`, while the saturating functions and `Round` use `Saturated`. Text
 * and floating-point input meet in `ParseDigits`, which ends in the same `Narrow`, so parsed and
 * computed values round alike.
 */
#include "base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <ostream>
#include <stdexcept>

#include "base/text/text.h"

namespace kestrow {
namespace {

using Wide = boost::multiprecision::int512_t;

/// Digits beyond this many cannot reach a result, other than by breaking a tie.
constexpr size_t kMaxParsedDigits = 64;

// An exponent of zero or less gives 1, so callers must subtract scales the right way round. The
// largest exponent used, 128 from `ParseDigits`, still fits 512 bits.
Wide PowerOfTen(int exponent) {
  Wide power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// The divisor must be positive. The quotient is cut toward zero, then moved one step outward if
// the rest calls for it: 25 / 10 is a tie, giving 2 under `HalfEven` and 3 under `HalfAway`; 35 /
// 10 gives 4 under both.
Wide Divide(const Wide& value, const Wide& divisor, Rounding mode) {
  Wide quotient = value / divisor;
  const Wide twiceRest = abs(value % divisor) * 2;
  const bool tieGoesUp = mode == Rounding::HalfAway || quotient % 2 != 0;
  if (mode != Rounding::TowardZero && (twiceRest > divisor || (twiceRest == divisor && tieGoesUp))) {
    // The sign is taken from the dividend because the quotient may be 0: -7 / 10 has to become -1.
    quotient += value < 0 ? -1 : 1;
  }
  return quotient;
}

Decimal OrThrow(std::optional<Decimal> value) {
  if (!value) throw std::overflow_error("The value is too large for a decimal");
  return *value;
}

}  // namespace

/// A decimal with room for any intermediate result.
struct WideDecimal {
  // The value is `digits` divided by ten to the `scale`; between steps the scale may exceed 28 or
  // be negative.
  Wide digits;
  int scale = 0;

  // The header names this type a friend, so it must stay outside the unnamed namespace to reach
  // the private parts.
  static WideDecimal Of(const Decimal& value) {
    const Wide magnitude = (Wide(value.mHigh) << 64) + value.mLow;
    return {value.mNegative ? Wide(-magnitude) : magnitude, value.mScale};
  }

  // `wanted` must not be below `scale`; this can only append zeros, not round.
  Wide AtScale(int wanted) const { return digits * PowerOfTen(wanted - scale); }

  WideDecimal Plus(const WideDecimal& other) const {
    const int common = std::max(scale, other.scale);
    return {AtScale(common) + other.AtScale(common), common};
  }

  WideDecimal Times(const WideDecimal& other) const { return {digits * other.digits, scale + other.scale}; }

  // Zero would divide by ten forever, so the bound on the scale is what ends the loop.
  WideDecimal WithoutZeros(int leastScale) const {
    WideDecimal result = *this;
    for (; result.scale > leastScale && result.digits % 10 == 0; --result.scale) result.digits /= 10;
    return result;
  }

  /// Gives up as few decimal places as it takes to fit, rounding once.
  std::optional<Decimal> Narrow() const {
    // Each attempt divides the original digits again instead of the last attempt's result, since
    // rounding twice could turn 2.49 into 2.5 and then into a wrong integer. A scale of 30 starts
    // by dropping 2 places.
    for (int dropped = std::max(0, scale - Decimal::kMaxScale); dropped <= scale; ++dropped) {
      const Wide magnitude = dropped == 0 ? abs(digits) : Divide(abs(digits), PowerOfTen(dropped), Rounding::HalfEven);
      if (magnitude >> 96 != 0) continue;
      // The sign is cleared when rounding leaves nothing, so no negative zero arises.
      return Decimal(static_cast<uint64_t>(magnitude & UINT64_MAX), static_cast<uint32_t>(magnitude >> 64),
                     scale - dropped, digits < 0 && magnitude != 0);
    }
    return std::nullopt;
  }

  Decimal Saturated() const { return Narrow().value_or(digits < 0 ? Decimal::Min() : Decimal::Max()); }
};

namespace {

/// Reads unsigned digits with an optional point and multiplies them by ten to the `exponent`.
std::optional<Decimal> ParseDigits(std::string_view text, bool negative, int64_t exponent) {
  // Leading zeros are not stored but still count toward the scale: "0.05" gives the digits "5" at
  // scale 2.
  std::string digits;
  bool seenDigit = false;
  bool seenPoint = false;
  int64_t scale = -exponent;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      seenDigit = true;
      if (c != '0' || !digits.empty()) digits += c;
      if (seenPoint) ++scale;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else if (c != ',' || seenPoint || !seenDigit) {
      // A comma needs a digit before it and no point, but groups are not measured: "1,2" reads as
      // 12.
      return std::nullopt;
    }
  }
  if (!seenDigit) return std::nullopt;
  if (digits.size() > kMaxParsedDigits) {
    const bool inexact = digits.find_first_not_of('0', kMaxParsedDigits) != std::string::npos;
    scale -= static_cast<int64_t>(digits.size() - kMaxParsedDigits);
    digits.resize(kMaxParsedDigits);
    // A nonzero digit among those cut off must still break a tie, so a last kept 0 becomes 1.
    if (inexact) digits.back() = std::max(digits.back(), '1');
  }
  // At most 64 digits at a scale above 128 round to zero. A zero with a positive exponent returns
  // here too, or the next check would refuse 0e40.
  if (scale > static_cast<int64_t>(2 * kMaxParsedDigits) || (digits.empty() && scale < 0)) return Decimal();
  // Even a single 1 followed by 29 zeros exceeds 96 bits.
  if (scale < -Decimal::kMaxScale) return std::nullopt;

  WideDecimal value{0, static_cast<int>(scale)};
  for (const char c : digits) value.digits = value.digits * 10 + (c - '0');
  if (negative) value.digits = -value.digits;
  // A negative scale means zeros to append: 5e3 arrives as 5 at scale -3 and becomes 5000 at scale
  // 0.
  if (value.scale < 0) value = {value.AtScale(0), 0};
  return value.Narrow();
}

Decimal FromReal(double value, int significantDigits) {
  if (value != value) return {};
  // Formatting does the rounding to significant digits. 0.1 becomes 1.00000000000000e-01, and the
  // padding zeros are stripped below. Infinity has no digits, fails to parse and saturates by its
  // sign.
  const auto parsed = Decimal::FromScientific(fmt::format("{:.{}e}", value, significantDigits - 1));
  if (!parsed) return value < 0 ? Decimal::Min() : Decimal::Max();
  return WideDecimal::Of(*parsed).WithoutZeros(0).Saturated();
}

template <class Int>
Int ToInteger(const Decimal& value) {
  using Limits = std::numeric_limits<Int>;
  // Clamping happens before the cast, while the number is still wide, so -1 becomes 0 for an
  // unsigned type instead of wrapping.
  return static_cast<Int>(std::clamp<Wide>(WideDecimal::Of(value.Truncate()).digits, Limits::min(), Limits::max()));
}

}  // namespace

Decimal::Decimal(double value) : Decimal(FromReal(value, 15)) {}
Decimal::Decimal(float value) : Decimal(FromReal(static_cast<double>(value), 7)) {}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
  text = TrimView(text);
  if (text.empty()) return std::nullopt;
  char sign = '+';
  if (text.front() == '-' || text.front() == '+') {
    // Only one sign is removed; a second one, as in "-5-", is refused by `ParseDigits`.
    sign = text.front();
    text.remove_prefix(1);
  } else if (text.back() == '-' || text.back() == '+') {
    sign = text.back();
    text.remove_suffix(1);
  }
  return ParseDigits(text, sign == '-', 0);
}

Decimal Decimal::Parse(std::string_view text) { return kestrow::Parse<Decimal>(text); }

std::optional<Decimal> Decimal::FromScientific(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const size_t mark = text.find_first_of("eE");
  const auto exponent = mark == text.npos ? 0 : kestrow::TryParse<int>(text.substr(mark + 1));
  if (!exponent) return std::nullopt;
  return ParseDigits(text.substr(0, mark), negative, *exponent);
}

std::string Decimal::ToString() const {
  // The width keeps one digit before the point: 5 at scale 2 is padded to 005 and becomes 0.05.
  std::string text = PadLeft(WideDecimal::Of(Abs()).digits.str(), mScale + 1u, '0');
  if (mScale > 0) text.insert(text.size() - mScale, 1, '.');
  return mNegative ? "-" + text : text;
}

double Decimal::ToDouble() const { return kestrow::Parse<double>(ToString()); }
int Decimal::ToInt() const { return ToInteger<int>(*this); }
uint32_t Decimal::ToUint() const { return ToInteger<uint32_t>(*this); }
int64_t Decimal::ToInt64() const { return ToInteger<int64_t>(*this); }

Decimal Decimal::Round(int decimals, Rounding mode) const {
  decimals = std::max(decimals, 0);
  // A value with fewer places is returned as it is, without added zeros.
  if (mScale <= decimals) return *this;
  return WideDecimal{Divide(WideDecimal::Of(*this).digits, PowerOfTen(mScale - decimals), mode), decimals}.Saturated();
}

Decimal Decimal::Floor() const {
  const Decimal whole = Truncate();
  // Truncation moves negative values up, so -1.5 gives -1, which is larger and is lowered to -2.
  // The subtraction cannot overflow, as a value with a fraction is far from the limits.
  return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Ceiling() const { return -(-*this).Floor(); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  return OrThrow(WideDecimal::Of(a).Plus(WideDecimal::Of(b)).Narrow());
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  return OrThrow(WideDecimal::Of(a).Times(WideDecimal::Of(b)).Narrow());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw std::domain_error("Division of a decimal by zero");
  // Two places more than a result can hold; the last only records that something was left, so no false tie arises.
  const int scale = Decimal::kMaxScale + 2;
  // The divisor's scale is added so that it cancels out, leaving the quotient at scale 30.
  const Wide dividend = WideDecimal::Of(a).AtScale(scale + b.Scale());
  const Wide divisor = WideDecimal::Of(b).digits;
  WideDecimal quotient{dividend / divisor, scale};
  // At least two digits get dropped later, so only a final 0 could pass for an exact tie; a
  // nonzero rest replaces it with 1.
  if (dividend % divisor != 0 && quotient.digits % 10 == 0) quotient.digits += (dividend < 0) != (divisor < 0) ? -1 : 1;
  const Decimal rounded = OrThrow(quotient.Narrow());
  // Strips the zeros the long division produced, down to the scale the operands imply: 1.00 / 2
  // stays 0.50, while 6 / 3 is 2.
  return WideDecimal::Of(rounded).WithoutZeros(std::max(0, a.Scale() - b.Scale())).Saturated();
}

Decimal operator%(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw std::domain_error("Division of a decimal by zero");
  const int scale = std::max(a.Scale(), b.Scale());
  // The result takes the dividend's sign, so -7 % 3 is -1. It is smaller than the divisor and no
  // larger than the dividend, so it fits unrounded.
  return WideDecimal{WideDecimal::Of(a).AtScale(scale) % WideDecimal::Of(b).AtScale(scale), scale}.Saturated();
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
  // The difference stays wide, so comparing neither rounds nor overflows; 1.50 and 1.5 meet at
  // scale 2 and cancel to 0.
  return WideDecimal::Of(a).Plus(WideDecimal::Of(-b)).digits.sign() <=> 0;
}

Decimal SaturatingAdd(const Decimal& a, const Decimal& b) {
  return WideDecimal::Of(a).Plus(WideDecimal::Of(b)).Saturated();
}

Decimal SaturatingMultiply(const Decimal& a, const Decimal& b) {
  return WideDecimal::Of(a).Times(WideDecimal::Of(b)).Saturated();
}

std::ostream& operator<<(std::ostream& out, const Decimal& value) { return out << value.ToString(); }

}  // namespace kestrow

/*
 * Pins down the decimal number type: exact arithmetic, the scale that results carry, rounding,
 * parsing, and what happens at the limits. Operators throw when a result does not fit, while the
 * Saturating functions and the conversions clamp to the nearest limit.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

namespace kestrow {
namespace {

Decimal D(std::string_view text) { return Decimal::Parse(text); }

TEST(Decimal, ArithmeticIsExactAndKeepsItsScale) {
  // Rows compare texts, so trailing zeros count: a sum keeps the larger scale, and a product adds
  // both, which makes 1.5 times -2.0 come out as -3.00. Plain Round() takes a tie to the even
  // neighbour, 2.5 to 2.
  const std::pair<Decimal, std::string_view> kCases[] = {
      {D("0.1") + D("0.20"), "0.30"},
      {D("1.5") * D("-2.0"), "-3.00"},
      {D("10") / 4, "2.5"},
      {D("1.00") / 2, "0.50"},
      {D("2") / 3, "0.6666666666666666666666666667"},
      {D("100") / D("0.01"), "10000"},
      {D("-7.5") % 2, "-1.5"},
      {D("1") - 1, "0"},
      {D("2.5").Round(), "2"},
      {D("-2.5").Round(0, Rounding::HalfAway), "-3"},
      {D("-2.1").Floor(), "-3"},
      {D("2.1").Ceiling(), "3"},
      {D(" 1,234.5- "), "-1234.5"},
      {Decimal(0.1f), "0.1"},
      {Decimal(1234567.125), "1234567.125"},
      {Decimal(INT64_MIN), "-9223372036854775808"},
      {*Decimal::FromScientific("1.25e+3"), "1250"},
      {Decimal::Max() + D("0.4"), "79228162514264337593543950335"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(value.ToString(), text);
  // Scale shows in the text but plays no part in equality.
  EXPECT_EQ(D("1.50"), D("1.5"));
  EXPECT_LT(D("-2"), D("0.0001"));
}

TEST(Decimal, LimitsThrowOrSaturate) {
  EXPECT_THROW(Decimal::Max() + 1, std::overflow_error);
  EXPECT_THROW(D("1") / 0, std::domain_error);
  EXPECT_EQ(SaturatingAdd(Decimal::Max(), 1), Decimal::Max());
  EXPECT_EQ(SaturatingMultiply(Decimal::Max(), -2), Decimal::Min());
  EXPECT_EQ(Decimal(1e40), Decimal::Max());
  EXPECT_EQ(Decimal::Max().ToInt(), INT32_MAX);
  EXPECT_EQ(D("-1").ToUint(), 0u);
  for (const char* bad : {"", "-", ".", "1e3", "1.2.3", "--1", "79228162514264337593543950336"}) {
    EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
  }
  // Too many digits before the point are refused; behind it they are rounded, here up to 1.
  EXPECT_FALSE(Decimal::TryParse(std::string(500, '9')));
  EXPECT_EQ(D("0." + std::string(500, '9')), 1);
}

}  // namespace
}  // namespace kestrow

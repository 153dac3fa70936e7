/*
 * Checks the text helpers: conversion between encodings, splitting and joining, strict number
 * parsing, and formatting. Parse throws on bad input, TryParse comes back empty and ParseOr gives
 * the fallback.
 */
#include "base/text/text.h"

#include <gtest/gtest.h>

#include "base/text/format.h"

namespace kestrow {
namespace {

TEST(Text, EncodingsRoundTripAndRepairBrokenInput) {
  const std::string text = "a金\U0001F600";
  // The letter and the Chinese character take one unit each and the emoji a surrogate pair, which
  // makes 4.
  EXPECT_EQ(Utf16Length(text), 4u);
  EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
  EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
  // A sequence cut short after two of its three bytes becomes a single replacement character.
  EXPECT_EQ(ToUtf16("x\xE9\x87"), u"x\uFFFD");
}

TEST(Text, SplitKeepsOrSkipsEmptyFields) {
  EXPECT_EQ(Join(Split("a||b|", '|'), "+"), "a++b+");
  EXPECT_EQ(Join(Split("a||b|", '|', EmptyFields::Skip), "+"), "a+b");
  EXPECT_EQ(Split("", ',').size(), 1u);
}

TEST(Text, ParsesTakeWholeTextsInRange) {
  EXPECT_EQ(Parse<int>(" +42 "), 42);
  EXPECT_EQ(Parse<float>("-1,250.5e1"), -12505.f);
  // Grouping commas are refused for an int, though the float above accepts them.
  for (const char* bad : {"", "4.2", "abc", "3000000000", "1,000", "+-1", "1 2"}) EXPECT_EQ(ParseOr(bad, 7), 7) << bad;
  EXPECT_FALSE(TryParse<uint8_t>("-1"));
  EXPECT_FALSE(TryParse<float>("nan"));
  EXPECT_THROW(Parse<double>("1e999"), std::invalid_argument);
}

TEST(Format, StylesAndPlaceholders) {
  // The sign does not count towards D2's two digits, and doubled braces print one.
  EXPECT_EQ(Format("{1:D2}:{0:d2} {{{2}}} {3}", -5, 7u, "x", true), "07:-05 {x} True");
  EXPECT_EQ(Format("{0} {1} {2}", 0.1f * 3, 100.f, 1700000000.5), "0.3 100 1700000000.5");
  // As a float 1.005 lies slightly below the tie, so 1.01 shows that rounding starts from its
  // short decimal form.
  EXPECT_EQ(FormatF2(1.005f), "1.01");
  EXPECT_EQ(FormatF2(3), "3.00");
  EXPECT_EQ(FormatF0(-0.4), "0");
  EXPECT_EQ(FormatGrouped(-1234567.5), "-1,234,568");
  EXPECT_EQ(Parse<double>(FormatRoundTrip(0.1 + 0.2)), 0.1 + 0.2);
  for (const char* bad : {"{1}", "{0", "}", "{a}", "{0:Q}"}) EXPECT_THROW(Format(bad, 1), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace kestrow

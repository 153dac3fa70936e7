/*
 * Checks the small value helpers: calendar dates, digests and encodings, random ranges, and
 * rounding. Their common thread is defined behaviour at the edges, where results clamp or fall
 * back instead of overflowing.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/date.h"
#include "base/digest.h"
#include "base/random.h"
#include "base/rounding.h"

namespace kestrow {
namespace {

TEST(DateTime, CountsFromTheYearOne) {
  EXPECT_EQ(DateTime().UnixSeconds(), -62135596800.0);
  EXPECT_EQ(DateTime::FromUnixSeconds(-62135596800.0), DateTime(1, 1, 1));
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 0, 1).AddHours(1).ToString(), "2024-02-29 00:00:01");
  // Days of the week count from Sunday as 0.
  EXPECT_EQ(DateTime::TryParse("2026-02-01T12:00:00")->DayOfWeek(), 0);
  EXPECT_EQ(DateTime::FromUnixSeconds(1e300).ToString(), "9999-12-31 23:59:59");
  EXPECT_FALSE(DateTime::TryParse("2026-02-29"));
}

TEST(Digest, MatchesPublishedVectors) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
}

TEST(Random, StaysInItsBounds) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound of an int range is exclusive, so -1 to 2 yields -1, 0 and 1. The fixed seed
    // makes the draws repeatable.
    seen.insert(random.Range(-1, 2));
    // Float bounds may come in reverse order; the result still lies between 3 and 5.
    EXPECT_NEAR(random.Range(5.f, 3.f), 4.f, 1.f);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range answers its lower bound.
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Rounding, SaturatesAndBreaksTies) {
  EXPECT_EQ(TruncToInt(3e9f), INT32_MAX);
  EXPECT_EQ(TruncToInt(std::nanf("")), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  // -0.125 is exact in binary, so this is a true tie.
  EXPECT_EQ(RoundTo(-0.125, 2, Rounding::HalfAway), -0.13);
  EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

}  // namespace
}  // namespace kestrow

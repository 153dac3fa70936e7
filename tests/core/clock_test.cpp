/*
 * Checks what the clock helpers make of chosen moments: when the local day ends, which
 * notification slots come next, whether a stamp counts as today, and how lengths of time are
 * written. StartAt restarts the engine at a given local time and zone, so each result follows from
 * fixed inputs and not from the machine's clock. Only after that does a test read the time or
 * choose an anchor.
 */
#include "core/core_test.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"

namespace kestrow {
namespace {

using Util = DateTimeUtil;

class ClockTest : public CoreTest {
 protected:
  // Local seconds less the zone offset give the start time: 23:30 in zone 8 becomes 15:30 UTC, in
  // zone -5 it becomes 04:30 UTC the next day.
  void StartAt(const DateTime& local, int zoneHours) {
    EngineConfig config = DefaultConfig();
    config.zoneOffset = zoneHours * 3600;
    config.startTime = local.UnixSeconds() - config.zoneOffset;
    Restart(config);
  }
};

TEST_F(ClockTest, TheDayEndsAtLocalMidnightWithEitherAnchor) {
  const DateTime lateEvening(2026, 3, 10, 23, 30);
  for (const int zone : {8, 0, -5}) {
    for (const bool hasServer : {false, true}) {
      SCOPED_TRACE(fmt::format("zone {}, server {}", zone, hasServer));
      StartAt(lateEvening, zone);
      hasServer ? Util::SetGameBeginRealTime(lateEvening.UnixSeconds() - zone * 3600) : Util::AnchorToDeviceTime();
      const DateTime stamp = Util::GetTimeNowDateTime();
      // The difference is now minus the argument, so a moment still 1800 seconds ahead comes out
      // negative. Skipping 1801 seconds below then lands just past midnight.
      EXPECT_EQ(Util::GetLocalTimeDiff(Util::GetLocalTomorrowZeroTime()), -1800);
      EXPECT_TRUE(Util::GetIsSameLocalDay(stamp.AddHours(-23)));
      mEngine->SkipRealTime(1801);
      RunFrames();
      EXPECT_FALSE(Util::GetIsSameLocalDay(stamp));
    }
  }
}

TEST_F(ClockTest, NotificationSlotsBeginMoreThanTwoMinutesAhead) {
  // A slot needs more than 120 seconds of notice: at 7:57 the 08:00 slot is three minutes off and
  // is taken, at 7:58 it is exactly two and falls away, which moves the whole run of 35 slots on
  // by one.
  const std::tuple<int, int, const char*, const char*> cases[] = {
      {7, 57, "2026-03-10 08:00:00", "2026-03-16 21:00:00"},
      {7, 58, "2026-03-10 12:00:00", "2026-03-17 08:00:00"},
      {21, 30, "2026-03-11 08:00:00", "2026-03-17 21:00:00"}};
  for (const auto& [hour, minute, first, last] : cases) {
    StartAt(DateTime(2026, 3, 10, hour, minute), 8);
    const std::vector<DateTime> slots = Util::GetNextTimed();
    ASSERT_EQ(slots.size(), 35u);
    EXPECT_EQ(slots.front().ToString(), first);
    EXPECT_EQ(slots.back().ToString(), last);
  }
}

// At 23:30 in a zone eight hours ahead, the clock's own day began at 08:00 local and the local day at 00:00.
TEST_F(ClockTest, EachDayRuleStartsItsCountAgainAtItsOwnMidnight) {
  const DateTime lateEvening(2026, 3, 10, 23, 30);
  StartAt(lateEvening, 8);
  Util::SetGameBeginRealTime(lateEvening.UnixSeconds() - 8 * 3600);
  const double now = Util::GetTimeNow();
  // The clock's midnight lies 15.5 hours back and the local one 23.5, and both moments themselves
  // still count as today. A tenth of an hour earlier does not.
  const std::tuple<double, bool, bool> cases[] = {
      // hours from now, today by the clock's midnight, today by the local date; a stamp ahead of now is one that a
      // clock set back has left, and counts as today by both
      {-1, true, true},      {-15.5, true, true}, {-15.6, false, true}, {-23.5, false, true},
      {-23.6, false, false}, {0.6, true, true},   {48, true, true}};
  for (const auto& [hours, isClockToday, isLocalToday] : cases) {
    SCOPED_TRACE(hours);
    EXPECT_EQ(IsToday(DayRule::ClockMidnight, now + hours * 3600), isClockToday);
    EXPECT_EQ(IsToday(DayRule::LocalDate, now + hours * 3600), isLocalToday);
  }
  EXPECT_FALSE(IsToday(DayRule::ClockMidnight, 0));
  EXPECT_FALSE(IsToday(DayRule::LocalDate, 0));

  // Sixteen hours back is before the clock's midnight, so the first Refresh writes through to both
  // variables here. The second finds a reset made today and must leave the new count of 3 alone.
  double resetTime = now - 16 * 3600;
  int count = 7;
  DailyCount day(DayRule::ClockMidnight, resetTime, count);
  EXPECT_TRUE(day.Refresh());
  EXPECT_EQ(count, 0);
  EXPECT_EQ(resetTime, now);
  count = 3;
  EXPECT_FALSE(day.Refresh());
  EXPECT_EQ(count, 3);
}

// With no language table, a unit's word is its key.
TEST_F(ClockTest, LengthsOfTime) {
  using enum Util::TimeLanguage;
  using enum Util::TimePrecision;
  // Units are cut off, not rounded: 59 seconds at Minute precision is "00". 90061 is one day, one
  // hour, one minute and one second, while exactly 86400 is still written as 24 hours. A negative
  // length reads as zero.
  const std::pair<std::string, const char*> cases[] = {
      {Util::SecondToString(3725, Symbol, Second), "01:02:05"},
      {Util::SecondToString(3725, Symbol, Minute), "01:02"},
      {Util::SecondToString(3725, Character, Second), "1Key_Hour 2Key_Minute 5Key_Second"},
      {Util::SecondToString(86400, Symbol, Second), "24:00:00"},
      {Util::SecondToString(90061, Symbol, Second), "1:01:01:01"},
      {Util::SecondToString(90061, Symbol, Mutant), "1:01:01"},
      {Util::SecondToString(59, Symbol, Minute), "00"},
      {Util::SecondToString(-3, Symbol, Second), "00:00"},
      {Util::SecondToStringNoDay(59, Symbol, Mutant), "00:00:59"},
      {Util::SecondToStringNoDay(360000, Symbol, Minute), "100:00"},
      {Util::SecondToStringForDay(59), "59Key_Second"},
      {Util::SecondToStringForDay(90000), "1Key_Day 01Key_Hour"},
      {Util::SecondToStringForTreasureChests(90060), "25Key_Hour 01Key_Minute"},
      {Util::SecondToStringNoDayNoHour(7200), "120Key_Minute"},
      {Util::SecondToStringNoSecond(300), "05Key_Minute"},
      {Util::SecondToStringNoSecond(59), "Key_UnderAMinute"},
      {Util::SecondToStringNoDayNoSecond(30), "Key_UnderAMinute"},
      {Util::SecondToStringNoDayNoSecond(3660), "01Key_Hour 01Key_Minute"},
      {Util::DateTimeToString(DateTime(2025, 3, 3, 9, 5, 7)), "2025-03-03  09:05 "}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace kestrow

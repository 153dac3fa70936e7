/*
 * Keeps a date as one count of ticks from the start of year 1 and works out the calendar fields
 * from it on demand. Arithmetic ends in FromTicks, which holds results within years 1 to 9999,
 * while the constructor throws on impossible fields. The kind is carried along but never converts
 * the time.
 */
#include "base/date.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>

#include "base/rounding.h"
#include "base/text/text.h"

namespace kestrow {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = 86400 * DateTime::kTicksPerSecond;
// The days from 1 January 0001 to 1 January 1970, which join this count to the one chrono uses.
constexpr int64_t kDaysBefore1970 = 719'162;
// The last tick of 31 December 9999: 3,652,059 days have passed once that day ends.
constexpr int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

chrono::year_month_day Calendar(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

int SecondOfDay(int64_t ticks) { return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond); }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// The month is checked before the day, so DaysInMonth is never asked about month 13.
bool IsPossible(int year, int month, int day, int hour, int minute, int second) {
  return Within(year, 1, 9999) && Within(month, 1, 12) && Within(day, 1, DateTime::DaysInMonth(year, month)) &&
         Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : mKind(kind) {
  if (!IsPossible(year, month, day, hour, minute, second)) throw std::out_of_range("No such date");
  const chrono::sys_days date = chrono::year(year) / month / day;
  mTicks = (date.time_since_epoch().count() + kDaysBefore1970) * kTicksPerDay +
           (hour * 3600 + minute * 60 + second) * kTicksPerSecond;
}

// Out-of-range counts stop at the nearest end instead of throwing: -1 becomes 0.
DateTime DateTime::FromTicks(int64_t ticks, Kind kind) {
  DateTime time;
  time.mTicks = std::clamp<int64_t>(ticks, 0, kLastTick);
  time.mKind = kind;
  return time;
}

DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
  return FromTicks(kDaysBefore1970 * kTicksPerDay, kind).AddSeconds(seconds);
}

// Accepts a date alone, or with hours and minutes, or with seconds too; absent fields are 0.
// "2024-03-05T08:30" splits into five fields and gives 08:30:00. Four fields, an hour without
// minutes, are refused.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  std::string spaced = Trim(text);
  std::ranges::replace_if(
      spaced, [](char c) { return c == '-' || c == '/' || c == 'T' || c == ':'; }, ' ');
  const auto fields = Split(spaced, ' ', EmptyFields::Skip);
  if (fields.size() != 3 && fields.size() != 5 && fields.size() != 6) return std::nullopt;
  std::array<int, 6> numbers{};
  // A field that is no number becomes -1, which no range accepts, so the check below turns it
  // down.
  for (size_t i = 0; i < fields.size(); ++i) numbers[i] = ParseOr(fields[i], -1);
  if (!std::apply(IsPossible, numbers)) return std::nullopt;
  return std::make_from_tuple<DateTime>(numbers);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

double DateTime::UnixSeconds() const { return SecondsSince(FromUnixSeconds(0)); }
int DateTime::Year() const { return static_cast<int>(Calendar(mTicks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(mTicks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(mTicks).day())); }
int DateTime::Hour() const { return SecondOfDay(mTicks) / 3600; }
int DateTime::Minute() const { return SecondOfDay(mTicks) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(mTicks) % 60; }
// Sunday is 0. Day 0 was a Monday, hence the 1; for 1 January 1970, 719,163 % 7 gives 4, Thursday.
int DateTime::DayOfWeek() const { return static_cast<int>((mTicks / kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return FromTicks(mTicks - mTicks % kTicksPerDay, mKind); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Whole seconds are scaled as integers: a double cannot hold every tick count.
  constexpr double kSpan = kLastTick / kTicksPerSecond + 1;
  double whole = 0;
  // Both parts keep the sign: -1.5 splits into -1 and -0.5. The clamp to the calendar's full
  // length keeps the multiplication below in range.
  const double fraction = std::modf(std::clamp(seconds, -kSpan, kSpan), &whole);
  return FromTicks(mTicks + SaturateCast<int64_t>(whole) * kTicksPerSecond + RoundToInt(fraction * kTicksPerSecond),
                   mKind);
}

// Kinds are not compared, so both times must be on the same clock. The result is negative if
// `earlier` is in fact later.
double DateTime::SecondsSince(const DateTime& earlier) const {
  const int64_t ticks = mTicks - earlier.mTicks;
  return static_cast<double>(ticks / kTicksPerSecond) + static_cast<double>(ticks % kTicksPerSecond) / kTicksPerSecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

}  // namespace kestrow

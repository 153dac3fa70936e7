#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrow {

/// A calendar date and time of day in the years 1 to 9999, counted in ticks of 100 ns. It knows no time zone: the
/// kind only records what the value stands for, and comparing or subtracting ignores it.
/// Arithmetic stops at the ends of the range; an impossible calendar date throws `std::out_of_range`.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  /// The first moment of the year 1.
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

  static DateTime FromTicks(int64_t ticks, Kind kind = Kind::Unspecified);
  /// Seconds since the start of 1970.
  static DateTime FromUnixSeconds(double seconds, Kind kind = Kind::Unspecified);
  /// Reads "2026-01-31" or "2026/1/31", with an optional "12:00" or "12:00:00" behind a blank or a "T".
  static std::optional<DateTime> TryParse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return mTicks; }
  double UnixSeconds() const;
  Kind GetKind() const { return mKind; }
  DateTime WithKind(Kind kind) const { return FromTicks(mTicks, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// Sunday is 0 and Saturday 6.
  int DayOfWeek() const;
  /// The same day at 00:00:00.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  /// Negative when `earlier` is in fact later.
  double SecondsSince(const DateTime& earlier) const;

  /// "2026-01-31 12:00:00".
  std::string ToString() const;

  friend bool operator==(const DateTime& a, const DateTime& b) { return a.mTicks == b.mTicks; }
  friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a.mTicks <=> b.mTicks; }

 private:
  int64_t mTicks = 0;
  Kind mKind = Kind::Unspecified;
};

}  // namespace kestrow

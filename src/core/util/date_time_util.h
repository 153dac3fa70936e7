#pragma once

#include <string>
#include <vector>

#include "base/date.h"

namespace kestrow {

/// The game's clock, in seconds since 1970, and the calendar values and texts that follow from it. Once anchored it
/// runs on real time, so changing the device's clock does not move it.
struct DateTimeUtil {
  enum class TimeLanguage { Symbol, Character };
  /// `Mutant` shows seconds until days appear.
  enum class TimePrecision { Minute, Second, Mutant };

  static constexpr double kSecondsPerDay = 86400;

  /// Anchors the clock to a server's time, which is UTC.
  static void SetGameBeginRealTime(double serverTime);
  /// Anchors it to the device's local date and time. The clock's readings are then local already, and the helpers
  /// below do not shift them by the time zone a second time.
  static void AnchorToDeviceTime();

  static double GetTimeNow();
  static DateTime GetTimeNowDateTime() { return GetUTCDateTime(GetTimeNow()); }
  /// The device's own local date and time, which the player may have changed.
  static DateTime GetDeviceDateTime();

  /// Drops the fraction of a second.
  static DateTime GetUTCDateTime(double timeStamp);
  static DateTime GetLocalDateTime(double timeStamp) { return ToLocalTime(GetUTCDateTime(timeStamp)); }
  /// For a reading of the clock; a value of local kind is left as it is.
  static DateTime ToLocalTime(const DateTime& time);
  static double GetUnixTimestampByDateTime(const DateTime& time) { return time.UnixSeconds(); }
  /// The same, rounded half to even.
  static double ConvertToDouble(const DateTime& dateTime);

  static bool GetIsSameLocalDay(const DateTime& utcTime1, const DateTime& utcTime2 = GetTimeNowDateTime());
  /// Seconds from `localTime` to now; negative while it lies ahead.
  static double GetLocalTimeDiff(const DateTime& localTime);
  static DateTime GetLocalTomorrowZeroTime();
  /// Monday is 1 and Sunday 7.
  static int GetWeekDay(const DateTime& dateTime);

  /// The coming times for local notifications, ascending, by the device's local clock.
  static constexpr int GetNextTimeCount() { return 35; }
  static std::vector<DateTime> GetNextTimed();

  // Lengths of time. Fractions of a second are dropped, and a negative length shows as 0.

  /// Shows days from 25 hours on.
  static std::string SecondToString(double sec, TimeLanguage language, TimePrecision precision);
  static std::string SecondToStringNoDay(double sec, TimeLanguage language, TimePrecision precision);
  static std::string SecondToStringForTreasureChests(double sec);
  static std::string SecondToStringNoDayNoSecond(double sec);
  static std::string SecondToStringNoDayNoHour(double sec);
  static std::string SecondToStringNoSecond(double sec);
  static std::string SecondToStringForDay(double sec);

  static std::string DateTimeToAnnouncement(const DateTime& time);
  static std::string DateTimeToString(const DateTime& time);
  static std::string DateTimeToStringForChat(const DateTime& time);
};

}  // namespace kestrow

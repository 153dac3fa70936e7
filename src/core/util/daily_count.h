#pragma once

namespace kestrow {

/// When a day's count starts again.
enum class DayRule {
  /// At 00:00 of the clock's own date, shifted by no time zone: the UTC day while the clock follows a server. A count
  /// that started again after that midnight holds, even one stamped ahead of now by a clock that was set back.
  ClockMidnight,
  /// Whenever the local date is past that of the stamp. A stamp ahead of now, left by a clock that has been set back,
  /// still counts as today, so that the set-back clock pays no count twice.
  LocalDate,
};

/// Whether a reading of the game clock still lies in today, by the rule.
bool IsToday(DayRule rule, double stamp);

/// A count of uses that starts again each day. It works on two fields that are kept elsewhere, in the record: the
/// count, and the time at which it last started again.
class DailyCount {
 public:
  DailyCount(DayRule rule, double& resetTime, int& count) : mRule(rule), mResetTime(resetTime), mCount(count) {}

  /// Starts the count again once its day is over; true when it did.
  bool Refresh() {
    if (IsToday(mRule, mResetTime)) return false;
    Reset();
    return true;
  }

  /// Starts the count again now.
  void Reset();

 private:
  DayRule mRule;
  double& mResetTime;
  int& mCount;
};

}  // namespace kestrow

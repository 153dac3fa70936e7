#include "base/rounding.h"
#include "base/text/format.h"
#include "base/text/text.h"
#include "core/language/language_util.h"
#include "core/util/date_time_util.h"

namespace kestrow {
namespace {

using TimeLanguage = DateTimeUtil::TimeLanguage;
using TimePrecision = DateTimeUtil::TimePrecision;

enum Unit { kDays, kHours, kMinutes, kSeconds };

struct UnitInfo {
  uint32_t seconds;
  std::string_view key;
};
constexpr UnitInfo kUnits[] = {{86400, "Key_Day"}, {3600, "Key_Hour"}, {60, "Key_Minute"}, {1, "Key_Second"}};
constexpr uint32_t kDaysShownFrom = 90000;

/// A length of time, told from its `first` unit down: that one is not limited by the unit above it.
struct Span {
  /// Starts at the largest unit, from `largest` to `smallest`, of which there is at least one.
  Span(double sec, Unit largest, Unit smallest) : seconds(SaturateCast<uint32_t>(sec)), first(largest) {
    while (first < smallest && seconds < kUnits[first].seconds) ++first;
  }

  uint32_t Count(int unit) const {
    return (unit == first ? seconds : seconds % kUnits[unit - 1].seconds) / kUnits[unit].seconds;
  }

  std::string Worded(int unit, std::string_view style = {}) const {
    return ToText(Count(unit), style) + LanguageUtil::GetLanguage(kUnits[unit].key);
  }

  std::string Text(Unit last, TimeLanguage language) const {
    std::vector<std::string> fields;
    const bool isClock = language == TimeLanguage::Symbol;
    for (int unit = first; unit <= last; ++unit) {
      fields.push_back(isClock ? ToText(Count(unit), unit == kDays ? "" : "D2") : Worded(unit));
    }
    // Words stand a space apart, as `TwoUnits` writes them: "20m 5s".
    return Join(fields, isClock ? ":" : " ");
  }

  /// The first unit and, unless that is `last`, the one after it.
  std::string TwoUnits(Unit last, std::string_view firstStyle = "D2") const {
    return Worded(first, firstStyle) + (first < last ? " " + Worded(first + 1, "D2") : "");
  }

  uint32_t seconds;
  int first;
};

/// Where the seconds are not shown, a wait of less than one minute is told as one.
std::string UnderAMinute() { return LanguageUtil::GetLanguage("Key_UnderAMinute"); }

}  // namespace

std::string DateTimeUtil::SecondToString(double sec, TimeLanguage language, TimePrecision precision) {
  const bool hasDays = sec >= kDaysShownFrom;
  const bool hasSeconds = precision == TimePrecision::Second || (precision == TimePrecision::Mutant && !hasDays);
  return Span(sec, hasDays ? kDays : kHours, kMinutes).Text(hasSeconds ? kSeconds : kMinutes, language);
}

std::string DateTimeUtil::SecondToStringNoDay(double sec, TimeLanguage language, TimePrecision precision) {
  const bool alwaysHours = precision == TimePrecision::Mutant && language == TimeLanguage::Symbol;
  return Span(sec, kHours, alwaysHours ? kHours : kMinutes)
      .Text(precision == TimePrecision::Minute ? kMinutes : kSeconds, language);
}

std::string DateTimeUtil::SecondToStringForTreasureChests(double sec) {
  return Span(sec, kHours, kSeconds).TwoUnits(kSeconds);
}

std::string DateTimeUtil::SecondToStringNoDayNoSecond(double sec) {
  return sec < 60 ? UnderAMinute() : Span(sec, kHours, kMinutes).TwoUnits(kMinutes);
}

std::string DateTimeUtil::SecondToStringNoDayNoHour(double sec) {
  const Span span(sec, kMinutes, kSeconds);
  return span.Worded(span.first);
}

std::string DateTimeUtil::SecondToStringNoSecond(double sec) {
  return sec < 60 ? UnderAMinute() : Span(sec, kDays, kMinutes).TwoUnits(kMinutes);
}

std::string DateTimeUtil::SecondToStringForDay(double sec) {
  const Span span(sec, kDays, kSeconds);
  return span.TwoUnits(kSeconds, span.first <= kHours ? "" : "D2");
}

std::string DateTimeUtil::DateTimeToAnnouncement(const DateTime& time) {
  return Format("{0}-{1:D2}-{2:D2}", time.Year(), time.Month(), time.Day());
}

std::string DateTimeUtil::DateTimeToString(const DateTime& time) {
  return Format("{0}  {1:D2}:{2:D2} ", DateTimeToAnnouncement(time), time.Hour(), time.Minute());
}

std::string DateTimeUtil::DateTimeToStringForChat(const DateTime& time) {
  return Format("{0}/{1:D2}/{2:D2}  {3:D2}:{4:D2}:{5:D2} ", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
}

}  // namespace kestrow

#include "core/util/date_time_util.h"

#include "base/rounding.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr int kNotificationHours[] = {8, 12, 15, 18, 21};
/// A time that is nearer than this is not worth scheduling.
constexpr double kNotificationLeadSeconds = 120;

struct ClockAnchor {
  double ServerTime = 0;
  float GameBeginRealTime = 0;
  bool isLocal = false;
};

}  // namespace

void DateTimeUtil::SetGameBeginRealTime(double serverTime) {
  Service<ClockAnchor>() = {serverTime, Time::RealNow(), false};
}

void DateTimeUtil::AnchorToDeviceTime() {
  Service<ClockAnchor>() = {GetDeviceDateTime().UnixSeconds(), Time::RealNow(), true};
}

double DateTimeUtil::GetTimeNow() {
  const ClockAnchor& anchor = Service<ClockAnchor>();
  return anchor.ServerTime + static_cast<double>(Time::RealNow() - anchor.GameBeginRealTime);
}

DateTime DateTimeUtil::GetDeviceDateTime() {
  return DateTime::FromUnixSeconds(Time::WallClock() + Time::ZoneOffset(), DateTime::Kind::Local);
}

DateTime DateTimeUtil::GetUTCDateTime(double timeStamp) { return DateTime::FromUnixSeconds(std::trunc(timeStamp)); }

DateTime DateTimeUtil::ToLocalTime(const DateTime& time) {
  const bool isLocal = time.GetKind() == DateTime::Kind::Local || Service<ClockAnchor>().isLocal;
  return time.AddSeconds(isLocal ? 0 : Time::ZoneOffset()).WithKind(DateTime::Kind::Local);
}

double DateTimeUtil::ConvertToDouble(const DateTime& dateTime) { return RoundHalfEven(dateTime.UnixSeconds()); }

bool DateTimeUtil::GetIsSameLocalDay(const DateTime& utcTime1, const DateTime& utcTime2) {
  return ToLocalTime(utcTime1).Date() == ToLocalTime(utcTime2).Date();
}

double DateTimeUtil::GetLocalTimeDiff(const DateTime& localTime) {
  return GetLocalDateTime(GetTimeNow()).SecondsSince(localTime);
}

DateTime DateTimeUtil::GetLocalTomorrowZeroTime() { return GetLocalDateTime(GetTimeNow()).AddDays(1).Date(); }

int DateTimeUtil::GetWeekDay(const DateTime& dateTime) { return dateTime.DayOfWeek() == 0 ? 7 : dateTime.DayOfWeek(); }

std::vector<DateTime> DateTimeUtil::GetNextTimed() {
  const DateTime now = GetDeviceDateTime().WithKind(DateTime::Kind::Unspecified);
  std::vector<DateTime> slots;
  for (int day = 0; day <= 7; ++day) {
    for (const int hour : kNotificationHours) {
      const DateTime slot = now.Date().AddDays(day).AddHours(hour);
      if (slot.SecondsSince(now) > kNotificationLeadSeconds) slots.push_back(slot);
    }
  }
  slots.resize(GetNextTimeCount());
  return slots;
}

}  // namespace kestrow

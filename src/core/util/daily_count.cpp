#include "core/util/daily_count.h"

#include <cmath>

#include "core/util/date_time_util.h"

namespace kestrow {

bool IsToday(DayRule rule, double stamp) {
  using Clock = DateTimeUtil;
  if (rule == DayRule::LocalDate)
    return Clock::GetIsSameLocalDay(Clock::GetUTCDateTime(stamp)) || stamp > Clock::GetTimeNow();
  return stamp >= std::floor(Clock::GetTimeNow() / Clock::kSecondsPerDay) * Clock::kSecondsPerDay;
}

void DailyCount::Reset() {
  mResetTime = DateTimeUtil::GetTimeNow();
  mCount = 0;
}

}  // namespace kestrow

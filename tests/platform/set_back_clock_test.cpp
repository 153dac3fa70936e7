/*
 * Checks how a stored sign-in time is judged against the current clock when the sign proxy starts.
 * A time in the future counts as signed, so turning the clock back does not earn a second sign-in.
 */
#include "core/util/date_time_util.h"
#include "platform/daily/player_sign_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using SetBackClockTest = PlayerDataTest;

TEST_F(SetBackClockTest, ASignInOfALaterDayIsNotOfferedAgain) {
  const double now = DateTimeUtil::GetTimeNow();
  const std::pair<double, bool> cases[] = {
      // last sign-in, signed as far as the clock can tell
      {now - 86400, false},
      {now, true},
      {now + 2 * 86400, true},
      {kNeverSigned, false},
  };
  for (const auto& [signedAt, isSigned] : cases) {
    SCOPED_TRACE(signedAt - now);
    PlayerRecord().LastSignTime = signedAt;
    PlayerRecord().TodaySignState = 0;
    RestartProxies();
    EXPECT_EQ(DB().PlayerSignProxy->IsSignedToday(), isSigned);
  }
}

}  // namespace
}  // namespace kestrow

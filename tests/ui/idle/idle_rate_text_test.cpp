// The hourly rates of the idle windows, which all write their numbers through one text.

#include "support/game/driven_test.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {
namespace {

using IdleRateTextTest = DrivenTest;

TEST_F(IdleRateTextTest, ARateIsWholeAndPlain) {
  LaunchAndSignIn();
  struct Case {
    float perHour;
    const char* text;
  };
  for (const Case c : {Case{2160, "+2160/h"}, Case{1234567, "+1234567/h"}, Case{3931.4f, "+3931/h"},
                       Case{999.5f, "+1000/h"}, Case{0.4f, "+0/h"}, Case{0, "+0/h"}}) {
    EXPECT_EQ(IdleRateText(c.perHour), c.text) << c.perHour;
  }
}

}  // namespace
}  // namespace kestrow

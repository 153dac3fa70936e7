#include "core/app_state.h"
#include "core/language/language_util.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"
#include "platform/account/account_tools.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

using RebuildTest = BattleTest;

// The battle, the windows and the video gate each hold state for the whole process, which a rebuild must not spoil.
TEST_F(RebuildTest, BattlesAndTheReviveVideoWorkAfterALanguageSwitchAndARelogin) {
  const auto reviveAndLeave = [&] {
    Drive().Wait(3);
    StrikeDown();
    Run("until BattleReviveWin\nwait 1\ntap ReviveBtn\nuntil SloadingWin 1");
    Await([] { return Soldier().GetBloodPercent() > 0; }, 5);
    Run("wait 2\ntap PauseButton\ntap ExitButton");
    Autoplayer(Drive()).PlayToHall();
  };
  Enter(kRoomStage);
  reviveAndLeave();

  const Action rebuilds[] = {[] { LanguageUtil::ChangeLanuage(LanguageUtil::LanguageType::Chinese); },
                             &AccountTools::Relogin};
  for (const Action& rebuild : rebuilds) {
    rebuild();
    Await([] { return AppState::Instance().IsInitComplete; });
    EnterStage(Drive(), 1002, 1);
    reviveAndLeave();
  }
}

}  // namespace
}  // namespace kestrow

#pragma once

#include <gmock/gmock.h>

#include "battle/progression/player_battle_proxy.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"
#include "platform/channel_sdks.h"
#include "support/game/battle_test.h"
#include "support/game/phone_test.h"

namespace kestrow {

/// A battle on a scripted phone, seen through the widgets on its screen.
class HudFixture : protected PhoneHolder, public BattleTest {
 protected:
  HudFixture() { mOptions.nativeSide = &mPhone; }

  static PlayerBattleProxy& Books() { return *DB().PlayerBattleProxy; }

  static bool Sees(std::string_view widget) { return !UiSystem::FindVisible(widget).empty(); }
  static Ref<Node> Seen(std::string_view widget) { return UiSystem::FindVisible(widget).at(0); }
  static std::string TextOf(std::string_view widget) {
    return Sees(widget) ? Seen(widget)->GetComponent<Text>()->GetText() : "";
  }

  /// Taps a video button and lets `meanwhile` look on; then the video fails.
  void FailVideo(std::string_view button, const std::function<void()>& meanwhile) {
    mPhone.silentTo = {"Play"};
    Drive().Tap(button);
    Drive().Wait(0.2f);
    meanwhile();
    const ChannelSdks& sdks = ChannelSdks::Current();
    mPhone.Send({sdks.adNetwork + "Listener", "OnError", sdks.adSlots.at(0).SlotId + "||||no fill"});
    mPhone.silentTo.clear();
    Drive().Wait(0.2f);
  }
};

}  // namespace kestrow

#pragma once

#include <functional>
#include <string_view>

#include "battle/session/entry/game_input_property.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "driver/scenarios.h"
#include "support/game/driven_test.h"

namespace kestrow {

/// Counts the triggers of one event, from now on.
class EventCounter : public Tracked {
 public:
  explicit EventCounter(std::string_view event);
  int count = 0;
};

/// A test inside a battle, played by a veteran who has reached the second chapter and so may pause, revive and resume.
class BattleTest : public DrivenTest {
 protected:
  /// Stages of each kind.
  static constexpr int kRoomStage = 1002001, kVehicleStage = 1002002;

  /// Starts the game and a battle at that stage, and waits until the soldier is in cover. `outfit` may change what he
  /// takes along. The enemies neither fire nor can be hurt until `Stage().SetAICanShoot(true)` or `PlayUntil`.
  void Enter(int stageId, const std::function<void(GameInputProperty&)>& outfit = {});
  /// The stage that the veteran who fights has reached, and so the gear that he wears.
  int mVeteranStage = kRoomStage;
  /// Whether he brings the gold, diamonds and level of his chapter, or starts from nothing, for a test that counts.
  VeteranPurse mVeteranPurse = VeteranPurse::OfHisChapter;
  /// A loadout with which he wins every fight.
  static void Unbeatable(GameInputProperty& loadout);

  static GamePlay& Stage() { return *Ref(Game::Stage()); }
  static Player& Soldier() { return *Ref(Game::Soldier()); }
  static Ref<Enemy> AnEnemy() { return Stage().GetAliveEnemy().at(0); }

  /// Throws when the condition does not come true in time.
  void Await(const std::function<bool()>& condition, float seconds = Driver::kDefaultPatience);
  /// The same, while the autoplayer fights and answers the windows.
  void PlayUntil(const std::function<bool()>& condition, float seconds = 180);
  /// Puts the finger on the battle view, and waits until the weapon is up.
  void Hold();
  /// Lets an enemy strike the soldier until he dies.
  void StrikeDown();

  /// Clear of every button.
  const Vec2 kOpenView{320, 660};
};

}  // namespace kestrow

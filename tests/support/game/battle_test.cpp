/*
 * Brings a test from a launch into a running battle and gives it helpers to wait, fight, aim and
 * die. `Enter` must come first, since the others use the driver and the battle that it sets up.
 */
#include "support/game/battle_test.h"

#include "battle/enemies/enemy.h"
#include "battle/session/entry/game_init_param.h"
#include "core/windows/panel_manager.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"

namespace kestrow {

EventCounter::EventCounter(std::string_view event) {
  Events().Register(event, {this, [this] { ++count; }});
}

void BattleTest::Enter(int stageId, const std::function<void(GameInputProperty&)>& outfit) {
  StartAsVeteran(mOptions, mVeteranStage, mVeteranPurse);
  Launch();
  EnterHall(Drive());

  const auto start = std::make_shared<GameInitParam>();
  // A stage's id holds both numbers: the quotient is the chapter, the remainder the step.
  start->ChapterId = stageId / kStepsPerChapter;
  start->StepId = stageId % kStepsPerChapter;
  start->InputProperty = GameInputProperty::OfWornEquipment(start->ChapterId, start->StepId);
  // Must come before `LoadGame`, so that the battle starts with the changed loadout.
  if (outfit) outfit(start->InputProperty);
  PanelManager::Instance().GetWindow(ViewName::Hall)->Hide();
  Game::LoadGame(start);
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, start->ChapterId);
  Autoplayer(Drive()).PlayToBattle();

  Stage().SetAICanShoot(false);
  Await([] { return Soldier().Body().IsCanControl() && Stage().GetAliveEnemyCount() > 0; });
  Drive().Wait(1);
}

void BattleTest::Unbeatable(GameInputProperty& loadout) {
  loadout.Hp = 1e6f;
  for (auto& weapon : loadout.WeaponList) weapon.Attack *= 20;
}

void BattleTest::Await(const std::function<bool()>& condition, float seconds) {
  if (!Drive().WaitFor(condition, seconds)) throw DriveError("the awaited state did not come");
}

void BattleTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // There may be no battle at this point, so the stage is checked before enemies are allowed to
  // fire.
  if (Game::Stage()) Stage().SetAICanShoot(true);
  Autoplayer(Drive()).PlayUntil(condition, seconds);
}

void BattleTest::Hold() {
  Drive().Press(kOpenView);
  Drive().Wait(0.25f);
}

void BattleTest::StrikeDown() {
  // Leaves 1 health so that one strike is enough: with 80 left, the change is 1 - 80 = -79.
  Soldier().HPChange(AddHpType::None, 1 - Soldier().CurHp);
  Soldier().BeHitted(nullptr, *AnEnemy(), 0, false);
}

}  // namespace kestrow

/*
 * Enters stage 1 of the tour's chapter and takes five sights of a running battle: cover, aim,
 * danger, loot and event. Hits, kills, blood and drops are set off by hand, so that each sight
 * shows them at a known moment and does not wait on the course of the fight.
 */
#include "battle/enemies/enemy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "driver/driver.h"
#include "driver/scenarios.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "engine/ui/ui_system.h"
#include "ui/battle/hud/battle_mode_view.h"
#include "ui/battle/hud/battle_win.h"

namespace kestrow::tour {
namespace {

constexpr int kUnseenRifle = 1000403;
constexpr int kFireRounds = 58, kShockRounds = 60, kFrostGrenade = 46, kSecondWind = 32;

}  // namespace

void FightLeg(Tour& tour) {
  EnterStage(tour.driver, kChapter, 1);
  // The enemies stay alive but hold their fire, so the soldier isn't worn down while the sights
  // are taken.
  Game::Stage()->SetAICanShoot(false);
  for (const int skill : {kFireRounds, kShockRounds, kFrostGrenade, kAttack}) {
    DB().PlayerBattleSkillProxy->SelectSkill(skill, true);
  }
  tour.Visit("battle/cover", 3);

  // An enemy must be alive here. The same one serves as the target of the hit, the thrower of the
  // grenade and the place of the drop.
  const Ref<Enemy> enemy = Game::Stage()->GetAliveEnemy().at(0);
  Player& soldier = *Game::Soldier();
  // The finger stays down until Release, so that the aim sight is taken while the soldier still
  // aims.
  tour.driver.Press(tour.driver.ScreenSize() * 0.5f);
  tour.driver.Wait(1.5f);
  Events().Trigger(EventName::EVENT_BULLET_HIT, enemy->GetNode());
  Events().Trigger(EventName::EVENT_KILL_ENEMY, enemy->GetNode(), -1, EBehurtType::head, EnemyType::Normal);
  tour.Look("battle/aim", 0.15f);
  tour.driver.Release();

  // Only the bar is told of the low blood: with 500 at most it shows 100, while the soldier's own
  // CurHp is not written. The same call further down puts the bar back to the true value.
  Hud().UpdateBlood(soldier.MaxHp / 5, soldier.MaxHp, false);
  tour.driver.Wait(1);
  Events().Trigger(EventName::EVENT_BE_HITTED, nullptr, enemy, 0, 40.f);
  Hud().ShowClickBoom(*enemy->GetNode(), {});
  GetWindow<BattleWin>()->ShowSkillTakeEffect(kSecondWind);
  tour.Look("battle/danger", 0.25f);
  Hud().EndFollowBoom(*enemy->GetNode());
  Hud().UpdateBlood(soldier.CurHp, soldier.MaxHp, false);
  tour.driver.Wait(2);

  soldier.EnemyDrop(std::vector<BaseItem>{{kHelmet, 1}, {kUnseenRifle, 1}}, enemy->Position(), EnemyType::Normal);
  soldier.StartFly();
  Events().Trigger(EventName::EVENT_MISSION_GOLD, 640);
  // The loot takes a while to arrive, so the look waits for the piece's window to be visible and
  // not for a fixed time.
  tour.driver.WaitFor([] { return !UiSystem::FindVisible("Equipment").empty(); });
  tour.Look("battle/loot");
  tour.driver.Wait(2);

  const auto event = GetWindow<BattleWin>()->Behavior()->GetNode()->FindDescendant("ModeView");
  event->GetComponent<BattleModeView>()->Show(GamePlayMode::ActivityYear, kChapter);
  Events().Trigger(EventName::EVENT_GAME_PLAY_AIR_DROP_SKILL, kAttack);
  Events().Trigger(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, 3);
  tour.Look("battle/event", 0.4f);
  // The view was switched on by hand, so it is switched off by hand and doesn't stay over the
  // battle for the next leg.
  event->SetActive(false);
}

}  // namespace kestrow::tour

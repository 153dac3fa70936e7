/*
 * Leaves the battle with a prepared loot and follows what comes of it, from the level-up through
 * the multiplier to the settlement.
 */
#include "battle/progression/player_battle_proxy.h"
#include "core/config/app_const.h"
#include "data/game_db.h"
#include "data/items/player_base_proxy.h"
#include "driver/driver.h"
#include "driver/tour/legs/legs.h"
#include "driver/tour/tour.h"
#include "engine/ui/ui_system.h"
#include "ui/battle/popups/level_up_win.h"

namespace kestrow::tour {

void ResultsLeg(Tour& tour) {
  std::vector<BaseItem> loot = Belongings();
  const PlayerBaseProxy& wallet = *DB().PlayerBaseProxy;
  // Adds just the experience that is missing: if a level needs 100 and the player has 30, the loot
  // brings 70, which reaches the next level.
  loot.push_back({AppConst::ExpId, wallet.LevelUpNeedExp() - wallet.CurrentLevelExp()});
  DB().PlayerBattleProxy->RestoreDropItemList(loot);
  DB().PlayerBattleProxy->QuitBatlle(BattleQuitType::PauseQuit);
  tour.driver.Until("LevelUpWin");
  tour.Look("results/level up");
  tour.driver.Tap("MulButton");
  tour.driver.WaitFor([] { return !UiSystem::FindVisible("MultipleScroll").empty(); });
  tour.Look("results/multiplier");
  // Nothing is tapped from here on; the two looks only wait for the screens to move on by
  // themselves.
  tour.Look("results/multiplied", 3);
  tour.Look("results/settlement", 3);
}

}  // namespace kestrow::tour

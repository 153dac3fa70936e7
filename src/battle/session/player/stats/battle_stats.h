#pragma once

#include "battle/session/battle_hud.h"
#include "battle/session/player/stats/player_property.h"

namespace kestrow {

struct GameInputProperty;

/// The stat sheets that the soldier enters a battle with.
struct BattleStats {
  PlayerProperty player;
  WeaponSlots weapons;
  int startWeaponIndex = 0;
};

BattleStats CalcPropery(const GameInputProperty& loadout);

}  // namespace kestrow

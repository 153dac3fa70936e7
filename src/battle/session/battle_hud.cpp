/*
 * Gives the battle whichever screen is connected to the `BattleHud` seam.
 */
#include "battle/session/battle_hud.h"

#include "base/seam.h"

namespace kestrow {

BattleHud& Hud() { return Seam<BattleHud>::Get(); }

}  // namespace kestrow

/*
 * Answers questions about equipment suits by reading the config tables and the equipment proxy
 * anew on each call, holding no state of its own. The piece list feeds the owned count, which
 * tests each piece against the ids the player has obtained.
 */
#include "data/collection/player_suit_illustrated_proxy.h"

#include <algorithm>

#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {

KESTROW_PROXY(PlayerSuitIllustratedProxy);

int PlayerSuitIllustratedProxy::GetSuitsNum() { return static_cast<int>(Tables().CfgSuit.Dic.size()); }

std::vector<int> PlayerSuitIllustratedProxy::mTotalEquipSuitId(int suitId) {
  std::vector<int> pieces;
  const SuitData* suit = Tables().CfgSuit.Find(suitId);
  if (!suit) return pieces;
  for (const std::vector<int>* part : {&suit->warmer, &suit->shield, &suit->clothes, &suit->face}) {
    pieces.insert(pieces.end(), part->begin(), part->end());
  }
  return pieces;
}

std::vector<int> PlayerSuitIllustratedProxy::TotalEntry(int suitId) {
  const SuitData* suit = Tables().CfgSuit.Find(suitId);
  return suit ? suit->transformationIds : std::vector<int>();
}

// An unknown suit has an empty piece list and so counts 0; an id listed under two parts counts
// twice.
int PlayerSuitIllustratedProxy::GetSuitNum(int suitId) {
  return static_cast<int>(std::ranges::count_if(mTotalEquipSuitId(suitId), &PlayerSuitIllustratedProxy::IsReward));
}

bool PlayerSuitIllustratedProxy::IsReward(int equipId) { return !DB().PlayerEquipProxy->IsDontHaveEquipId(equipId); }

}  // namespace kestrow

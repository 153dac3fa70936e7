#pragma once

#include "battle/progression/enemy_drop_util.h"
#include "platform/shop/player_chest_proxy.h"

namespace kestrow {

/// Chests draw their gear from the same bags as enemies do.
struct BattleChestDropBags final : ChestDropBags {
  std::optional<BaseItem> DropChestItem(int bagId) override { return EnemyDropUtil::DropChestItem(bagId); }
  std::vector<int> GetDropBagItems(const std::vector<int>& bagIds) override {
    return EnemyDropUtil::GetDropBagItems(bagIds);
  }
};

}  // namespace kestrow

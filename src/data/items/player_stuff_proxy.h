#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "data/data_interface.h"
#include "data/equipment/equip_types.h"
#include "data/items/equip_bag_item.h"
#include "data/items/item_type.h"

namespace kestrow {

/// The player's material stacks, one for each id that is held. Raises EVENT_STUFF_DATA_CHANGE when one changes.
class PlayerStuffProxy : public DataInterface {
 public:
  void Init() override;
  void Serialize() override;

  /// For the item rules only. A full stack ignores a grant; any other takes all of it, even past the limit.
  void PushStuffs(int id, int count);
  void CostStuffs(int id, int count);

  int GetCount(int id) const;
  bool IsFull(int id) const;
  /// False for a material that is not held, even when `count` is 0.
  bool CanCostStuffs(int id, int count) const;

  /// The held stack, or a loose one of 0.
  StuffItemPtr GetStuffItem(int id) const;
  StuffItemPtr GetStrengthenStuffItem(EquipType type, EquipQuality quality) const;

  /// Lowest id first.
  std::vector<StuffItemPtr> GetAllEquipStuffItems() const { return StacksOf(ItemType::StrengthenStuff); }

 private:
  std::vector<StuffItemPtr> StacksOf(ItemType kind) const;

  OrderedMap<int, StuffItemPtr> mStuffItems;
};

}  // namespace kestrow

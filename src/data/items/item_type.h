#pragma once

#include <string>
#include <vector>

#include "data/items/base_item.h"

namespace kestrow {

/// The kind of an item. It is never stored: it follows from the id.
enum class ItemType {
  None = -1,
  Gold = 1,
  Diamond = 2,
  Exp = 3,
  Energy = 4,
  Equip = 5,
  StrengthenStuff = 6,
  TransformStuff = 7,
  TransformLock = 8,
  BloodPacket = 9,
  EquipFragment = 11,
  AccessoryTicket = 12,
  ActivityPoint = 13,
  SupplyBox = 14,
  TalentStuff = 15,
  ChipBox = 16,
};

namespace LogicUtil {

ItemType GetTypeById(int id);
/// The id has a kind, and a row in the table of that kind.
bool IsValidId(int id);

/// From the item's row in `CfgEquipment` or `CfgItemBase`; empty, after an error in the log, when it has none.
std::string GetItemNameKey(int id);
std::string GetItemIcon(int id);
/// The number of the quality frame behind the item's icon: that of equipment, fragments and strengthen materials, and
/// 0 for everything else.
int GetItemFrameQuality(int id);

/// In display order: equipment, diamonds, gold, exp, materials, then the rest.
std::vector<BaseItem> GetSortList(std::vector<BaseItem> items);
/// One pair for each id, in the order in which the ids first appear.
std::vector<BaseItem> CombineBaseItems(const std::vector<BaseItem>& items);

}  // namespace LogicUtil
}  // namespace kestrow

/*
 * Derives an item's kind from its id alone and builds the other item questions on that answer. The
 * kind decides which table holds the item's row, which rule gives its frame quality and where it
 * stands in a sorted list. Nothing is cached or shared, so the functions can be called in any
 * order once the tables they read are loaded.
 */
#include "data/items/item_type.h"

#include <algorithm>
#include <tuple>

#include "base/ranges.h"
#include "core/config/app_const.h"
#include "data/equipment/equip_rules.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"

namespace kestrow::LogicUtil {
namespace {

bool IsChest(int id) {
  const int chests[] = {AppConst::VideoChest,           AppConst::DiamondChest,         AppConst::RedChest,
                        AppConst::OrangeChest,          AppConst::BranchChapterChest_1, AppConst::BranchChapterChest_2,
                        AppConst::BranchChapterChest_3, AppConst::BranchChapterChest_4, AppConst::TaskChest};
  return Contains(chests, id);
}

/// Applies `read` to the item's row, whichever table that is in.
template <class Read>
std::string FromRow(int id, Read read) {
  // The two tables have different row types, so the lambda is generic and `read` must accept
  // either row.
  const auto text = [&](const auto* row) { return row ? read(*row) : std::string(); };
  return GetTypeById(id) == ItemType::Equip ? text(Tables().CfgEquipment[id]) : text(Tables().CfgItemBase[id]);
}

/// Lower comes first.
auto DisplayKey(int id) {
  constexpr ItemType kRanked[] = {ItemType::Equip, ItemType::Diamond,        ItemType::Gold,
                                  ItemType::Exp,   ItemType::TransformStuff, ItemType::StrengthenStuff};
  const ItemType kind = GetTypeById(id);
  const auto rank = std::ranges::find(kRanked, kind) - std::begin(kRanked);
  // A kind outside the list gets rank 6, and such kinds then follow their enum order. `~id` falls
  // as the id rises, so within a kind 60002 comes before 60001. The last two fields only keep the
  // tuple type equal to that of equipment.
  if (kind != ItemType::Equip) return std::tuple(rank, kind, ~id, 0, EquipType::None);
  return std::tuple(rank, kind, -static_cast<int>(GetEquipQuality(id)), -GetEquipGrades(id), GetEquipType(id));
}

}  // namespace

// The first match wins, so an id tested by name or as a chest keeps that kind even if a later
// range covers it. Ids in the gaps between ranges are `None`, while the last range has no upper
// end.
ItemType GetTypeById(int id) {
  const auto within = [id](int first, int last) { return id >= first && id <= last; };
  if (id == AppConst::GoldId) return ItemType::Gold;
  if (id == AppConst::DiamondId) return ItemType::Diamond;
  if (id == AppConst::ExpId) return ItemType::Exp;
  if (id == AppConst::EnergyId) return ItemType::Energy;
  if (within(1015, 1017)) return ItemType::TalentStuff;
  if (within(60'000, 69'999)) return ItemType::StrengthenStuff;
  if (within(70'000, 79'999)) return ItemType::TransformStuff;
  if (id == AppConst::TransformLockId) return ItemType::TransformLock;
  if (id == AppConst::BloodPacketId) return ItemType::BloodPacket;
  if (id == AppConst::AccessoryTicketId) return ItemType::AccessoryTicket;
  if (id == AppConst::ActivityPoint) return ItemType::ActivityPoint;
  if (IsChest(id)) return ItemType::SupplyBox;
  if (within(1'000'000, 49'999'999)) return ItemType::Equip;
  if (within(50'000'000, 59'999'999)) return ItemType::EquipFragment;
  return id >= 60'000'000 ? ItemType::ChipBox : ItemType::None;
}

bool IsValidId(int id) {
  const ItemType kind = GetTypeById(id);
  if (kind == ItemType::None) return false;
  // The kind follows from number ranges, so an id can have a kind without having a row.
  return kind == ItemType::Equip ? Tables().CfgEquipment.Has(id) : Tables().CfgItemBase.Has(id);
}

std::string GetItemNameKey(int id) {
  return FromRow(id, [](const auto& row) { return row.nameKey; });
}

std::string GetItemIcon(int id) {
  return FromRow(id, [](const auto& row) { return row.icon; });
}

int GetItemFrameQuality(int id) {
  switch (GetTypeById(id)) {
    case ItemType::Equip: return static_cast<int>(GetEquipQuality(id));
    case ItemType::EquipFragment: return static_cast<int>(GetEquipQualityByFragmentId(id));
    case ItemType::StrengthenStuff: return static_cast<int>(GetStuffQuality(id));
    default: return 0;
  }
}

std::vector<BaseItem> GetSortList(std::vector<BaseItem> items) {
  // Items with equal keys, such as two stacks of one id, keep their given order.
  std::ranges::stable_sort(items, {}, [](const BaseItem& item) { return DisplayKey(item.id); });
  return items;
}

std::vector<BaseItem> CombineBaseItems(const std::vector<BaseItem>& items) {
  std::vector<BaseItem> combined;
  for (const BaseItem& item : items) {
    const auto first = std::ranges::find(combined, item.id, &BaseItem::id);
    if (first == combined.end()) {
      combined.push_back(item);
    } else {
      // {1, 5}, {2, 3}, {1, 4} becomes {1, 9}, {2, 3}. A sum too large for the type stays at its
      // limit.
      first->value = SaturatingAdd(first->value, item.value);
    }
  }
  return combined;
}

}  // namespace kestrow::LogicUtil

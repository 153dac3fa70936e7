#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/decimal.h"
#include "data/equipment/equip_types.h"

/// What follows from an equipment id, which is type * 1000000 + grades * 10000 + quality * 100 + number.
namespace kestrow::LogicUtil {

constexpr EquipType GetEquipType(int equipId) { return static_cast<EquipType>(equipId / 1'000'000); }
constexpr int GetEquipGrades(int equipId) { return equipId % 1'000'000 / 10'000; }
constexpr EquipQuality GetEquipQuality(int equipId) { return static_cast<EquipQuality>(equipId % 10'000 / 100); }
constexpr int GetEquipIdNum(int equipId) { return equipId % 100; }
/// The same family in another quality, with no grades.
constexpr int GetSameTypeAndIdNumByDiffQualityEquipId(int equipId, EquipQuality quality) {
  return equipId / 1'000'000 * 1'000'000 + static_cast<int>(quality) * 100 + GetEquipIdNum(equipId);
}

constexpr bool IsEquipEquip(EquipType type) { return static_cast<int>(type) < 7; }
constexpr bool IsEquipChip(EquipType type) { return type >= EquipType::Chip1; }
constexpr bool IsEquipSkin(EquipType type) { return !IsEquipEquip(type) && !IsEquipChip(type); }
constexpr bool IsEquipEquip(int equipId) { return IsEquipEquip(GetEquipType(equipId)); }
constexpr bool IsEquipChip(int equipId) { return IsEquipChip(GetEquipType(equipId)); }
constexpr bool IsEquipSkin(int equipId) { return IsEquipSkin(GetEquipType(equipId)); }
constexpr bool IsHandWeapon(EquipType type) { return type == EquipType::MainWeapon || type == EquipType::SubWeapon; }

// A skin's fragment id is 50000000 + type * 10000 + quality * 100 + number.
constexpr int GetEquipFragmentIdByEquipId(int equipId) {
  return 50'000'000 + equipId / 1'000'000 * 10'000 + equipId % 10'000;
}
constexpr EquipType GetEquipTypeByFragmentId(int id) { return static_cast<EquipType>(id % 1'000'000 / 10'000); }
constexpr EquipQuality GetEquipQualityByFragmentId(int id) { return GetEquipQuality(id); }
constexpr int GetEquipIdNumByFragmentId(int id) { return GetEquipIdNum(id); }
constexpr int GetEquipIdByFragmentId(int id) {
  return static_cast<int>(GetEquipTypeByFragmentId(id)) * 1'000'000 +
         static_cast<int>(GetEquipQualityByFragmentId(id)) * 100 + GetEquipIdNumByFragmentId(id);
}

// A strengthen material's id is 60000 + type * 100 + base quality.
int SpellStrengthenStuffId(EquipType type, EquipQuality quality);
constexpr EquipType GetStuffEquipType(int stuffId) { return static_cast<EquipType>(stuffId / 100 % 100); }
constexpr EquipQuality GetStuffQuality(int stuffId) { return static_cast<EquipQuality>(stuffId % 10); }
constexpr EquipQuality GetChipBoxQuality(int boxId) { return static_cast<EquipQuality>(boxId % 10); }

/// The qualities from worst to best.
inline constexpr std::array<EquipQuality, kEquipQualityCount> RightWayQuality = {
    EquipQuality::White,  EquipQuality::WhitePlus,  EquipQuality::Green,   EquipQuality::GreenPlus,
    EquipQuality::Blue,   EquipQuality::BluePlus,   EquipQuality::Purple,  EquipQuality::PurplePlus,
    EquipQuality::Orange, EquipQuality::OrangePlus, EquipQuality::DrakRed, EquipQuality::DrakRedPlus};

/// The place in `RightWayQuality`.
constexpr int GetQualityOrderIdByQuality(int quality) { return quality <= 5 ? 2 * quality : 2 * quality - 11; }
constexpr int GetQualityOrderIdByEquipQuality(EquipQuality quality) {
  return GetQualityOrderIdByQuality(static_cast<int>(quality));
}
/// The quality `offset` places further on, stopping at either end.
EquipQuality GetQualityByRightWay(EquipQuality quality, int offset);
/// The quality without its Plus.
EquipQuality GetCurEquipQuality(EquipQuality quality);

int GetStrengthenCap(EquipQuality quality);
constexpr int GetEquipmentEnhancementIndex(int strengthenCount, EquipQuality quality) {
  return static_cast<int>(quality) * 1000 + strengthenCount;
}

struct StrengthenCost {
  Decimal gold;
  int stuff = 0;
};
/// The price of the step from `strengthenCount` to the next; nothing when the table has no such step.
std::optional<StrengthenCost> GetStrengthenCostGoldAndStuff(int strengthenCount, EquipQuality quality);

/// What any piece of a base quality decomposes into.
int DeComposeQualityCount(EquipQuality baseQuality);
int DecomposeGoldCount(EquipQuality baseQuality);
/// What was spent to reach `strengthenCount`.
int DecomposeStrengthenGold(int strengthenCount, EquipQuality quality);
int DecomposeStrengthenStuff(int strengthenCount, EquipQuality quality);

/// The chapter that opens this chip slot is complete.
bool CheckChipUnlock(EquipType slot);
/// The hint of a locked chip slot, in its short form for `isCur`; empty when the chapter is unknown.
std::string GetChipUnlockChapterString(EquipType slot, bool isCur);

/// Skins give `None`.
EquipBagViewItemType GetViewTypeByEuipType(EquipType type);
/// The type whose pieces a tab lists, skin tabs included. The tab `None` gives `None`, which stands for every type.
std::optional<EquipType> GetListedEquipType(EquipBagViewItemType tab);
EquipBagViewSizeType GetEquipBagViewSizeType(EquipBagViewItemType tab);
bool IsUseEquipLargeView(EquipBagViewItemType tab);
constexpr bool IsUseEquipLargeView(EquipType type) { return IsHandWeapon(type) || type == EquipType::UAV; }

}  // namespace kestrow::LogicUtil

#pragma once

#include <map>

#include "base/enum_names.h"

namespace kestrow {

/// The slot of a piece: its id divided by 1000000. Below 7 is gear, from 30 on are chips, and skins lie between.
enum class EquipType {
  None = -1,
  MainWeapon = 1,
  SubWeapon = 2,
  UAV = 3,
  Helmet = 4,
  BodyArmor = 5,
  Accessory = 6,
  MainWeaponSkin = 20,
  SubWeaponSkin = 21,
  BodySkin = 22,
  Emoji = 23,
  Chip1 = 30,
  Chip2 = 31,
  Chip3 = 32,
  Chip4 = 33,
  Chip5 = 34,
};
KESTROW_ENUM_NAMES(EquipType, None, MainWeapon, SubWeapon, UAV, Helmet, BodyArmor, Accessory, MainWeaponSkin,
                   SubWeaponSkin, BodySkin, Emoji, Chip1, Chip2, Chip3, Chip4, Chip5)

/// The numbers are those inside ids, not a ranking: each Plus quality comes right after its base. Compare qualities
/// by `LogicUtil::GetQualityOrderIdByEquipQuality`.
enum class EquipQuality {
  White,
  Green,
  Blue,
  Purple,
  Orange,
  DrakRed,
  WhitePlus,
  GreenPlus,
  BluePlus,
  PurplePlus,
  OrangePlus,
  DrakRedPlus,
};
inline constexpr int kEquipQualityCount = 12;

enum class WeaponType { None, AssaultRifle, SubmachineGun, MachineGun, Shotgun, SniperRifle, GrenadeLauncher };

/// Also the ids of `CfgEquipmentProperty`.
enum class EquipProperty {
  Begin = 0,
  Attack = 1,
  ShootSpeed = 2,    // shots a minute
  RecoveryTime = 3,  // seconds to reload
  Capacity = 4,
  HP = 5,
  Defend = 6,
  CriticalStrikesRate = 12,
  CriticalStrikesHurt = 13,
  HitHead = 14,
  Cure = 15,
  AssaultRifleHurt = 16,
  SMGHurt = 17,
  MachineGunHurt = 18,
  ShotgunHurt = 19,
  SniperRifleHurt = 20,
  GrenadeLauncherHurt = 21,
  UAVHurt = 22,
  MagicDamage = 25,
  Accuracy = 26,
  WeaponAttack = 27,
  WeaponCriticalStrikesRate = 28,
  UAVCriticalStrikesRate = 29,
  WeaponCriticalStrikesHurt = 30,
  UAVCriticalStrikesHurt = 31,
  Total = 32,
};

using PropertyMap = std::map<EquipProperty, float>;

/// `Add` joins the base; the `Multiple` fractions of a property are summed into one factor.
enum class PropertyAdditionWay { Add = 1, Multiple = 2 };

/// The tabs of the bag. Their numbers are not those of `EquipType`.
enum class EquipBagViewItemType {
  None = 0,
  MainWeapon = 1,
  SubWeapon = 2,
  UAV = 3,
  Helmet = 4,
  Accessory = 5,
  MainWeaponSkin = 6,
  SubWeaponSkin = 7,
  BodySkin = 8,
  Emoji = 9,
  Chip1 = 12,
  Chip2 = 13,
  Chip3 = 14,
  Chip4 = 15,
  Chip5 = 16,
  BodyArmor = 101,
};
KESTROW_ENUM_NAMES(EquipBagViewItemType, None, MainWeapon, SubWeapon, UAV, Helmet, BodyArmor, Accessory, MainWeaponSkin,
                   SubWeaponSkin, BodySkin, Emoji, Chip1, Chip2, Chip3, Chip4, Chip5)

/// The cell layouts of the bag.
enum class EquipBagViewSizeType { EquipSmall, EquipLarge, SkinLarge, SkinSmall, EquipChip };

}  // namespace kestrow

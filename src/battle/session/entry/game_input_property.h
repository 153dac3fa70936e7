#pragma once

#include <vector>

#include "base/json/record.h"

namespace kestrow {

// clang-format off
#define KESTROW_WEAPON_ITEM_FIELDS(FIELD) \
  FIELD(int, ItemId) FIELD(int, EquipType) FIELD(int, WeaponType) FIELD(float, Attack) FIELD(float, ShootSpeed) \
  FIELD(int, CartridgeCapacity) FIELD(float, ReloadTime) FIELD(float, CritRate) FIELD(float, CritDamageFactor) \
  FIELD(float, HeadshotDamageFactor) FIELD(float, SkillDamage) FIELD(float, SkillDamageFactorAddition) \
  FIELD(bool, IsTryWeapon)

#define KESTROW_GAME_INPUT_FIELDS(FIELD) \
  FIELD(int, HelmetId) FIELD(int, BodyArmorId) FIELD(int, AccessoryId) FIELD(float, Power) FIELD(float, Hp) \
  FIELD(float, Defend) FIELD(float, RecoveryHp) FIELD(std::vector<WeaponItem>, WeaponList) \
  FIELD(std::vector<WeaponItem>, AddOnWeaponList) FIELD(std::vector<WeaponItem>, SkinList) \
  FIELD(std::vector<int>, BuffList)
// clang-format on

/// The loadout as it was when a battle began. It travels with the battle, and with its file when it is interrupted.
///
/// `WeaponList` holds the main weapon, the sub weapon and the drone, each when there is one, and `AddOnWeaponList` at
/// most one weapon on trial. Of a skin only `ItemId` and `EquipType` are filled.
struct GameInputProperty {
  struct WeaponItem {
    KESTROW_RECORD(WeaponItem, KESTROW_WEAPON_ITEM_FIELDS)
  };
  KESTROW_RECORD(GameInputProperty, KESTROW_GAME_INPUT_FIELDS)

  /// What the player is wearing now, as it counts in that step of a chapter.
  static GameInputProperty OfWornEquipment(int chapterId, int step);

  Json ToJson() const;
  /// Answers `CheckValid`. Throws on a missing key or a value of the wrong type.
  bool FromJson(const Json& json);
  /// Whether a battle can be fought with it: it has hit points and a main weapon, and all its ids are known.
  bool CheckValid() const;
  void Print() const;
};

}  // namespace kestrow

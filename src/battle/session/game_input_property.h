#pragma once

#include <vector>

#include "base/json.h"

namespace kestrow {

/// The loadout as it was when a battle began. It travels with the battle, and with its file when it is interrupted.
struct GameInputProperty {
  struct WeaponItem {
    int ItemId = 0;
    int EquipType = 0;
    int WeaponType = 0;
    float Attack = 0.f;
    float ShootSpeed = 0.f;  ///< Rounds a minute.
    int CartridgeCapacity = 0;
    float ReloadTime = 0.f;
    float CritRate = 0.f;
    float CritDamageFactor = 0.f;
    float HeadshotDamageFactor = 0.f;
    float SkillDamage = 0.f;
    float SkillDamageFactorAddition = 0.f;
    bool IsTryWeapon = false;

    bool operator==(const WeaponItem&) const = default;
  };

  Json ToJson() const;
  /// Fills an empty snapshot and answers `CheckValid`. Throws on a missing key or a value of the wrong type.
  bool FromJson(const Json& json);
  /// Whether a battle can be fought with it: it has hit points and a main weapon, and the tables know all its ids.
  bool CheckValid() const;
  void Print() const;

  bool operator==(const GameInputProperty&) const = default;

  int HelmetId = 0;
  int BodyArmorId = 0;
  int AccessoryId = 0;
  float Power = 0.f;
  float Hp = 0.f;
  float Defend = 0.f;
  float RecoveryHp = 0.f;
  std::vector<WeaponItem> WeaponList;       ///< Main weapon, sub weapon and drone, each when there is one.
  std::vector<WeaponItem> AddOnWeaponList;  ///< At most one weapon on trial.
  std::vector<WeaponItem> SkinList;         ///< Only `ItemId` and `EquipType` are filled.
  std::vector<int> BuffList;
};

}  // namespace kestrow

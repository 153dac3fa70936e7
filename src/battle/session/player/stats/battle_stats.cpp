/*
 * Turns the loadout into the stat sheets for a battle. CalcPropery first builds the soldier's
 * sheet with SheetOf, because WeaponOf takes the weapon skins from it. It then gives each accepted
 * weapon a sheet of its own in the slot that its type determines, and at most one add-on weapon
 * goes into the trial slot. The loadout itself is only read.
 */
#include "battle/session/player/stats/battle_stats.h"

#include <algorithm>

#include "battle/session/entry/game_input_property.h"
#include "battle/weapons/property_helper.h"
#include "battle/weapons/weapon_property.h"
#include "data/equipment/equip_types.h"

namespace kestrow {
namespace {

using WeaponItem = GameInputProperty::WeaponItem;

constexpr size_t kTrialSlot = 3;

EquipType TypeOf(const WeaponItem& item) { return static_cast<EquipType>(item.EquipType); }
bool IsMain(const WeaponItem& item) { return TypeOf(item) == EquipType::MainWeapon; }
bool IsSub(const WeaponItem& item) { return TypeOf(item) == EquipType::SubWeapon; }

PlayerProperty SheetOf(const GameInputProperty& loadout) {
  PlayerProperty sheet;
  sheet.HelmetId = loadout.HelmetId;
  sheet.BodyArmorId = loadout.BodyArmorId;
  sheet.AccessoryId = loadout.AccessoryId;
  // If two skins of the same type are listed, the later one wins.
  for (const WeaponItem& skin : loadout.SkinList) {
    if (TypeOf(skin) == EquipType::MainWeaponSkin) sheet.MainWeaponSkinId = skin.ItemId;
    if (TypeOf(skin) == EquipType::SubWeaponSkin) sheet.SubWeaponSkinId = skin.ItemId;
    if (TypeOf(skin) == EquipType::BodySkin) sheet.BodySkinId = skin.ItemId;
    if (TypeOf(skin) == EquipType::Emoji) sheet.EmojiId = skin.ItemId;
  }
  sheet.Power = loadout.Power;
  sheet.BaseMaxHp = loadout.Hp;
  sheet.BaseDefend = loadout.Defend;
  sheet.RecoveryHp = loadout.RecoveryHp;
  // Ids of 0 and below are left out, so the list holds positive ids alone.
  std::ranges::copy_if(loadout.BuffList, std::back_inserter(sheet.WeaponBuffIdList), [](int id) { return id > 0; });
  // The first main weapon sets MainAttack; without one the sheet keeps its default.
  const auto main = std::ranges::find_if(loadout.WeaponList, IsMain);
  if (main != loadout.WeaponList.end()) sheet.MainAttack = main->Attack;
  return sheet;
}

std::shared_ptr<WeaponProperty> WeaponOf(const WeaponItem& item, const PlayerProperty& sheet) {
  const auto weapon = std::make_shared<WeaponProperty>();
  weapon->ItemId = item.ItemId;
  weapon->EquipType = item.EquipType;
  weapon->WeaponType = static_cast<WeaponType>(item.WeaponType);
  // Only main and sub weapons wear a skin; a UAV gets 0.
  weapon->SkinId = IsMain(item) ? sheet.MainWeaponSkinId : IsSub(item) ? sheet.SubWeaponSkinId : 0;
  weapon->BaseAttack = item.Attack;
  weapon->BaseShootSpeed = item.ShootSpeed;
  weapon->BaseCartridgeCapacity = item.CartridgeCapacity;
  weapon->BaseReloadTime = item.ReloadTime;
  weapon->BaseCritRate = item.CritRate;
  weapon->BaseCritDamageFactor = item.CritDamageFactor;
  weapon->BaseHeadshotDamageFactor = item.HeadshotDamageFactor;
  weapon->SkillDamageFactorAddition = item.SkillDamageFactorAddition;
  weapon->BaseMagicDmg = item.SkillDamage;
  // Has to follow the SkinId line, since the lookup takes the skin as well as the item.
  PropertyHelper::LoadWeaponStaticProperty(item.ItemId, weapon->SkinId, *weapon);
  return weapon;
}

}  // namespace

BattleStats CalcPropery(const GameInputProperty& loadout) {
  BattleStats stats{SheetOf(loadout), {}, 0};
  for (const WeaponItem& item : loadout.WeaponList) {
    const bool isCarried = IsMain(item) || IsSub(item);
    if (!isCarried && TypeOf(item) != EquipType::UAV) continue;
    // The slot is the type's distance from MainWeapon, so the main weapon takes slot 0. A second
    // weapon of the same type replaces the first.
    const int slot = item.EquipType - static_cast<int>(EquipType::MainWeapon);
    stats.weapons[static_cast<size_t>(slot)] = WeaponOf(item, stats.player);
    // A UAV cannot be the weapon he starts with. Without a try weapon the index stays 0; with
    // several, the last one counts.
    if (isCarried && item.IsTryWeapon) stats.startWeaponIndex = slot;
  }
  // Only the first add-on is looked at. If it is neither a main nor a sub weapon, the trial slot
  // stays empty, even when a later add-on would fit.
  if (!loadout.AddOnWeaponList.empty()) {
    const WeaponItem& trial = loadout.AddOnWeaponList.front();
    if (IsMain(trial) || IsSub(trial)) stats.weapons[kTrialSlot] = WeaponOf(trial, stats.player);
  }
  return stats;
}

}  // namespace kestrow

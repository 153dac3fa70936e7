/*
 * Turns a battle's loadout into JSON and back, and judges whether a loadout can be fought with.
 * Reading refuses null fields first, then fills the object, then answers with the validity check.
 * A malformed document therefore throws, while a well-formed one with unknown ids or no hit points
 * only yields false.
 */
#include "battle/session/entry/game_input_property.h"

#include <algorithm>

#include "base/text/text.h"
#include "battle/weapons/weapon_property.h"
#include "core/log.h"
#include "data/equipment/equip_types.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"

namespace kestrow {
namespace {

/// Unlike a table row, a saved loadout has no optional members.
template <Record R>
void RequireEveryField(const Json& json) {
  for (const FieldInfo& field : R::FieldTable()) {
    if (json.At(field.name).IsNull()) throw JsonError(std::string(field.name) + " is null");
  }
}

bool IsKnownEquipment(int id) { return GameConfigManager::Instance().CfgEquipment.Find(id) != nullptr; }

bool IsKnownItem(const GameInputProperty::WeaponItem& item) { return IsKnownEquipment(item.ItemId); }

bool IsUsableWeapon(const GameInputProperty::WeaponItem& item) {
  const auto type = static_cast<WeaponType>(item.WeaponType);
  const bool isDrone = static_cast<EquipType>(item.EquipType) == EquipType::UAV;
  // A drone passes with whatever weapon type it carries. For the rest the type must lie between
  // the two named ones, both included, so this relies on the order of the enum's values.
  return IsKnownItem(item) && (isDrone || (type >= WeaponType::AssaultRifle && type <= WeaponType::GrenadeLauncher));
}

}  // namespace

Json GameInputProperty::ToJson() const { return kestrow::ToJson(*this); }

bool GameInputProperty::FromJson(const Json& json) {
  RequireEveryField<GameInputProperty>(json);
  // The check above sees these lists as single fields and doesn't look inside them. `BuffList`
  // holds plain numbers and has no fields to check.
  for (const char* list : {"WeaponList", "AddOnWeaponList", "SkinList"}) {
    for (const Json& item : json.At(list).Items()) RequireEveryField<WeaponItem>(item);
  }
  ReadJson(json, *this);
  return CheckValid();
}

bool GameInputProperty::CheckValid() const {
  using std::ranges::all_of;
  const auto isMain = [](const WeaponItem& item) { return item.EquipType == static_cast<int>(EquipType::MainWeapon); };
  const auto isKnownBuff = [](int id) { return GameConfigManager::Instance().CfgBuff.Find(id) != nullptr; };
  // 0 is an empty armour slot, as `WornId` reports it, and passes. A weapon or skin entry has no
  // such exception: its id must be in the table.
  const std::array armour{HelmetId, BodyArmorId, AccessoryId};
  // `any_of` is false for an empty list, so a loadout without weapons fails here, while empty
  // trial, skin and buff lists pass `all_of`.
  return Hp >= 1.f && std::ranges::any_of(WeaponList, isMain) &&
         all_of(armour, [](int id) { return id == 0 || IsKnownEquipment(id); }) && all_of(WeaponList, IsUsableWeapon) &&
         all_of(AddOnWeaponList, IsUsableWeapon) && all_of(SkinList, IsKnownItem) && all_of(BuffList, isKnownBuff);
}

void GameInputProperty::Print() const {
  Log::Debug("-----------------------");
  Log::Debug("战力：{0} 血量：{1} 防御：{2} 恢复：{3}", Power, Hp, Defend, RecoveryHp);
  for (const WeaponItem& item : WeaponList) {
    Log::Debug(
        "id : {} 攻击 ：{} 射速：{} 弹夹容量：{} 装填时间：{} 暴击率：{} 暴击伤害倍率：{} 爆头伤害倍率：{}"
        " 元素伤害倍率：{} 元素伤害值 : {} 试用武器 : {}",
        item.ItemId, item.Attack, item.ShootSpeed, item.CartridgeCapacity, item.ReloadTime, item.CritRate,
        item.CritDamageFactor, item.HeadshotDamageFactor, item.SkillDamageFactorAddition, item.SkillDamage,
        item.IsTryWeapon);
  }
  Log::Debug("BuffId : {}", BuffList.empty() ? "0" : Join(BuffList, "|"));
  Log::Debug("-----------------------");
}

}  // namespace kestrow

// Takes the loadout snapshot from the player's record.

#include "base/rounding.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/session/entry/game_input_property.h"
#include "battle/session/game_play_mode.h"
#include "core/config/app_const.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"

namespace kestrow {
namespace {

using WeaponItem = GameInputProperty::WeaponItem;

constexpr float kZombieModeHp = 1000.f;

auto Worn(EquipType type) { return GameDB::Instance().PlayerEquipProxy->GetCurrentEquipByType(type); }

// Answers 0 for an empty slot, the value that `CheckValid` accepts for armour.
int WornId(EquipType type) {
  const auto item = Worn(type);
  return item ? item->EquipId() : 0;
}

// The caller chooses the figures: worn and trial weapons come with all additions, the event gun
// with its base ones. Capacity loses its fraction, so 30.9 becomes 30 rounds. The critical hit
// property is a bonus on top of normal damage, so 0.5 becomes a factor of 1.5; a headshot property
// of 0.3 becomes 0.5. Fields that aren't named here keep their defaults.
WeaponItem WeaponEntry(const EquipItem& item, PropertyMap properties) {
  return {.ItemId = item.EquipId(),
          .EquipType = static_cast<int>(item.EquipType()),
          .WeaponType = item.CSV().weaponType,
          .Attack = properties[EquipProperty::Attack],
          .ShootSpeed = properties[EquipProperty::ShootSpeed],
          .CartridgeCapacity = TruncToInt(properties[EquipProperty::Capacity]),
          .ReloadTime = properties[EquipProperty::RecoveryTime],
          .CritRate = properties[EquipProperty::CriticalStrikesRate],
          .CritDamageFactor = properties[EquipProperty::CriticalStrikesHurt] + 1.f,
          .HeadshotDamageFactor = properties[EquipProperty::HitHead] + 0.2f,
          .SkillDamage = properties[EquipProperty::MagicDamage]};
}

// An empty slot adds no entry, so the list has no fixed positions: a weapon has to be found by its
// `EquipType`, not by its index.
void AddWornWeapon(GameInputProperty& loadout, EquipType type) {
  if (const auto item = Worn(type))
    loadout.WeaponList.push_back(WeaponEntry(*item, item->GetPropertyWithAllAddition()));
}

/// The event modes put everyone on the same footing, with the same gun.
void WriteYearActivityInputProperty(GameInputProperty& loadout, float hp) {
  // These overwrite figures that the caller has already taken from the worn equipment, so this has
  // to run after them.
  loadout.Power = 0.f;
  loadout.Hp = hp;
  loadout.Defend = 0.f;
  EquipItem weapon(0, AppConst::YearActivityWeaponId, 1);
  // Has to be set before the properties are read on the next line.
  weapon.SetOnlyUseBaseProperty(true);
  loadout.WeaponList.push_back(WeaponEntry(weapon, weapon.Propertys()));
}

/// The weapon on trial is as far strengthened as the sub weapon that the player has.
WeaponItem TrialWeapon() {
  const auto sub = Worn(EquipType::SubWeapon);
  // Without a sub weapon the trial weapon gets a strengthen count of 1 and no transforms.
  const EquipItem weapon(0, AppConst::TrainChapterTryWeaponId, sub ? sub->StrengthenCount() : 1,
                         sub ? sub->TransformIds() : std::vector<int>());
  return WeaponEntry(weapon, weapon.GetPropertyWithAllAddition());
}

}  // namespace

// Fills the loadout in layers: first the figures from everything worn, then the weapons, which in
// an event mode also replace some of those figures, then the trial weapon and the skins.
GameInputProperty GameInputProperty::OfWornEquipment(int chapterId, int step) {
  const ChapterStageData* stage = GameConfigManager::Instance().CfgChapterStage.Find(MakeStageId(chapterId, step));
  // A stage that the table doesn't know counts as mode 0 instead of failing.
  const auto mode = static_cast<GamePlayMode>(stage ? stage->gamePlay : 0);
  PlayerEquipProxy& equipment = *GameDB::Instance().PlayerEquipProxy;

  GameInputProperty loadout;
  loadout.HelmetId = WornId(EquipType::Helmet);
  loadout.BodyArmorId = WornId(EquipType::BodyArmor);
  loadout.AccessoryId = WornId(EquipType::Accessory);
  loadout.Power = equipment.GetActorAbility();
  PropertyMap defence = equipment.GetDefendEquipProperties();
  loadout.Hp = defence[EquipProperty::HP];
  loadout.Defend = defence[EquipProperty::Defend];
  loadout.RecoveryHp = defence[EquipProperty::Cure];
  loadout.BuffList = equipment.GetEquipAllBuffIds();

  // In an event mode the fixed gun takes the place of the worn main weapon, the worn sub weapon is
  // kept and the drone stays out. Zombie mode starts with 1000 hit points, the other event modes
  // with the default.
  if (GamePlayModeUtil::IsActivity(mode)) {
    WriteYearActivityInputProperty(loadout, mode == GamePlayMode::Zombie ? kZombieModeHp : AppConst::DefaultHP);
    AddWornWeapon(loadout, EquipType::SubWeapon);
  } else {
    for (const EquipType type : {EquipType::MainWeapon, EquipType::SubWeapon, EquipType::UAV}) {
      AddWornWeapon(loadout, type);
    }
  }
  // Both conditions are needed: the first chapter must be the one played and also the one that
  // `EasyChapter` names.
  if (chapterId == AppConst::FirstChapterId && chapterId == GameDB::Instance().PlayerChapterProxy->EasyChapter()) {
    loadout.AddOnWeaponList.push_back(TrialWeapon());
  }
  for (const EquipType type :
       {EquipType::MainWeaponSkin, EquipType::SubWeaponSkin, EquipType::BodySkin, EquipType::Emoji}) {
    // The type stored is the slot that was asked for. Empty slots are skipped, so the skin list
    // may be empty.
    if (const auto skin = Worn(type)) {
      loadout.SkinList.push_back({.ItemId = skin->EquipId(), .EquipType = static_cast<int>(type)});
    }
  }
  return loadout;
}

}  // namespace kestrow

/*
 * Copies table rows into the records for weapons and figures. A weapon takes its handling and
 * effects from its own row, and its model from the skin's row if there is one. A figure is dressed
 * in layers: equipment first, then the body skin over it, so the order of the steps decides which
 * part is seen.
 */
#include "battle/weapons/property_helper.h"

#include "battle/weapons/weapon_property.h"
#include "core/log.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"

namespace kestrow {
namespace {

/// Null for the id 0, which stands for nothing worn.
const EquipmentData* WornRow(int id) { return id == 0 ? nullptr : GameConfigManager::Instance().CfgEquipment[id]; }

void LoadHandling(const EquipmentData& row, WeaponProperty& weapon) {
  weapon.BaseMinAccuracy = row.minAccuracy;
  weapon.BaseMaxAccuracy = row.maxAccuracy;
  weapon.BaseDiffusion = row.diffusion;
  weapon.recovery = row.recovery;
  weapon.BaseUpBase = row.b_UpBase;
  weapon.BaseUpModifier = row.b_UpModifier;
  weapon.BaseUpMax = row.b_UpMax;
  weapon.b_DecaySeconds = row.b_DecaySeconds;
  weapon.ammo = row.ammo;
  weapon.BulletSpeed = row.bulletSpeed;
  weapon.bulletDropG = row.bulletDropG;
  weapon.explosionRange = row.explosionRange;
  weapon.blindageAttack = row.blindageAttack;
  weapon.MagicDmgType = row.magicDmgType;
  weapon.BaseMagicDmg = row.magicDmg;
}

void LoadEffects(const EquipmentData& row, WeaponProperty& weapon) {
  weapon.magModel = row.magModel;
  weapon.weaponAnims = row.weaponAnims;
  weapon.MuzzleFX = row.muzzleFX;
  weapon.ShellFX = row.shellFX;
  weapon.BulletFX = row.bulletFX;
  weapon.hitFX = row.hitFX;
  weapon.hitFXGlass = row.hitFXGlass;
  weapon.hitFXMetal = row.hitFXMetal;
  weapon.hitFXStone = row.hitFXStone;
  weapon.hitFXWood = row.hitFXWood;
  weapon.WeaponSound = row.weaponSound;
  weapon.BulletSound = row.bulletSound;
  weapon.WeaponCamFOV = row.weaponCamFOV;
}

// Model and poses come from one row together. A skin's row must therefore carry its own positions
// and rotations, as zeros there are not filled in from the weapon's row.
void LoadModel(const EquipmentData& row, WeaponProperty& weapon) {
  weapon.WeaponModel = row.model;
  weapon.WeaponModelPos = {row.weaponModelPosX, row.weaponModelPosY, row.weaponModelPosZ};
  weapon.WeaponModelRot = {row.weaponModelRotX, row.weaponModelRotY, row.weaponModelRotZ};
  weapon.BackPosition = {row.positionX, row.positionY, row.positionZ};
  weapon.BackRotation = {row.rotationX, row.rotationY, row.rotationZ};
}

}  // namespace

void PropertyHelper::LoadWeaponStaticProperty(int itemId, int skinId, WeaponProperty& property) {
  const EquipmentData* row = GameConfigManager::Instance().CfgEquipment[itemId];
  if (!row) return;
  const EquipmentData* skin = WornRow(skinId);
  LoadHandling(*row, property);
  LoadEffects(*row, property);
  // Item 10 with skin 20 handles and sounds like 10 but looks like 20. With skin 0, or a skin id
  // that has no row, the model of 10 is used.
  LoadModel(skin ? *skin : *row, property);
}

void PropertyHelper::LoadPalyerModels(const CharactorBodyPartIds& ids, PlayerModel& model) {
  if (const EquipmentData* helmet = WornRow(ids.HelmetId)) model.Helmet = helmet->model;
  // One armour row dresses three parts: the armour itself, the clothes under it and the gloves.
  if (const EquipmentData* armor = WornRow(ids.ArmorId)) {
    model.Armor = armor->model;
    model.Clothes = armor->model2;
    model.Glove = armor->model3;
    Log::Debug("护甲替换 ");
  }
  // This row fills only trousers and shoes, from its second and third models; its first is not
  // read here.
  if (const EquipmentData* bottom = WornRow(ids.BottomCloth)) {
    model.Pants = bottom->model2;
    model.Shoes = bottom->model3;
    Log::Debug("饰品替换 ");
  }
  if (const EquipmentData* emoji = WornRow(ids.EmojiId)) model.Emoji = emoji->model;

  const pretendedData* skin =
      ids.BodySkinId == 0 ? nullptr : GameConfigManager::Instance().Cfgpretended[ids.BodySkinId];
  if (!skin) return;
  // These five replace what the equipment set above, even where the skin's field is empty. This
  // has to come after the equipment, or the armour's clothes and gloves would cover the skin's.
  model.FaceMask = skin->mianshi;
  model.Clothes = skin->body;
  model.Pants = skin->leg;
  model.Glove = skin->hand;
  model.Shoes = skin->foot;
  // Helmet and armour differ: an empty field keeps the model of the equipment worn.
  if (!skin->helmet.empty()) model.Helmet = skin->helmet;
  if (!skin->armor.empty()) model.Armor = skin->armor;
}

}  // namespace kestrow

#pragma once

#include <memory>
#include <string>

#include "base/math.h"
#include "battle/session/actors/hurt_types.h"
#include "battle/session/player/stats/buff_effect_type.h"
#include "data/equipment/equip_types.h"

namespace kestrow {

class BuffProperty;
class Human;
class IAliveEntity;

/// The surface of something that was hit.
enum class MaterialType { unknown, wood, metal, stone, glass, person, other };

/// The battle stat sheet of one weapon. The fields are written once, while it is built; buffs act only through the
/// getters, which read the buff store at every call and throw without one.
class WeaponProperty {
 public:
  int CartridgeCapacity() const;
  float ReloadTime() const;

  // Spread and recoil, in degrees. `minAccuracy` is the widest spread and `maxAccuracy` the narrowest.
  float minAccuracy() const { return Steadied(BaseMinAccuracy); }
  float maxAccuracy() const { return Steadied(BaseMaxAccuracy); }
  float diffusion() const { return Steadied(BaseDiffusion); }
  float b_UpBase() const { return Steadied(BaseUpBase); }
  float b_UpModifier() const { return Steadied(BaseUpModifier); }
  float b_UpMax() const { return Steadied(BaseUpMax); }

  float GetCritRate(BuffTargetType target, int curHp, int maxHp) const;
  float GetCritDamageFactor(BuffTargetType target) const;
  float GetHeadshotDamageFactor(BuffTargetType target) const;
  float GetSkillDamageFactor() const { return 1.f + SkillDamageFactorAddition; }
  float GetMagicDmg(BuffTargetType target) const;

  /// `outAddition` joins the sum of the attack factors.
  float GetAttack(BuffTargetType target, const IAliveEntity& attacker, const IAliveEntity& sufferer,
                  EnemyType suffererType, float outAddition) const;

  /// Seconds between shots; next to endless for a weapon without a fire rate.
  float GetShootInterval(int curHp, int maxHp) const;

  /// Rolls the extra bullets for one direction of a shot.
  int GetAdditionBulletCount(Human& attacker) const;

  /// The address of the impact effect on a surface.
  const std::string& GetHitFX(MaterialType surface) const;

  std::shared_ptr<kestrow::BuffProperty> BuffProperty;

  // From the loadout.
  int ItemId = 0;
  int EquipType = 0;
  kestrow::WeaponType WeaponType = kestrow::WeaponType::None;
  int SkinId = 0;
  float BaseAttack = 0.f;
  int BaseCartridgeCapacity = 0;
  float BaseReloadTime = 0.f;
  float BaseCritRate = 0.f;
  float BaseCritDamageFactor = 0.f;
  float BaseHeadshotDamageFactor = 0.f;
  float SkillDamageFactorAddition = 0.f;
  float BaseShootSpeed = 0.f;  ///< Rounds a minute.

  // Handling, from the equipment row.
  float BaseMinAccuracy = 0.f;
  float BaseMaxAccuracy = 0.f;
  float BaseDiffusion = 0.f;
  float recovery = 0.f;  ///< Degrees of spread lost in a second without a shot.
  float BaseUpBase = 0.f;
  float BaseUpModifier = 0.f;
  float BaseUpMax = 0.f;
  float b_DecaySeconds = 0.f;

  // Ammunition.
  int ammo = 0;  ///< Bullets in a shot.
  float BulletSpeed = 0.f;
  float bulletDropG = 0.f;
  float explosionRange = 0.f;
  int blindageAttack = 0;  ///< What a hit takes from cover.
  int MagicDmgType = 0;
  float BaseMagicDmg = 0.f;

  // Look and sound.
  std::string WeaponModel;
  std::string magModel;
  std::string weaponAnims;
  std::string MuzzleFX;
  std::string ShellFX;
  std::string BulletFX;
  std::string hitFX;
  std::string hitFXGlass;
  std::string hitFXMetal;
  std::string hitFXStone;
  std::string hitFXWood;
  std::string WeaponSound;
  std::string BulletSound;
  int WeaponCamFOV = 0;
  Vec3 WeaponModelPos{0.f};  ///< The pose in the first-person view.
  Vec3 WeaponModelRot{0.f};
  Vec3 BackPosition{0.f};  ///< The pose on the soldier's back.
  Vec3 BackRotation{0.f};

 private:
  float Value(BuffEffectType effect, BuffTargetType target = BuffTargetType::Player) const;
  float Param(BuffEffectType effect, BuffTargetType target = BuffTargetType::Player) const;
  float Steadied(float degrees) const { return degrees * Value(BuffEffectType::DiffusionFactor); }
};

}  // namespace kestrow

#pragma once

#include <memory>
#include <vector>

#include "battle/session/player/stats/buff_property.h"

namespace kestrow {

/// The soldier's stat sheet: the loadout's numbers, and everything that his buffs make of them,
/// read live from his buff store.
class PlayerProperty {
 public:
  struct BulletBombInfo {
    bool Enable = false;
    float Radius = 0.f;
    float DmgPercent = 0.f;
  };

  /// Drops the fraction, but not a point that is only lost to rounding.
  static int WholePoints(float points);

  int MaxHp() const;
  float Defend() const;
  /// The share of damage taken while he keeps firing.
  float ShootingTimeDefendFactor() const;
  float GetBossDamageDefendRate() const;
  float GetBombDamageDefendRate() const;
  /// Sets `PowerFactor` from how his power compares with what the stage recommends.
  void CalcPowerFactor(float stagePower);

  float GetReviveInvincibleTimeAddition() const { return Value(E::ReviveInvincibleTimeAddition); }
  bool IsAutoInvicible2() const { return Count(E::EnableAutoInvincible2) > 0; }
  /// The share of his maximum HP that a rescue from death restores.
  float GetImpendingDeathRecoverHpPercent() const { return Value(E::ImpendingDeathRecoverHpPercent); }
  /// Whether a rescue is left.
  bool IsImpendingDeathRecoverHpPercent() const;
  void CostImpendingDeathRecoverHpPercent();

  float EnemyDropCoinRateAddition() const { return Value(E::EnemyDropCoinRateAddition); }
  float EnemyDropCurePropRateAddition() const { return Value(E::EnemyDropCurePropRateAddition); }
  bool IsIncreasedLucky() const { return Count(E::IncreaseLucky) > 0; }

  float GetKORate(BuffTargetType target) const;
  float GetHeadShotRate(BuffTargetType target) const;
  /// Extra fire rate for a few seconds after a critical hit.
  float GetHitShootSpeedAddition() const;
  bool IsPenetrateAbilityEnable() const { return Value(E::PenetrateAbility) > 0.f; }
  int BulletRefractionCount() const { return Count(E::BulletReflectionAbility); }
  bool IsEnableBulletCollide() const { return Count(E::BulletCollide) > 0; }
  float PlayerBulletSpeedFactor() const { return Count(E::IncreasePlayerBulletSpeed) ? 2.f : 1.f; }
  float EnemyBulletSpeedFactor() const { return Count(E::DecreaseEnemyBulletSpeed) ? 0.5f : 1.f; }
  bool IsNewBulletEffect() const;
  BulletBombInfo GetBulletBombInfo() const;

  /// Seconds from one free grenade to the next.
  float GetBombRestoreCD() const;
  /// Extra damage for a few seconds after a throw.
  float GetThrowGrenadeDamageAddtion() const;
  int BombFissionAbilityCount() const { return Count(E::BombFissionAbility); }
  int GetBombDamageEnhancedCount() const { return Count(E::Bomb_EnhangceDamage); }

  bool IsEnableElementBuff(ElementType element, ElementEffectType level) const;
  bool IsEnableElementSkillSettle() const { return Value(E::ElementSkillSettle) > 0.f; }
  bool IsEnableElementSkillAbsorb() const { return Value(E::ElementSkillAbsorb) > 0.f; }
  bool IsEnableElementSkillDiscipleI() const { return Value(E::ElementSkillDiscipleI) > 0.f; }
  bool IsEnableElementSkillDiscipleII() const { return Value(E::ElementSkillDiscipleII) > 0.f; }

  /// Shared with the soldier and his weapons once he has taken the sheet.
  std::shared_ptr<kestrow::BuffProperty> BuffProperty = std::make_shared<kestrow::BuffProperty>();

  int HelmetId = 0;
  int BodyArmorId = 0;
  int AccessoryId = 0;
  int MainWeaponSkinId = 0;
  int SubWeaponSkinId = 0;
  int BodySkinId = 0;
  int EmojiId = 0;
  float Power = 0.f;
  float PowerFactor = 1.f;  ///< Scales the damage he takes.
  float MainAttack = 0.f;   ///< The main weapon's attack, on which element damage is based.
  float BaseMaxHp = 0.f;
  float BaseDefend = 0.f;
  float RecoveryHp = 0.f;
  std::vector<int> WeaponBuffIdList;

 private:
  using E = BuffEffectType;
  float Value(BuffEffectType effect) const;
  float Param(BuffEffectType effect) const;
  int Count(BuffEffectType effect) const;
  float ValueSince(float realTime, BuffEffectType effect) const;
};

}  // namespace kestrow

/*
 * Turns a weapon's base stats and the current buff values into the numbers a fight uses, computed
 * anew on each call. Value and Param look up an effect for a target type, with StoreOf as the
 * guard in front of the buff store. GetAttack and GetShootInterval also read running counters
 * straight from that store, such as the shooting time or the time of a critical hit. Bonuses for
 * missing health share one helper, so they grow in the same whole-percent steps.
 */
#include "battle/weapons/weapon_property.h"

#include <limits>
#include <stdexcept>

#include "base/rounding.h"
#include "battle/progression/buffs/happen_generatror.h"
#include "battle/session/actors/human.h"
#include "battle/session/player/stats/buff_property.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

using Effect = BuffEffectType;

constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kCritHasteSeconds = 5.f;

// A maximum of zero counts as full health, which avoids the division and leaves no missing-health
// bonus.
float HpShare(int curHp, int maxHp) { return maxHp == 0 ? 1.f : static_cast<float>(curHp) / static_cast<float>(maxHp); }

// Drops the fraction: 333 of 1000 HP leaves 66.7 percent missing, which counts as 66.
float MissingHpPercent(int curHp, int maxHp) { return std::trunc((1.f - HpShare(curHp, maxHp)) * 100.f); }

const BuffProperty& StoreOf(const WeaponProperty& weapon) {
  if (!weapon.BuffProperty) throw std::logic_error("the weapon has no buff store yet");
  return *weapon.BuffProperty;
}

}  // namespace

float WeaponProperty::Value(Effect effect, BuffTargetType target) const {
  return StoreOf(*this).GetValue(target, effect);
}

float WeaponProperty::Param(Effect effect, BuffTargetType target) const {
  return StoreOf(*this).GetParam(target, effect);
}

int WeaponProperty::CartridgeCapacity() const {
  // Rounds up, so a base of 30 with a factor of 1.25 gives 38 rounds, not 37.
  return CeilToInt(Value(Effect::CartridgeCapacityFactor) * static_cast<float>(BaseCartridgeCapacity));
}

float WeaponProperty::ReloadTime() const { return BaseReloadTime * Value(Effect::ReloadTimeFactor); }

float WeaponProperty::GetCritRate(BuffTargetType target, int curHp, int maxHp) const {
  return BaseCritRate + Value(Effect::CritRate, target) +
         Value(Effect::CritRateAddition, target) * MissingHpPercent(curHp, maxHp);
}

float WeaponProperty::GetCritDamageFactor(BuffTargetType target) const {
  return BaseCritDamageFactor * Value(Effect::CritDamageFactorFactor, target);
}

float WeaponProperty::GetHeadshotDamageFactor(BuffTargetType target) const {
  return BaseHeadshotDamageFactor * Value(Effect::HeadshotDamageFactorFactor, target);
}

float WeaponProperty::GetMagicDmg(BuffTargetType target) const {
  constexpr Effect kFactors[] = {Effect::MagicDmgFacor_Fire, Effect::MagicDmgFacor_Erosion,
                                 Effect::MagicDmgFacor_Thunderbolt};
  // Types count from 1: type 2 reads kFactors[1], the erosion factor, and a type outside the table
  // deals no magic damage.
  if (MagicDmgType < 1 || MagicDmgType > std::ssize(kFactors)) return 0.f;
  return Value(kFactors[MagicDmgType - 1], target) * BaseMagicDmg;
}

float WeaponProperty::GetAttack(BuffTargetType target, const IAliveEntity& attacker, const IAliveEntity& sufferer,
                                EnemyType suffererType, float outAddition) const {
  const auto value = [&](Effect effect) { return Value(effect, target); };
  const auto param = [&](Effect effect) { return Param(effect, target); };
  const float suffererShare = HpShare(sufferer.CurHp, sufferer.MaxHp);

  // Bonuses add up before the one multiplication at the end. With a factor of 1, an addition of
  // 0.01 and an attacker at half health, the sum is 1 + 0.01 * 50 = 1.5, so a base attack of 200
  // becomes 300.
  float sum = value(Effect::AttackFactor);
  sum += value(Effect::AttackFactorAddition) * MissingHpPercent(attacker.CurHp, attacker.MaxHp);
  // An effect that is not in force has no parameter to read.
  if (const Effect weak = Effect::TargetHpLessAttackFactorAddition; value(weak) != 0.f) {
    // The parameter is a share of health, not a percentage: 0.3 grants the bonus at 30 percent
    // health or less.
    if (suffererShare <= param(weak)) sum += value(weak);
  }
  if (const Effect fresh = Effect::TargetHpMoreAttackFactorAddition; value(fresh) != 0.f) {
    if (suffererShare >= param(fresh)) sum += value(fresh);
  }
  if (const Effect streak = Effect::HitTargetCountWhenAimingAttackFactorAddition; value(streak) != 0.f) {
    const int hitsPerStep = TruncToInt(param(streak));
    // Integer division counts full steps only: 7 hits at 3 per step make 2. A parameter below 1
    // truncates to 0 and must not reach the division.
    const int steps = hitsPerStep == 0 ? 0 : BuffProperty->CurHitTargetCountWhenAiming / hitsPerStep;
    sum += value(streak) * static_cast<float>(steps);
  }
  if (const Effect sustained = Effect::ShootingTimeAttackFactorAddition; value(sustained) > 0.f) {
    const float period = param(sustained);
    // Only completed periods count: 5 seconds of shooting with a period of 2 gives the bonus
    // twice.
    sum += period == 0.f ? kLargest : value(sustained) * std::trunc(BuffProperty->ShootingTime / period);
  }
  // The lower bound of zero keeps a negative value from reducing the attack.
  if (attacker.CurHp == attacker.MaxHp) sum += std::max(value(Effect::FullHPAttackFactorAddition), 0.f);
  if (suffererType == EnemyType::Boss) sum += std::max(value(Effect::ToBossAttackFactorAddition), 0.f);
  return BaseAttack * (sum + outAddition);
}

float WeaponProperty::GetShootInterval(int curHp, int maxHp) const {
  // Returns before the store is touched, and keeps the division below from seeing a zero speed.
  if (BaseShootSpeed == 0.f) return kLargest;
  const float critTime = StoreOf(*this).CritHitTime;
  // A time of zero or less means no critical hit to count from. CritHitTime has to come from the
  // same clock as Time::RealNow, or the window is meaningless.
  const bool isHasted = critTime > 0.f && Time::RealNow() - critTime < kCritHasteSeconds;
  const float factor = (isHasted ? Value(Effect::CritHitShootSpeedAdditionForAWhile) : 0.f) +
                       Value(Effect::ShootSpeedFactor) +
                       Value(Effect::ShootSpeedFactorAddition) * MissingHpPercent(curHp, maxHp);
  // At 600 rounds a minute and a factor of 1.25 this is 60 / 600 / 1.25 = 0.08 seconds.
  return factor == 0.f ? kLargest : 60.f / BaseShootSpeed / factor;
}

int WeaponProperty::GetAdditionBulletCount(Human& attacker) const {
  const int extra = TruncToInt(Value(Effect::ProbabilityMultiBullet));
  if (extra == 0) return 0;
  const Ref<HappenGeneratror> roller = attacker.GetNode()->GetOrAddComponent<HappenGeneratror>();
  // One roll decides for the whole group: either all extra bullets come or none. The effect's
  // value is their count, and its parameter goes to the roller.
  return roller->IsHappen("MultiBulletRate", Param(Effect::ProbabilityMultiBullet)) ? extra : 0;
}

const std::string& WeaponProperty::GetHitFX(MaterialType surface) const {
  switch (surface) {
    case MaterialType::wood: return hitFXWood;
    case MaterialType::stone: return hitFXStone;
    case MaterialType::glass: return hitFXGlass;
    case MaterialType::person: return hitFX;
    // Metal doubles as the fallback, so unknown and other surfaces use it too.
    default: return hitFXMetal;
  }
}

}  // namespace kestrow

/*
 * Combines the loadout's numbers with values read from the buff store at the moment of each call,
 * so a changed buff shows in the next result. Getters mostly go through `Value`, `Param`, `Count`
 * or `ValueSince`, which fix the target to the soldier, while the KO and head shot rates take
 * theirs from the caller. Two methods write instead of reading: `CalcPowerFactor` stores its
 * result in `PowerFactor`, and spending a rescue lowers a param in the store.
 */
#include "battle/session/player/stats/player_property.h"

#include <algorithm>
#include <array>

#include "base/math.h"
#include "base/rounding.h"
#include "core/log.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr BuffTargetType kSoldier = BuffTargetType::Player;
constexpr float kGrenadeRefillTime = 30.f;
/// How long the bonus of a throw or of a critical hit lasts.
constexpr float kBonusTime = 5.f;

struct PowerStep {
  float shareOfStage;
  float factor;
};
constexpr float kWeakestFactor = 1.5f;
// Must stay in ascending order of share, since the last step reached wins.
constexpr PowerStep kPowerSteps[] = {{0.7f, 1.4f}, {0.8f, 1.3f}, {0.9f, 1.2f}, {1.f, 1.1f}, {1.1f, 1.f}};

using E = BuffEffectType;
/// By `ElementType` from Fire on, then by `ElementEffectType`.
constexpr std::array<std::array<E, 3>, 4> kElementEffects{{
    {E::ElementFireAdd, E::ElementFireBurst, E::GrenadeFire},
    {E::ElementThunderboltAdd, E::ElementThunderboltBurst, E::GrenadeThunderbolt},
    {E::ElementFreezeAdd, E::ElementFreezeBurst, E::GrenadeFreeze},
    {E::ElementDarkAdd, E::ElementDarkBurst, E::GrenadeDark},
}};

}  // namespace

float PlayerProperty::Value(BuffEffectType effect) const { return BuffProperty->GetValue(kSoldier, effect); }

// An effect without a param reads as 0, which callers take as nothing left or no radius.
float PlayerProperty::Param(BuffEffectType effect) const {
  return BuffProperty->IsHaveParam(kSoldier, effect) ? BuffProperty->GetParam(kSoldier, effect) : 0.f;
}

int PlayerProperty::Count(BuffEffectType effect) const { return TruncToInt(Value(effect)); }

float PlayerProperty::ValueSince(float realTime, BuffEffectType effect) const {
  // A time of 0 or less means that the event has not happened yet.
  return realTime > 0.f && Time::RealNow() - realTime < kBonusTime ? Value(effect) : 0.f;
}

int PlayerProperty::MaxHp() const { return WholePoints(BaseMaxHp * Value(E::HpFactor)); }

// 114.99999 becomes 115, while 114.5 still becomes 114.
int PlayerProperty::WholePoints(float points) { return TruncToInt(points + 0.0001f); }

// The bonus is added before the factor, which therefore scales it too: base 100, bonus 20 and
// factor 1.5 give 180 in the open and 150 in shelter.
float PlayerProperty::Defend() const {
  return (BaseDefend + (BuffProperty->IsInShelter ? 0.f : Value(E::AddDefendWhenNotInShelter))) *
         Value(E::DefendFactor);
}

// Falls in steps, one for each full interval of firing: 0.1 per 2 seconds gives 0.8 after 5
// seconds, as two intervals are complete.
float PlayerProperty::ShootingTimeDefendFactor() const {
  const float perInterval = Value(E::ShootingTimeDefendFactorAddition);
  if (perInterval <= 0.f) return 1.f;
  const float interval = Param(E::ShootingTimeDefendFactorAddition);
  // Avoids a division by zero, and counts as the full reduction.
  if (interval == 0.f) return 0.f;
  return Clamp01(1.f - perInterval * static_cast<float>(TruncToInt(BuffProperty->ShootingTime / interval)));
}

float PlayerProperty::GetBossDamageDefendRate() const { return Clamp01(Value(E::BossDamageDefendAddition)); }
float PlayerProperty::GetBombDamageDefendRate() const { return Clamp01(Value(E::BombDamageDefendAddition)); }

// With a stage power of 1000, a power of 850 passes the steps at 700 and 800 but not 900, so the
// factor is 1.3. Below 700 it stays at 1.5, and a power of 0 or less leaves it neutral.
void PlayerProperty::CalcPowerFactor(float stagePower) {
  PowerFactor = 1.f;
  if (Power <= 0.f) return;
  PowerFactor = kWeakestFactor;
  for (const PowerStep& step : kPowerSteps) {
    if (Power >= stagePower * step.shareOfStage) PowerFactor = step.factor;
  }
  Log::Debug("战斗力系数 ：{} 玩家：{} 关卡 ：{}", PowerFactor, Power, stagePower);
}

bool PlayerProperty::IsImpendingDeathRecoverHpPercent() const { return Param(E::ImpendingDeathRecoverHpPercent) > 0.f; }

void PlayerProperty::CostImpendingDeathRecoverHpPercent() {
  // The param counts the rescues left and stops at 0. The effect's value, the HP share, is
  // untouched.
  const float left = std::max(0.f, Param(E::ImpendingDeathRecoverHpPercent) - 1.f);
  BuffProperty->SetParam(kSoldier, E::ImpendingDeathRecoverHpPercent, left);
}

float PlayerProperty::GetKORate(BuffTargetType target) const { return BuffProperty->GetValue(target, E::KORate); }

float PlayerProperty::GetHeadShotRate(BuffTargetType target) const {
  return BuffProperty->GetValue(target, E::HeadShotRate);
}

float PlayerProperty::GetHitShootSpeedAddition() const {
  return ValueSince(BuffProperty->CritHitTime, E::CritHitShootSpeedAdditionForAWhile);
}

float PlayerProperty::GetThrowGrenadeDamageAddtion() const {
  return ValueSince(BuffProperty->ThrowGrenadeTime, E::ThrowGrenadeDamageAdditionForAWhile);
}

bool PlayerProperty::IsNewBulletEffect() const { return BuffProperty->IsHaveTag(BuffTag::NewBulletEffect); }

PlayerProperty::BulletBombInfo PlayerProperty::GetBulletBombInfo() const {
  const float share = Value(E::BulletBomb);
  return share > 0.f ? BulletBombInfo{true, Param(E::BulletBomb), share} : BulletBombInfo{};
}

float PlayerProperty::GetBombRestoreCD() const {
  // A reduction of 0.2 gives 24 seconds; 1 or more gives 0.
  return std::max(0.f, 1.f - Value(E::Bomb_RestoreCDReduce)) * kGrenadeRefillTime;
}

bool PlayerProperty::IsEnableElementBuff(ElementType element, ElementEffectType level) const {
  // An element numbered 0 wraps round to a huge row here, so the bounds check below turns it away.
  const size_t row = static_cast<size_t>(element) - 1;
  const size_t column = static_cast<size_t>(level);
  return row < kElementEffects.size() && column < kElementEffects[row].size() &&
         Value(kElementEffects[row][column]) > 0.f;
}

}  // namespace kestrow

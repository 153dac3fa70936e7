/*
 * Works out what bullets, blasts and grenades do between the soldier and his enemies, and starts
 * the debuffs and buffs that come with them. HitEnemy picks one of three rules by who strikes
 * whom. An enemy's attack and defence come from its table row, raised by the factors of the
 * current stage; the soldier's come from his weapon and his properties. Hit points are left to the
 * caller, yet a call can roll chances, start debuffs and trigger the crit event, so asking twice
 * for one hit is not harmless.
 */
#include "battle/weapons/damage_calculator.h"

#include <limits>

#include "base/rounding.h"
#include "battle/enemies/ai_buff.h"
#include "battle/enemies/enemy_table_reader.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/buffs/debuff.h"
#include "battle/progression/buffs/happen_generatror.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/player/player.h"
#include "battle/weapons/weapon_property.h"
#include "core/config/app_const.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

constexpr ElementType kElements[] = {ElementType::Fire, ElementType::Thunderbolt, ElementType::Freeze,
                                     ElementType::Dark};
/// The defence that halves a hit.
constexpr float kHalvingDefence = 2000.f;
constexpr float kLossPerObstacle = 0.8f;
constexpr float kAbsorbBonus = 0.15f;
constexpr float kDarkBurstFactor = 1.2f;
constexpr int kGrenadeElementStacks = 5;

/// The soldier, when it is he who strikes someone else.
Player* AsStrikingPlayer(Human& attacker, const Human& sufferer) {
  return sufferer.IsPlayer ? nullptr : dynamic_cast<Player*>(&attacker);
}

/// Throws outside a stage.
const SceneGenerator& Stage() { return Ref<GamePlay>(Game::Stage())->SceneGenerator; }

float Power(float base, int exponent) { return std::pow(base, static_cast<float>(exponent)); }

float EnemyAttack(const EnemyTableReader& enemy) { return enemy.baseDamage() * (1.f + Stage().EnemyAttackAddFactor); }

float EnemyDefence(const EnemyTableReader& enemy) { return enemy.baseDef() * (1.f + Stage().EnemyDefendAddFactor); }

// Defence has a falling return: 0 lets all damage through, 2000 a half and 6000 a quarter, as 100
// * 2000 / 8000 = 25. The test for 0 guards the division when the defence is exactly -2000.
float Defended(float damage, float defence) {
  const float divisor = defence + kHalvingDefence;
  return divisor == 0.f ? damage : damage * kHalvingDefence / divisor;
}

// A headshot ignores the enemy's reduction. For other hits the clamp keeps the share between 0 and
// 1, so a reduction above 1 gives no damage instead of a negative one.
float BodyReduction(const EnemyTableReader& enemy, bool isHeadshot) {
  return isHeadshot ? 1.f : Clamp01(1.f - enemy.unheadshotReduce());
}

// Each enabled Add or Grenade effect counts by itself, so fire with both gives 0.3 and all four
// elements with both give 1.2. Burst effects add nothing.
float AbsorbAddition(const PlayerProperty& stats) {
  if (!stats.IsEnableElementSkillAbsorb()) return 0.f;
  float addition = 0.f;
  for (const ElementType element : kElements) {
    if (stats.IsEnableElementBuff(element, ElementEffectType::Add)) addition += kAbsorbBonus;
    if (stats.IsEnableElementBuff(element, ElementEffectType::Grenade)) addition += kAbsorbBonus;
  }
  return addition;
}

DamageResult PlayerHitsEnemy(Player& player, Human& sufferer, const HitDetails& hit) {
  const auto& held = hit.isDrone ? player.GetDroneWeaponData() : player.GetWeaponData();
  if (!held) return {};
  const WeaponProperty& weapon = *held;
  const PlayerProperty& stats = player.Property;
  const BuffTargetType target = hit.isDrone ? BuffTargetType::UAV : BuffTargetType::Player;
  const EnemyTableReader enemy(sufferer);

  // The drone rolls under names of its own, so its luck and the soldier's don't even each other out.
  const Ref<HappenGeneratror> roller = player.GetNode()->GetOrAddComponent<HappenGeneratror>();
  const auto roll = [&](std::string name, float rate) {
    return roller->IsHappen(hit.isDrone ? name + "_UVA" : name, rate);
  };
  DamageResult result;
  // A hit that is known to be a headshot skips its roll, and enemies other than Normal ones never
  // roll for a knock-out.
  result.IsHeadshot = hit.isHeadshot || roll("HeadShotRate", stats.GetHeadShotRate(target));
  result.IsCritcal = roll("CritRate", weapon.GetCritRate(target, player.CurHp, player.MaxHp));
  result.IsKO = enemy.enemyType() == EnemyType::Normal && roll("KORate", stats.GetKORate(target));

  const float attack = weapon.GetAttack(target, player, sufferer, enemy.enemyType(), AbsorbAddition(stats));
  // The bonuses are summed before they multiply the attack: a crit factor of 0.5 and a headshot
  // factor of 1 make 2.5, not 1.5 * 2 = 3.
  const float bonus = 1.f + (result.IsCritcal ? weapon.GetCritDamageFactor(target) : 0.f) +
                      (result.IsHeadshot ? weapon.GetHeadshotDamageFactor(target) : 0.f) +
                      stats.GetThrowGrenadeDamageAddtion();
  // Every object passed and every refraction leaves 80 percent. Two objects and one refraction
  // leave 0.8 * 0.8 * 0.8 = 0.512 of the attack; a count of 0 changes nothing.
  const float raw = attack * Power(kLossPerObstacle, hit.crossCent) * Power(kLossPerObstacle, hit.splitNum) * bonus;
  result.Damage = TruncToInt(Defended(raw, EnemyDefence(enemy)) * BodyReduction(enemy, result.IsHeadshot) *
                             DamageCalculator::GetFactorByHitbox(hit.part));

  // This comes before the lookup of the dark debuff, so one that this very shot adds is already
  // found there. It comes after the damage, which therefore doesn't feel any other effect of the
  // new debuffs.
  if (!hit.isDrone) DamageCalculator::ElementDamage(player, sufferer, DamageCalculator::ElementTriggerType::Shoot);
  if (const auto dark = sufferer.GetComponent<DebuffDark>(); dark && dark->IsDarkBurst()) {
    // The burst works on the whole number from above and rounds up: 11 becomes 13.2 and then 14.
    result.Damage = CeilToInt(static_cast<float>(result.Damage) * kDarkBurstFactor);
  }
  if (result.IsCritcal) BuffEventCenter::Trigger(BuffEvent::EVENT_CRIT_HIT);
  // This must stay behind the burst, whose factor would push the largest int out of range.
  if (result.IsKO) result.Damage = std::numeric_limits<int>::max();
  return result;
}

DamageResult EnemyHitsPlayer(Human& attacker, const Player& player, const HitDetails& hit) {
  const EnemyTableReader enemy(attacker);
  const PlayerProperty& stats = player.Property;
  // The two guards multiply: 0.2 against bosses and 0.5 against blasts let 0.8 * 0.5 = 0.4 of the
  // damage through.
  const float bossGuard = enemy.enemyType() == EnemyType::Boss ? stats.GetBossDamageDefendRate() : 0.f;
  const float blastGuard = hit.isBoomHurt ? stats.GetBombDamageDefendRate() : 0.f;
  float damage = Defended(EnemyAttack(enemy), stats.Defend()) * stats.PowerFactor * stats.ShootingTimeDefendFactor() *
                 DamageCalculator::GetFactorByHitbox(hit.part) * (1.f - bossGuard) * (1.f - blastGuard);
  if (Stage().ChapterId == AppConst::TrainChapterId) {
    if (damage > static_cast<float>(player.CurHp)) damage = static_cast<float>(player.CurHp - 1);
    // With no HP left the cap above would be -1, and this keeps a negative damage from going out.
    damage = std::max(damage, 0.f);
  }
  return {TruncToInt(damage)};
}

// The stage's factors raise both the striker's attack and the victim's defence. There are no rolls
// and no debuffs between enemies.
DamageResult EnemyHitsEnemy(Human& attacker, Human& sufferer, const HitDetails& hit) {
  const EnemyTableReader victim(sufferer);
  const float damage = Defended(EnemyAttack(EnemyTableReader(attacker)), EnemyDefence(victim));
  return {TruncToInt(DamageCalculator::GetFactorByHitbox(hit.part) * (damage * BodyReduction(victim, hit.isHeadshot)))};
}

// A blast takes a share of the maximum HP, whatever HP is left, and asks neither for the weapon
// nor for the enemy's defence.
float BlastDamage(const Player& player, Human& sufferer) {
  return DamageCalculator::GetBombDamageFactor(EnemyTableReader(sufferer).enemyType(),
                                               player.Property.GetBombDamageEnhancedCount()) *
         static_cast<float>(sufferer.MaxHp);
}

// The debuff is added on first use and found again afterwards. Dark is the default case, so an
// element added to kElements needs a case of its own here, or it would start the dark debuff.
Ref<Debuff> DebuffOf(Node& enemy, ElementType element) {
  switch (element) {
    case ElementType::Fire: return enemy.GetOrAddComponent<DebuffFire>();
    case ElementType::Thunderbolt: return enemy.GetOrAddComponent<DebuffThunderbolt>();
    case ElementType::Freeze: return enemy.GetOrAddComponent<DebuffFreeze>();
    default: return enemy.GetOrAddComponent<DebuffDark>();
  }
}

}  // namespace

// The order of the tests matters. Once the soldier's hits on others are dealt with, an attacker
// who is still a player can only be refused, as when he hits himself; after that the attacker is
// an enemy, and the sufferer's type decides between the last two rules.
DamageResult DamageCalculator::HitEnemy(Human& attacker, Human& sufferer, const HitDetails& hit) {
  if (Player* player = AsStrikingPlayer(attacker, sufferer)) return PlayerHitsEnemy(*player, sufferer, hit);
  if (attacker.IsPlayer) return {};
  if (const auto* player = dynamic_cast<const Player*>(&sufferer)) return EnemyHitsPlayer(attacker, *player, hit);
  return EnemyHitsEnemy(attacker, sufferer, hit);
}

DamageResult DamageCalculator::ExploderDamage(Human& attacker, Human& sufferer) {
  const Player* player = AsStrikingPlayer(attacker, sufferer);
  return {player ? TruncToInt(BlastDamage(*player, sufferer)) : 0};
}

DamageResult DamageCalculator::PlayerGrenadeDamage(Human& attacker, Human& sufferer, int splitNum) {
  const Player* player = AsStrikingPlayer(attacker, sufferer);
  if (!player) return {};
  // Each split halves the blast, so 400 becomes 200 after one and 100 after two.
  const int damage = TruncToInt(BlastDamage(*player, sufferer) * Power(0.5f, splitNum));
  // Only a grenade that has not split starts debuffs; its fragments just do damage.
  if (splitNum == 0) ElementDamage(attacker, sufferer, ElementTriggerType::Grenade);
  return {damage};
}

void DamageCalculator::BossGrenadeBuff(Human& attacker, Human& sufferer, AIBuffType type) {
  if (attacker.IsPlayer || sufferer.IsPlayer) return;
  Node& node = *sufferer.GetNode();
  // Every type but Cure ends in the rage component, so a new type of buff needs its own branch.
  if (type == AIBuffType::Cure) {
    const Ref<AIBuffCure> cure = node.GetOrAddComponent<AIBuffCure>();
    cure->Init(type);
    cure->StartEffect();
  } else {
    const Ref<AIBuffRage> rage = node.GetOrAddComponent<AIBuffRage>();
    rage->Init(type);
    rage->StartEffect();
  }
}

void DamageCalculator::ElementDamage(Human& attacker, Human& sufferer, ElementTriggerType trigger) {
  const Player* player = AsStrikingPlayer(attacker, sufferer);
  if (!player) return;
  const PlayerProperty& stats = player->Property;
  const bool isGrenade = trigger == ElementTriggerType::Grenade;
  // The second level replaces the first when both are enabled; 1.5 and 1.3 are never multiplied.
  const float factor = stats.IsEnableElementSkillDiscipleII()  ? 1.5f
                       : stats.IsEnableElementSkillDiscipleI() ? 1.3f
                                                               : 1.f;
  for (const ElementType element : kElements) {
    // Shots look for the Add effect of an element and grenades for its Grenade effect, so having
    // one does not enable the other. Burst is only passed on to a debuff that starts anyway.
    if (!stats.IsEnableElementBuff(element, isGrenade ? ElementEffectType::Grenade : ElementEffectType::Add)) continue;
    if (element == ElementType::Freeze && !EnemyTableReader(sufferer).Freezable()) continue;
    DebuffOf(*sufferer.GetNode(), element)
        ->StartEffect(stats.MainAttack, stats.IsEnableElementBuff(element, ElementEffectType::Burst),
                      stats.IsEnableElementSkillSettle(), factor, isGrenade ? kGrenadeElementStacks : 1);
  }
}

// Head and Body share the default of 1; what a headshot gains comes from the weapon's headshot
// factor and the skipped body reduction.
float DamageCalculator::GetFactorByHitbox(BodyType part) {
  switch (part) {
    case BodyType::UpArm:
    case BodyType::VBody: return 0.95f;
    case BodyType::Forearm: return 0.9f;
    case BodyType::Thigh: return 0.85f;
    case BodyType::Calf: return 0.8f;
    case BodyType::VFront:
    case BodyType::Wheels: return 1.2f;
    default: return 1.f;
  }
}

// Three enhancements take a Normal enemy from 0.35 to 0.5 and a boss from 0.02 to 0.05. The sum
// has no upper limit, and an enemy type not listed loses its full maximum HP.
float DamageCalculator::GetBombDamageFactor(EnemyType enemyType, int enhancedCount) {
  const float enhancements = static_cast<float>(enhancedCount);
  switch (enemyType) {
    case EnemyType::Normal:
    case EnemyType::Elite:
    case EnemyType::Vehicle: return 0.35f + 0.05f * enhancements;
    case EnemyType::Boss: return 0.02f + 0.01f * enhancements;
    default: return 1.f;
  }
}

}  // namespace kestrow

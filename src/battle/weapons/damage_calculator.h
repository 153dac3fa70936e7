#pragma once

#include "battle/session/actors/hurt_types.h"

namespace kestrow {

class Human;
enum class AIBuffType;

enum class BodyType { Body, Head, UpArm, Forearm, Thigh, Calf, VFront, VBody, Wheels };

struct DamageResult {
  /// The largest int for a knock-out.
  int Damage = 0;
  bool IsCritcal = false;
  bool IsKO = false;
  bool IsHeadshot = false;
};

/// The circumstances of one hit.
struct HitDetails {
  bool isHeadshot = false;
  /// How many objects a piercing bullet has passed already.
  int crossCent = 0;
  /// How often the shot has been refracted.
  int splitNum = 0;
  BodyType part = BodyType::Body;
  bool isDrone = false;
  /// An explosion that hurts the soldier.
  bool isBoomHurt = false;
};

/// Every damage rule of the battle. The rules change no hit points: the hit handlers apply what they answer. A pair of
/// fighters that a rule does not cover gives no damage.
struct DamageCalculator {
  enum class ElementTriggerType { Shoot, Grenade };

  /// A bullet, or an enemy's blast. The soldier's own shots also start his element debuffs.
  static DamageResult HitEnemy(Human& attacker, Human& sufferer, const HitDetails& hit);

  /// An explosive object that the soldier set off.
  static DamageResult ExploderDamage(Human& attacker, Human& sufferer);
  static DamageResult PlayerGrenadeDamage(Human& attacker, Human& sufferer, int splitNum = 0);

  /// Starts the soldier's element debuffs on an enemy.
  static void ElementDamage(Human& attacker, Human& sufferer, ElementTriggerType trigger);

  /// An enemy's flask gives its buff to the enemy that it touched. Nothing passes to or from the soldier.
  static void BossGrenadeBuff(Human& attacker, Human& sufferer, AIBuffType type);

  static float GetFactorByHitbox(BodyType part);
  /// The share of its maximum HP that one of the soldier's explosions takes from an enemy.
  static float GetBombDamageFactor(EnemyType enemyType, int enhancedCount);
};

}  // namespace kestrow

/*
 * Checks the figures that DamageCalculator returns for a hit, first from the soldier on a dummy
 * and then from the dummy on the soldier. Each test fixes the base values, describes a hit through
 * HitDetails and compares the resulting whole number. Buffs stay in force once given, so the order
 * of the expectations within a test matters.
 */
#include <limits>

#include "battle/enemies/enemy_table_reader.h"
#include "battle/weapons/range_test.h"
#include "battle/weapons/utils.h"

namespace kestrow {
namespace {

using DamageTest = RangeTest;

TEST_F(DamageTest, TheSoldiersHitIsScaledByWhereItLandsAndWhatItHasPassed) {
  Open({kDrone});
  Enemy& dummy = *AddDummy({0, 0, 8});
  // The figures below hold only against a target without defence of its own.
  ASSERT_EQ(EnemyTableReader(dummy).baseDef(), 0);
  WeaponProperty& rifle = *Soldier().GetWeaponData();
  rifle.BaseAttack = 1001;
  rifle.BaseHeadshotDamageFactor = 0.5f;
  rifle.BaseCritDamageFactor = 2;
  Soldier().GetDroneWeaponData()->BaseAttack = 70;
  Soldier().GetDroneWeaponData()->BaseCritRate = 0;
  const auto hit = [&](const HitDetails& details) { return DamageCalculator::HitEnemy(Soldier(), dummy, details); };

  EXPECT_EQ(hit({}).Damage, 1001);
  // Two targets already passed leave 0.8 * 0.8 of the attack: 1001 * 0.64 = 640.64, cut to 640.
  EXPECT_EQ(hit({.crossCent = 2}).Damage, 640);
  EXPECT_EQ(hit({.splitNum = 1, .part = Utils::GetBodyType("Bip001 L Forearm")}).Damage, 720);
  EXPECT_EQ(hit({.isHeadshot = true}).Damage, 1501);
  EXPECT_EQ(DamageCalculator::PlayerGrenadeDamage(Soldier(), dummy, 2).Damage, kDummyHp * 35 / 400);

  // His luck is not the drone's.
  Buff(BuffEffectType::CritRate, 1);
  // Headshot and critical bonuses are added, not multiplied: 1 + 0.5 + 2 = 3.5, and 1001 * 3.5 =
  // 3503.5 is cut to 3503.
  EXPECT_EQ(hit({.isHeadshot = true}).Damage, 3503);
  Buff(BuffEffectType::KORate, 1);
  EXPECT_EQ(hit({}).Damage, std::numeric_limits<int>::max());
  EXPECT_EQ(hit({.isDrone = true}).Damage, 70);
}

TEST_F(DamageTest, DefenceAndGuardsSoftenAnEnemysHitAndInTrainingNoneIsFatal) {
  Open();
  Enemy& dummy = *AddDummy({0, 0, 8});
  SceneGenerator& stage = Stage().SceneGenerator;
  stage.EnemyAttackAddFactor = 9;
  Soldier().Property.BaseDefend = 2000;
  Soldier().Property.PowerFactor = 1;
  Buff(BuffEffectType::BombDamageDefendAddition, 0.5f);
  const auto hit = [&](const HitDetails& details) {
    return DamageCalculator::HitEnemy(dummy, Soldier(), details).Damage;
  };

  const float base = EnemyTableReader(dummy).baseDamage();
  // The stage's factor and his defence together leave five times the base damage, and the bomb
  // buff halves that to 2.5.
  EXPECT_EQ(hit({.isHeadshot = true}), static_cast<int>(base * 5));
  EXPECT_EQ(hit({.isBoomHurt = true}), static_cast<int>(base * 2.5f));
  stage.ChapterId = 1999;
  Soldier().CurHp = 10;
  // The hit is far stronger than 10, but in this chapter it is held to one less than his remaining
  // health.
  EXPECT_EQ(hit({}), 9);
}

}  // namespace
}  // namespace kestrow

/*
 * Checks how buffs add up in a BuffProperty and how a PlayerProperty turns them into the soldier's
 * health, defence, power factor and shooting speed. The first tests use a store by itself. The
 * others write buffs into the store that the sheet holds and then ask the sheet, so both sides
 * work on the same object. Effects that depend on time or shelter also read plain fields of the
 * store, which the tests set by hand.
 */
#include "battle/session/player/stats/player_property.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using E = BuffEffectType;
constexpr BuffTargetType kSoldier = BuffTargetType::Player;

// A factor rests at 1 and gains what each value has above 1: 1 + 0.25 + 0.5 = 1.75, doubled to
// 3.5. A rate rests at 0 and takes the values whole, 1.25 + 1.5 = 2.75, and MulValue leaves it
// alone.
TEST(BuffPropertyTest, FactorsAddTheirExcessAndRatesTheirWhole) {
  BuffProperty store;
  for (const E effect : {E::AttackFactor, E::KORate}) {
    store.AddValue(kSoldier, effect, 1.25f);
    store.AddValue(kSoldier, effect, 1.5f);
    store.MulValue(kSoldier, effect, 2);
  }
  EXPECT_EQ(store.GetValue(kSoldier, E::AttackFactor), 3.5f);
  EXPECT_EQ(store.GetValue(kSoldier, E::KORate), 2.75f);
  EXPECT_EQ(store.GetValue(BuffTargetType::UAV, E::AttackFactor), 1);
  // Taking 5 from 2.75 stops at zero instead of going negative.
  store.RemoveValue(kSoldier, E::KORate, 5);
  EXPECT_EQ(store.GetValue(kSoldier, E::KORate), 0);

  EXPECT_THROW(store.GetValue(BuffTargetType::Limit, E::AttackFactor), std::out_of_range);
  EXPECT_THROW(store.AddValue(kSoldier, E::FactorLimit, 1), std::out_of_range);
  EXPECT_THROW(store.GetParam(kSoldier, E::BulletBomb), std::out_of_range);
}

TEST(BuffPropertyTest, TheBestValueStaysUntilItsLastHolderLeaves) {
  BuffProperty store;
  for (const float value : {0.5f, 0.3f}) store.SetValue(kSoldier, E::KORate, value, BuffProperty::ValueUseRule::Bigger);
  // Two holders set the rate, so the first clear leaves 0.5 standing and the second brings it back
  // to 0.
  store.ClearValue(kSoldier, E::KORate);
  EXPECT_EQ(store.GetValue(kSoldier, E::KORate), 0.5f);
  store.ClearValue(kSoldier, E::KORate);
  EXPECT_EQ(store.GetValue(kSoldier, E::KORate), 0);
}

class PlayerPropertyTest : public EngineTest {
 protected:
  PlayerProperty mSheet;
  // Bound to the store inside mSheet, so it has to be declared after it: members are initialised
  // in the order of their declaration.
  BuffProperty& mBuffs = *mSheet.BuffProperty;
};

TEST_F(PlayerPropertyTest, HealthAndDefenceFollowTheBuffs) {
  mSheet.BaseMaxHp = mSheet.BaseDefend = 100;
  mBuffs.AddValue(kSoldier, E::HpFactor, 1.05f);
  // In float, 100 times 1.05 falls just below 105, and plain truncation would lose a whole point.
  EXPECT_EQ(mSheet.MaxHp(), 105) << "the product is just short of it";

  mBuffs.AddValue(kSoldier, E::AddDefendWhenNotInShelter, 50);
  mBuffs.AddValue(kSoldier, E::DefendFactor, 1.1f);
  // The flat bonus joins the base before the factor applies: (100 + 50) * 1.1 = 165, and in
  // shelter 100 * 1.1 = 110.
  EXPECT_FLOAT_EQ(mSheet.Defend(), 165);
  mBuffs.IsInShelter = true;
  EXPECT_FLOAT_EQ(mSheet.Defend(), 110);

  mBuffs.AddValue(kSoldier, E::ShootingTimeDefendFactorAddition, 0.1f);
  mBuffs.SetParam(kSoldier, E::ShootingTimeDefendFactorAddition, 2);
  // Each full 2 seconds of shooting takes off 0.1. So 9.5 seconds make four steps and leave 0.6,
  // while the twelve steps of 25 seconds stop at 0.
  for (const auto& [seconds, taken] : {std::pair{1.9f, 1.f}, {2, 0.9f}, {9.5f, 0.6f}, {25, 0}}) {
    mBuffs.ShootingTime = seconds;
    EXPECT_FLOAT_EQ(mSheet.ShootingTimeDefendFactor(), taken) << seconds;
  }
}

TEST_F(PlayerPropertyTest, AWeakSoldierTakesMoreDamage) {
  // Measured against a demand of 1000. Meeting it exactly still costs 1.1, and a power of zero
  // counts as neutral, not as the weakest.
  for (const auto& [power, factor] : {std::pair{0.f, 1.f}, {650, 1.5f}, {750, 1.4f}, {1000, 1.1f}, {1200, 1}}) {
    mSheet.Power = power;
    mSheet.CalcPowerFactor(1000);
    EXPECT_EQ(mSheet.PowerFactor, factor) << power;
  }
}

TEST_F(PlayerPropertyTest, TheBonusOfACriticalHitLastsFiveSeconds) {
  mBuffs.AddValue(kSoldier, E::CritHitShootSpeedAdditionForAWhile, 0.5f);
  RunSeconds(1);
  EXPECT_EQ(mSheet.GetHitShootSpeedAddition(), 0);
  mBuffs.CritHitTime = 1;
  RunSeconds(4.9f);
  EXPECT_EQ(mSheet.GetHitShootSpeedAddition(), 0.5f);
  RunSeconds(0.2f);
  EXPECT_EQ(mSheet.GetHitShootSpeedAddition(), 0);
}

}  // namespace
}  // namespace kestrow

// Every run skill does what its card says. The number on the card is read from the table, so the two can't drift apart.

#include <gmock/gmock.h>

#include "base/json/record.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/progression/buffs/buff_container.h"
#include "battle/progression/buffs/debuff.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter.h"
#include "battle/weapons/damage_calculator.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/range_test.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/skill_rows.h"
#include "engine/anim/animator.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Allowed difference between a measured share and the card's.
constexpr float kSlack = 0.02f;

class SkillsTest : public RangeTest {
 protected:
  /// A range with one dummy, and weapons so strong that rounding does not show.
  void OpenWithDummy() {
    // Opens the range afresh, so skills and measures from an earlier opening do not carry over
    // into the loop that calls this repeatedly.
    Open({kDrone});
    Stage().SetAICanShoot(false);
    Soldier().GetWeaponData()->BaseAttack = Soldier().Property.MainAttack = kAttack;
    Soldier().GetDroneWeaponData()->BaseAttack = kAttack;
    Soldier().GetDroneWeaponData()->BaseCritRate = 0;
    mDummy = AddDummy({0, 0, 8});
  }

  /// Answers the number on the card, as a share.
  static float Take(int skillId) {
    // The skill stays taken until the range is opened again, so the order of calls matters: later
    // measures include it.
    DB().PlayerBattleSkillProxy->SelectSkill(skillId, true);
    return static_cast<float>(Tables().CfgSkill.At(skillId).skillValue) / 100;
  }

  /// The share by which taking the skill raises `measure`, and the share that its card promises.
  static std::pair<float, float> GainBy(int skillId, const std::function<float()>& measure) {
    // The measure has to be taken before the skill, and it runs twice, so whatever it does to the
    // dummy happens twice as well.
    const float before = measure();
    const float promised = Take(skillId);
    return {measure() / before - 1, promised};
  }

  // The hit itself is worked out without being taken from the dummy's health. The elements it sets
  // off do take theirs, which is what ElementLoss measures.
  float Damage(HitDetails hit = {}) {
    return static_cast<float>(DamageCalculator::HitEnemy(Soldier(), *mDummy, hit).Damage);
  }
  static const WeaponProperty& Weapon() { return *Soldier().GetWeaponData(); }
  // Shots per second, so a shorter interval reads as a gain. It depends on the soldier's health as
  // well.
  static float FireRate() { return 1 / Weapon().GetShootInterval(Soldier().CurHp, Soldier().MaxHp); }
  static void SetHealth(float share) {
    // HPChange takes a difference, so the present health is subtracted from the wanted one; this
    // works both up and down.
    Soldier().HPChange(AddHpType::None,
                       static_cast<int>(share * static_cast<float>(Soldier().MaxHp)) - Soldier().CurHp);
  }
  static int CoverStrength() {
    return Stage().ShelterManager->GetPlayerShelter()->GetComponentInChildren<Shlter>()->MAXHP;
  }

  /// The share of many hits of which `counts` holds.
  float ShareOfHits(bool DamageResult::*counts, HitDetails hit = {}) {
    int count = 0;
    // Over 3000 hits a share strays by at most about 0.009 in standard deviation, which is well
    // under kSlack.
    for (int i = 0; i < 3000; ++i) count += DamageCalculator::HitEnemy(Soldier(), *mDummy, hit).*counts;
    return static_cast<float>(count) / 3000;
  }

  /// The elements' share of that many hits, and of the seconds after them, in attacks.
  float ElementLoss(int hits, float seconds) {
    // Refilling first makes the loss count from here. Dividing by kAttack then gives attacks: a
    // loss of 1500 reads as 1.5.
    mDummy->InitBlood(kDummyHp);
    for (int i = 0; i < hits; ++i) Damage();
    Drive().Wait(seconds);
    return static_cast<float>(LossOf(mDummy)) / kAttack;
  }

  // Kills a second enemy, so occasions that need a kill leave mDummy standing.
  void KillOne() { AddDummy({2, 0, 9})->Dead(); }

  // Leaves the trigger held when it returns, so a caller that wants silence has to call
  // Drive().Release().
  void OpenFire() {
    Stage().SetAICanShoot(true);
    Soldier().GetWeaponData()->BaseUpMax = 0;
    // With the drone's attack at 0, the loss awaited below comes from the soldier's own weapon.
    Soldier().GetDroneWeaponData()->BaseAttack = 0;
    mDummy->InitBlood(100 * kDummyHp);
    mDummy->Warp({-6, 0, 8});
    Hold();
    Drive().Wait(1);
    const Node& eye = *Camera::Main()->GetNode();
    // The point lies 6 units ahead of the camera, and multiplying by (1, 0, 1) puts it on the
    // ground, so the dummy stands in the line of fire.
    mDummy->Warp((eye.Position() + eye.Forward() * 6.f) * Vec3(1, 0, 1));
    Await([this] { return LossOf(mDummy) > 0; }, 3);
  }

  static constexpr float kAttack = 1000;
  Ref<Enemy> mDummy;
};

TEST_F(SkillsTest, PlainBonusesRaiseTheirNumberByWhatTheCardSays) {
  OpenWithDummy();
  // The health is set anew in each measure, because the skills for weak, healthy and boss enemies
  // depend on it or on the rank.
  const auto attackOn = [this](EnemyType rank, float healthLeft) {
    return [=, this] {
      mDummy->CurHp = static_cast<int>(healthLeft * kDummyHp);
      return Weapon().GetAttack(BuffTargetType::Player, Soldier(), *mDummy, rank, 0) / kAttack;
    };
  };
  // Measures the bonus relative to a plain hit, so attack skills taken earlier cancel out. The
  // crit rate goes back to 0, or the measures after this one would vary by chance.
  const auto bonusOf = [this](HitDetails hit, float critRate) {
    return [=, this] {
      const float plain = Damage();
      Soldier().GetWeaponData()->BaseCritRate = critRate;
      const float bonus = Damage(hit) / plain - 1;
      Soldier().GetWeaponData()->BaseCritRate = 0;
      return bonus;
    };
  };
  const auto blastTaken = [this] {
    return static_cast<float>(DamageCalculator::HitEnemy(*mDummy, Soldier(), {.isBoomHurt = true}).Damage);
  };
  // OpenWithDummy strengthens the soldier's weapons alone; this raises the enemy's attack for the
  // blast measure.
  Stage().SceneGenerator.EnemyAttackAddFactor = 100;

  // Attack bonuses add up, so they are compared as differences.
  enum Kind { Factor, Cut, Difference };
  // A promise of 0.2 means 100 to 120 as a Factor, 5 to 4 as a Cut, and 0.1 to 0.3 as a
  // Difference.
  const std::tuple<int, Kind, std::function<float()>> cases[] = {
      {1, Factor, [this] { return Damage(); }},
      {2, Factor, FireRate},
      {3, Factor, [] { return static_cast<float>(Soldier().CurHp); }},
      {6, Factor, bonusOf({}, 1)},
      {7, Factor, bonusOf({.isHeadshot = true}, 0)},
      {8, Factor, [] { return static_cast<float>(Weapon().CartridgeCapacity()); }},
      {9, Cut, [] { return Weapon().ReloadTime(); }},
      {10, Difference, attackOn(EnemyType::Normal, 0.39f)},
      {11, Difference, attackOn(EnemyType::Normal, 0.71f)},
      {12, Difference, attackOn(EnemyType::Boss, 0.5f)},
      {22, Difference, attackOn(EnemyType::Normal, 0.5f)},
      {30, Factor, [] { return static_cast<float>(CoverStrength()); }},
      {36, Cut, blastTaken},
      {54, Cut, [] { return Soldier().Property.GetBombRestoreCD(); }},
      {55, Factor, [this] { return Damage({.isDrone = true}); }},
      {37, Difference, [] { return Stage().GetEnemyDropCurePropRateAddition(); }},
      {57, Difference, [] { return Stage().GetEnemyDropCoinRateAddition(); }},
      {4, Difference, [this] { return ShareOfHits(&DamageResult::IsCritcal); }},
      {56, Difference, [this] { return ShareOfHits(&DamageResult::IsCritcal, {.isDrone = true}); }},
      {19, Difference, [this] { return ShareOfHits(&DamageResult::IsKO); }},
  };
  for (const auto& [skillId, kind, measure] : cases) {
    const float before = measure();
    const float promised = Take(skillId);
    const float after = measure();
    const float change = kind == Difference ? after - before : kind == Factor ? after / before - 1 : 1 - after / before;
    // Small promises get a tighter bound: for 0.03 it is 0.01, so a skill that does nothing cannot
    // pass.
    EXPECT_NEAR(change, promised, std::min(kSlack, promised / 3)) << "skill " << skillId;
  }
  EXPECT_NEAR(attackOn(EnemyType::Normal, 0.5f)(), 1.5f, 0.001f) << "only the two unconditional bonuses count here";

  const auto grenade = [this] {
    return static_cast<float>(DamageCalculator::PlayerGrenadeDamage(Soldier(), *mDummy).Damage);
  };
  EXPECT_GT(GainBy(5, grenade).first, 0.1f);
  // The bullet speed skills are checked against fixed results, a doubling here and a halving
  // below, and not against their cards.
  EXPECT_EQ(GainBy(26, [] { return Soldier().Property.PlayerBulletSpeedFactor(); }).first, 1);
  EXPECT_EQ(GainBy(35, [] { return Soldier().Property.EnemyBulletSpeedFactor(); }).first, -0.5f);
  Take(25);
  EXPECT_TRUE(Soldier().Property.IsEnableBulletCollide());
  Take(63);
  EXPECT_TRUE(Stage().IsPlayerIncreasedLucky());
}

TEST_F(SkillsTest, TimedBonusesComeWithTheirOccasionAndGoAgain) {
  OpenWithDummy();
  const auto damage = [this] { return Damage(); };
  // Checks both ends of the time. For 5 seconds it looks 4 seconds after the bonus appears, when
  // it must still be there, and again 1.1 later, when it must be gone. Before the occasion, taking
  // the skill may change nothing.
  const auto expectBurst = [&](int skillId, const std::function<float()>& measure, float seconds,
                               const std::function<void()>& occasion) {
    SCOPED_TRACE(skillId);
    const float before = measure();
    const float promised = Take(skillId);
    EXPECT_EQ(measure(), before);
    occasion();
    Await([&] { return measure() != before; }, 2);
    Drive().Wait(seconds - 1);
    EXPECT_NEAR(measure() / before - 1, promised, kSlack);
    Drive().Wait(1.1f);
    EXPECT_NEAR(measure() / before, 1, 0.001f);
  };
  expectBurst(13, FireRate, 5, [this] {
    KillOne();
    KillOne();
  });
  expectBurst(38, FireRate, 10, [] { SetHealth(0.45f); });
  expectBurst(23, FireRate, 5, [this] {
    Soldier().SetHarfCapacity(0);
    Drive().Tap("SelectGun1");
  });
  // The weapon is switched here, which would change the damage by itself, so the factor is read
  // directly.
  const auto attackFactor = [] {
    return Soldier().BuffProperty->GetValue(BuffTargetType::Player, BuffEffectType::AttackFactor);
  };
  expectBurst(24, attackFactor, 5, [this] { Drive().Tap("SelectGun2"); });

  // The weapon in hand may have changed by now, and a chance crit would spoil the comparison
  // below.
  Soldier().GetWeaponData()->BaseCritRate = 0;
  const auto [gain, promised] = GainBy(14, damage);
  // The card speaks of each percent of health missing. Health was set to 0.45 for skill 38, so 55
  // percent are missing.
  EXPECT_NEAR(gain, promised * 55, 2 * kSlack);
}

// No skill is made of these, so the test brings rows of its own.
TEST_F(SkillsTest, BuffsCanRewardACritOrAThrowForAWhileAndGiveRevives) {
  OpenWithDummy();
  // The id lives in the lambda and rises with each call, so each row is a buff of its own and not
  // a stack on the one before.
  auto give = [id = 90000](BuffConditionType when, BuffEffectType effect) mutable {
    const BuffData row{++id,
                       static_cast<int>(BuffTargetType::Player),
                       static_cast<int>(when),
                       0,
                       static_cast<int>(effect),
                       0.5f,
                       0,
                       -1,
                       0};
    Tables().LoadTable("CfgBuff", Json::Object({{"Dic", Json::Object({{std::to_string(id), ToJson(row)}})}}).Dump());
    Soldier().AddSkillBuff(id);
  };
  const auto expectBoost = [this](const std::function<float()>& measure, const std::function<void()>& occasion) {
    const float plain = measure();
    occasion();
    Await([&] { return measure() != plain; }, 3);
    EXPECT_NEAR(measure() / plain, 1.5f, kSlack);
    Drive().Wait(5.1f);
    EXPECT_EQ(measure(), plain);
  };
  // This bonus takes two rows: one that follows the occasion and has no effect, and one that works
  // from the start and pays for a while after that occasion.
  give(BuffConditionType::CritHitTimestamp, BuffEffectType::None);
  give(BuffConditionType::WorkNow, BuffEffectType::CritHitShootSpeedAdditionForAWhile);
  expectBoost(FireRate, [this] {
    // A rate of 1 makes this hit a crit for certain, and 0 afterwards keeps chance out of the rate
    // of fire.
    Soldier().GetWeaponData()->BaseCritRate = 1;
    Damage();
    Soldier().GetWeaponData()->BaseCritRate = 0;
  });
  give(BuffConditionType::ThrowGrenadeTimestamp, BuffEffectType::None);
  give(BuffConditionType::WorkNow, BuffEffectType::ThrowGrenadeDamageAdditionForAWhile);
  // The grenade really goes off, so the dummy gets health enough to outlast it.
  mDummy->InitBlood(100 * kDummyHp);
  expectBoost([this] { return Damage(); },
              [this] {
                Soldier().AddBoom(1);
                Drive().Tap("Boom");
              });

  PlayerBattleProxy& books = *DB().PlayerBattleProxy;
  while (books.CanReviveByGameType()) books.CostReviveNum();
  // The run's own revives were used up just before, so the single one available now is the gift.
  give(BuffConditionType::WorkNow, BuffEffectType::AddFreeRevice);
  EXPECT_TRUE(books.CanReviveByGameType());
  books.CostReviveNum();
  EXPECT_FALSE(books.CanReviveByGameType());
}

TEST_F(SkillsTest, SteadyFireBuildsUpAndAnAmbushLastsASecond) {
  OpenWithDummy();
  const float plain = Damage();
  const float ambush = Take(17);
  OpenFire();
  // The bonus belongs to the beginning of fire, so a pause comes first. After 3 quiet seconds the
  // damage is plain, and it rises when fire begins again.
  Drive().Release();
  Drive().Wait(3);
  EXPECT_EQ(Damage(), plain);
  Hold();
  Await([&] { return Damage() > plain; }, 2);
  EXPECT_NEAR(Damage() / plain - 1, ambush, kSlack);
  Drive().Wait(1.1f);
  EXPECT_NEAR(Damage() / plain, 1, 0.001f);

  const float perSecond = Take(16);
  EXPECT_NEAR(Damage() / plain - 1, perSecond, kSlack);
  Drive().Wait(0.5f);
  // No time passes between this measure and the next, so the bonus for steady fire is the same in
  // both and drops out of the difference.
  const float before = Damage() / plain;
  const float perPair = Take(15);
  const int hits = Soldier().BuffProperty->CurHitTargetCountWhenAiming;
  EXPECT_GE(hits, 4);
  // Hits count in pairs by whole-number division: 5 hits give two steps, not two and a half.
  EXPECT_NEAR(Damage() / plain - before, perPair * static_cast<float>(hits / 2), kSlack);
}

TEST_F(SkillsTest, SpecialRoundsReachMoreEnemiesOrTheSameMoreOften) {
  // The offsets are relative to the dummy, z along the line of fire and x to the right: one
  // bystander stands behind it and two stand beside it.
  const std::pair<int, Vec3> bystanders[] = {{59, {0, 0, 2}}, {61, {2.5f, 0, 2}}, {21, {1.2f, 0, 0}}};
  for (const auto& [skillId, offset] : bystanders) {
    SCOPED_TRACE(skillId);
    OpenWithDummy();
    const Ref<Enemy> bystander = AddDummy({-5, 0, 12});
    WeaponProperty& weapon = *Soldier().GetWeaponData();
    // Shots have to fly straight, or a stray one could hit the bystander without the skill.
    weapon.BaseMinAccuracy = weapon.BaseMaxAccuracy = weapon.BaseDiffusion = 0;
    OpenFire();
    const Vec3 along = Normalize(Camera::Main()->GetNode()->Forward() * Vec3(1, 0, 1));
    bystander->Warp(mDummy->Position() + along * offset.z + kRight * offset.x);
    bystander->InitBlood(kDummyHp);
    Drive().Wait(0.7f);
    // The same 0.7 seconds of fire must miss the bystander before the skill is taken, which makes
    // the hit afterwards the skill's doing.
    EXPECT_EQ(LossOf(bystander), 0);
    Take(skillId);
    Drive().Wait(0.7f);
    EXPECT_GT(LossOf(bystander), 0);
  }

  const float promised = Take(20);
  int extra = 0;
  // The card gives a chance, so the extra bullets are averaged over many shots.
  for (int shot = 0; shot < 2000; ++shot) extra += Weapon().GetAdditionBulletCount(Soldier());
  EXPECT_NEAR(extra / 2000.0, promised, 2 * kSlack);
}

TEST_F(SkillsTest, AClusterGrenadeScattersItsBomblets) {
  OpenWithDummy();
  // Here the card holds a count, not a percentage, so the division in Take is undone.
  const float bomblets = Take(53) * 100;
  std::set<Ref<Boom>> grenades;
  Soldier().AddBoom(1);
  Drive().Tap("Boom");
  Drive().WaitFor(
      [&] {
        // Grenades vanish when they go off, so they are gathered through the whole 5 seconds. The
        // set keeps each one once, and the condition answers false so that the wait runs its full
        // length.
        for (const Ref<Boom>& grenade : Scenes::FindAllOfType<Boom>()) grenades.insert(grenade);
        return false;
      },
      5);
  // The extra one is the grenade that was thrown.
  EXPECT_EQ(static_cast<float>(grenades.size()), 1 + bomblets);
}

TEST_F(SkillsTest, FireBurnsInLayersAndItsMastersBurnHarder) {
  OpenWithDummy();
  Take(58);
  // A layer burns for 1.5 attacks: one hit lights one layer, 5 hits give two and 40 give three.
  EXPECT_FLOAT_EQ(ElementLoss(1, 4), 1.5f);
  EXPECT_FLOAT_EQ(ElementLoss(5, 4), 3);
  EXPECT_FLOAT_EQ(ElementLoss(40, 4), 4.5f);
  Take(39);
  EXPECT_FLOAT_EQ(ElementLoss(15, 4), 5) << "the burst puts the fire out";
  for (const int disciple : {51, 52}) {
    const float promised = Take(disciple);
    // Skill 51 is still taken when 52 is measured, yet the expected loss holds the bonus of 52
    // alone: its card states the whole and not an addition.
    EXPECT_NEAR(ElementLoss(1, 4), 1.5f * (1 + promised), 0.01f);
  }
  const auto [gain, promised] = GainBy(50, [this] { return Damage(); });
  EXPECT_NEAR(gain, promised, kSlack);
}

TEST_F(SkillsTest, ShocksStrikeEveryTenthTimeAndMaySettleAnEnemy) {
  OpenWithDummy();
  Take(60);
  EXPECT_NEAR(ElementLoss(10, 2), 3, 0.02f);
  Take(48);
  EXPECT_NEAR(ElementLoss(10, 2), 2.7f + 5, 0.02f);
  Take(49);
  mDummy->InitBlood(100 * kDummyHp);
  // The health is a hundred times the usual, and the limit of 300 hits keeps the loop finite if
  // the skill never settles the enemy.
  for (int hits = 0; mDummy->CurHp > 0 && hits < 300; ++hits) Damage();
  EXPECT_EQ(mDummy->CurHp, 0);
  mDummy->Dead();
  Damage();
  // A hit on a dead enemy must not set the shock working again.
  EXPECT_FALSE(mDummy->GetComponent<DebuffThunderbolt>()->IsWorking());
}

TEST_F(SkillsTest, FrostSlowsThenFreezesAndDarknessExposes) {
  OpenWithDummy();
  const Ref<Animator> body = mDummy->GetNode()->GetComponentInChildren<Animator>();
  const auto paceAfter = [&](int hits, float seconds) {
    ElementLoss(hits, seconds);
    // The target is on the other side of the middle, so the dummy always has a way to go and its
    // agent is given a speed after the hits.
    mDummy->MoveTo({mDummy->Position().x > 0 ? -3 : 3, 0, 8}, {}, {}, false);
    Drive().Wait(0.05f);
    return mDummy->Agent()->speed;
  };
  const float pace = paceAfter(0, 0.2f);
  Take(40);
  // One hit slows to 0.8 of the pace and thirty to 0.4, and after 3 seconds without a hit the full
  // pace is back.
  EXPECT_FLOAT_EQ(paceAfter(1, 0.2f), pace * 0.8f);
  EXPECT_FLOAT_EQ(paceAfter(30, 0.2f), pace * 0.4f);
  EXPECT_FLOAT_EQ(paceAfter(0, 3), pace);
  Take(41);
  ElementLoss(20, 0.9f);
  // The freeze shows as an animator standing still. It holds at 0.9 seconds and has ended by 1.1.
  EXPECT_EQ(body->Speed(), 0);
  Drive().Wait(0.2f);
  EXPECT_EQ(body->Speed(), 1);

  Take(42);
  const auto [gain, promised] = GainBy(43, [this] { return Damage(); });
  EXPECT_NEAR(gain, promised, kSlack);
  const Ref<DebuffDark> dark = mDummy->GetComponent<DebuffDark>();
  // The last hit was the second measure in GainBy, so the 3 seconds of darkness count from there:
  // still working at 2.9, over at 3.1.
  Drive().Wait(2.9f);
  EXPECT_TRUE(dark->IsWorking());
  Drive().Wait(0.2f);
  EXPECT_FALSE(dark->IsWorking());
}

TEST_F(SkillsTest, ElementGrenadesWorkOnlyThroughGrenades) {
  OpenWithDummy();
  const auto working = [this] {
    return std::ranges::count_if(mDummy->GetNode()->GetComponents<Debuff>(), &Debuff::IsWorking);
  };
  for (const int skillId : {44, 45, 46, 47}) {
    Take(skillId);
    Damage();
    // The bullet adds nothing, so just the debuffs of earlier rounds are working: 0 for skill 44
    // and 1 for skill 45. The grenade then adds the new skill's own. No time passes in the loop,
    // so none of them runs out.
    EXPECT_EQ(working(), skillId - 44);
    DamageCalculator::PlayerGrenadeDamage(Soldier(), *mDummy);
    EXPECT_EQ(working(), skillId - 43);
  }
}

TEST_F(SkillsTest, HealsAndShieldsKeepHimStanding) {
  OpenWithDummy();
  const auto health = [] { return Soldier().GetBloodPercent(); };
  const float perKill = Take(28);
  SetHealth(0.2f);
  // A kill does not heal every time, so kills go on until the health has risen once, 12 at the
  // most.
  for (int kills = 0; kills < 12 && health() < 0.21f; ++kills) KillOne();
  EXPECT_NEAR(health(), 0.2f + perKill, 0.005f);

  const float rescue = Take(34);
  StrikeDown();
  // The first strike leaves him standing with the rescue's health. The second one does kill him,
  // and the revival skill brings him back.
  EXPECT_NEAR(health(), rescue, 0.005f);
  const float revival = Take(32);
  StrikeDown();
  Await([] { return !Soldier().Dead; }, 10);
  EXPECT_NEAR(health(), revival, 0.005f);
  // Being invincible after the revival would look like the shield, so it has to pass first.
  Await([] { return !Soldier().IsInvincible(); });

  // The card gives seconds, so the division in Take is undone.
  const float shield = Take(31) * 100;
  const auto isShieldedByAHit = [this] {
    // A hit without damage is enough to raise the shield and leaves the health alone.
    Soldier().BeHitted(nullptr, *mDummy, 0, false);
    return Soldier().IsInvincible();
  };
  EXPECT_TRUE(isShieldedByAHit());
  Drive().Wait(shield + 0.1f);
  // The shield has ended but cannot be raised again yet; some 10 seconds later it can.
  EXPECT_FALSE(isShieldedByAHit());
  Drive().Wait(10);
  EXPECT_TRUE(isShieldedByAHit());
}

TEST_F(SkillsTest, WhatIsPickedAfterAStageWorksInTheNextOnes) {
  Enter(kRoomStage, Unbeatable);
  // The plain values have to be read before any skill is taken.
  const int plainCover = CoverStrength();
  const int plainHealth = Soldier().MaxHp;
  const float plainReload = Weapon().ReloadTime();
  const auto nextStage = [this] {
    // The step is copied when the wait begins, so the stage still standing cannot satisfy it. The
    // stage may be null between two steps and is checked first.
    Await([step = Stage().CurStep()] { return Game::Stage() && Stage().CurStep() > step && Stage().IsBegin; });
    Stage().SetAICanShoot(false);
  };
  const auto clearStage = [this] {
    PlayUntil([] { return Stage().IsAllEnemySpawnedAndDead(); });
    Drive().Release();
  };
  // A pick of its own would blur the sums.
  const auto skipThePick = [this] {
    Drive().Until("SkillSelectWin");
    // Hiding the window does not resume the run, so ContinueGame has to follow.
    PanelManager::Instance().GetWindow(ViewName::SkillSelect)->ForceHide();
    DB().PlayerBattleSkillProxy->ContinueGame();
  };
  clearStage();
  Drive().Until("SkillSelectWin");
  const float toughness = Take(3), sandbags = Take(30), breather = Take(29), flawless = Take(62);
  Take(18);
  // Keeps him unhurt in the coming stage, which is what skill 62 rewards.
  Soldier().GuideNoHert = true;
  skipThePick();
  nextStage();
  // Compares the present health with the old maximum, so the rise has to reach his health and not
  // just its limit.
  EXPECT_NEAR(static_cast<float>(Soldier().CurHp) / static_cast<float>(plainHealth), 1 + toughness, 0.001f);

  clearStage();
  EXPECT_NEAR(Weapon().ReloadTime() / plainReload, 1 - flawless, 0.001f);
  Drive().Until("SkillSelectWin");
  const float patchUp = Take(27), pulse = Take(33) * 100;
  skipThePick();
  nextStage();
  EXPECT_NEAR(static_cast<float>(CoverStrength()) / static_cast<float>(plainCover), 1 + sandbags, kSlack);
  // The stage may open with the protection on. It must end within its stated time and then come
  // again by itself.
  Await([] { return !Soldier().IsInvincible(); }, pulse + 0.1f);
  Await([] { return Soldier().IsInvincible(); }, 18);
  SetHealth(0.5f);
  Drive().Wait(6);
  // Two heals fall within the 6 seconds.
  EXPECT_NEAR(Soldier().GetBloodPercent(), 0.5f + 2 * patchUp, 0.001f);

  // The road stage before has had passengers and vehicles die, which must not put the duel's count out.
  const BuffItem& duel = *Soldier().BuffContainer->Find(BuffType::PickupBuff, Tables().CfgSkill.At(18).relateBuffId);
  int framesOfDuel = 0;
  float healthBefore = 0;
  // The condition is asked again and again during play, so it also serves as a running check that
  // the duel buff works exactly while one enemy is left.
  PlayUntil([&] {
    if (Stage().IsAllEnemySpawnedAndDead()) return true;
    EXPECT_EQ(duel.IsInEffect(), Stage().GetAliveEnemyCount() == 1);
    framesOfDuel += duel.IsInEffect();
    // Not updated once the enemies are gone, so it keeps the health from before the heal that
    // comes with clearing the stage.
    healthBefore = Soldier().GetBloodPercent();
    // Stops at the first failure, or the same one would be reported over and over.
    return HasFailure();
  });
  // Without a moment of duel, the comparison above would have held with the buff never working.
  EXPECT_GT(framesOfDuel, 0);
  EXPECT_NEAR(Soldier().GetBloodPercent() - healthBefore, breather, 0.001f);
  EXPECT_NEAR(Weapon().ReloadTime() / plainReload, 1 - flawless, 0.001f) << "he was hurt this time";
}

}  // namespace
}  // namespace kestrow

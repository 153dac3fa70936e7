// The parts of a weapon that need no battle.

#include "battle/session/actors/human.h"
#include "battle/session/layers.h"
#include "battle/session/player/stats/buff_property.h"
#include "battle/weapons/guns/magazine_bullet.h"
#include "battle/weapons/guns/recoil.h"
#include "battle/weapons/projectiles/parabola.h"
#include "battle/weapons/utils.h"
#include "battle/weapons/weapon_property.h"
#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using Effect = BuffEffectType;
constexpr BuffTargetType kSoldier = BuffTargetType::Player;

// The least that GetAttack needs to know of a fighter. With MaxHp at 100, CurHp reads directly as
// a percentage.
struct Fighter final : IAliveEntity {
  explicit Fighter(int hp) {
    CurHp = hp;
    MaxHp = 100;
  }
  bool IsDead() const override { return false; }
};

class HandlingTest : public EngineTest {
 protected:
  // Round base values keep the expected results easy to check: 600 rounds a minute, for instance,
  // is one shot every 0.1 seconds.
  HandlingTest() {
    mWeapon.BuffProperty = std::make_shared<BuffProperty>();
    mWeapon.BaseAttack = 100;
    mWeapon.BaseCartridgeCapacity = 30;
    mWeapon.BaseShootSpeed = 600;
  }
  BuffProperty& Buffs() { return *mWeapon.BuffProperty; }

  WeaponProperty mWeapon;
};

// Each case gives one buff, the health of both sides and the attack expected from a base of 100.
// The health limits are inclusive: a target at 25 of 100 still meets a limit of 0.25, and one at
// 26 does not. Own losses count by the point, but a single missing point adds nothing.
TEST_F(HandlingTest, AnAttackBuffCountsOnlyWhileItsConditionHolds) {
  struct Case {
    Effect effect;
    float value, param;
    int ownHp, targetHp;
    EnemyType target;
    float attack;
  };
  const EnemyType normal = EnemyType::Normal;
  for (const Case& c : {
           Case{Effect::AttackFactorAddition, 0.01f, 0, 33, 100, normal, 166},
           Case{Effect::AttackFactorAddition, 0.01f, 0, 99, 100, normal, 100},
           Case{Effect::TargetHpLessAttackFactorAddition, 0.5f, 0.25f, 100, 25, normal, 150},
           Case{Effect::TargetHpLessAttackFactorAddition, 0.5f, 0.25f, 100, 26, normal, 100},
           Case{Effect::TargetHpMoreAttackFactorAddition, 0.5f, 0.75f, 100, 75, normal, 150},
           Case{Effect::HitTargetCountWhenAimingAttackFactorAddition, 0.1f, 3, 100, 100, normal, 120},
           Case{Effect::HitTargetCountWhenAimingAttackFactorAddition, 0.1f, 0, 100, 100, normal, 100},
           Case{Effect::ShootingTimeAttackFactorAddition, 0.1f, 2, 100, 100, normal, 120},
           Case{Effect::FullHPAttackFactorAddition, 0.5f, 0, 99, 100, normal, 100},
           Case{Effect::ToBossAttackFactorAddition, 0.5f, 0, 100, 100, normal, 100},
           Case{Effect::ToBossAttackFactorAddition, 0.5f, 0, 100, 100, EnemyType::Boss, 150},
       }) {
    // Empties the store for each case, since values would otherwise add up from one case to the
    // next.
    Buffs() = {};
    // Set after the reset, which would wipe it. Eight hits with a param of 3 make two full groups
    // and so 120, while a param of 0 gives no bonus at all.
    Buffs().CurHitTargetCountWhenAiming = 8;
    // Five seconds hold two full spans of 2, hence the 120 expected for shooting time.
    Buffs().ShootingTime = 5;
    Buffs().AddValue(kSoldier, c.effect, c.value);
    Buffs().SetParam(kSoldier, c.effect, c.param);
    EXPECT_NEAR(mWeapon.GetAttack(kSoldier, Fighter(c.ownHp), Fighter(c.targetHp), c.target, 0), c.attack, 1e-3f)
        << static_cast<int>(c.effect);
  }
}

TEST_F(HandlingTest, MagazinesRoundUpAndACriticalHitHastensTheFireForFiveRealSeconds) {
  Buffs().AddValue(kSoldier, Effect::CartridgeCapacityFactor, 1.05f);
  // 30 * 1.05 = 31.5, which becomes 32.
  EXPECT_EQ(mWeapon.CartridgeCapacity(), 32);

  Buffs().AddValue(kSoldier, Effect::CritHitShootSpeedAdditionForAWhile, 1);
  RunFrames();
  EXPECT_FLOAT_EQ(mWeapon.GetShootInterval(0, 0), 0.1f);
  Buffs().CritHitTime = Time::RealNow();
  // Game time stands still from here on, yet the bonus must still run out, because its age is
  // taken from the real clock.
  Time::SetScale(0);
  RunSeconds(4.9f);
  // An addition of 1 doubles the rate of fire and halves the interval to 0.05 seconds. At 5.1
  // seconds after the hit it is back to 0.1.
  EXPECT_FLOAT_EQ(mWeapon.GetShootInterval(100, 100), 0.05f);
  RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(mWeapon.GetShootInterval(100, 100), 0.1f);
}

TEST_F(HandlingTest, RecoilGrowsThroughABurstUpToItsCapAndSettlesAfterIt) {
  mWeapon.BaseUpBase = 1;
  mWeapon.BaseUpModifier = 0.5f;
  mWeapon.BaseUpMax = 4;
  mWeapon.b_DecaySeconds = 1;
  Recoil recoil;
  float now = 1;
  // The second kick adds 2 where the first added 1, and the third is stopped by the cap of 4.
  for (const float angle : {1.f, 3.f, 4.f}) {
    recoil.Kick(mWeapon, now += 0.05f);
    // Decay at the very moment of the kick must not take anything off.
    recoil.Decay(mWeapon, now);
    EXPECT_FLOAT_EQ(recoil.Angle(), angle);
  }

  // What the player has dragged back himself is not taken back a second time.
  recoil.DragBack(5);
  while (recoil.Decay(mWeapon, now += Time::RealDelta()) == Recoil::Change::Moved) continue;
  // The loop has run until Decay no longer reports a movement. The angle comes to rest above zero
  // and no higher than one first kick.
  EXPECT_GT(recoil.Angle(), 0.5f);
  EXPECT_LE(recoil.Angle(), 1);

  recoil.Clear();
  // Without Clear this kick would continue the burst and climb further; after it the angle is that
  // of a first shot again.
  recoil.Kick(mWeapon, now);
  EXPECT_FLOAT_EQ(recoil.Angle(), 1);
}

TEST_F(HandlingTest, AMagazineShowsAsManyRoundsAsAreLeftWhateverItsSize) {
  const Ref<Node> model = Assets::Load<Template>("weapon/mags/rifle")->Instantiate();
  MagazineBullet& magazine = *model->GetComponent<MagazineBullet>();
  const auto shownBelow = [&](const char* name) {
    return std::ranges::count_if(model->Find(name)->Children(), &Node::IsActive);
  };
  // One active child of groups stands for six rounds, so 30 rounds can be shown by a mix of single
  // rounds and groups.
  const auto shown = [&] { return shownBelow("rounds") + 6 * shownBelow("groups"); };
  // The sizes include one smaller than a group of six.
  for (const int capacity : {30, 96, 5}) {
    magazine.SetCapacity(capacity);
    // Running down to -1 also consumes from an empty magazine, which must go on showing nothing.
    for (int left = capacity; left >= -1; --left) {
      ASSERT_EQ(shown(), std::max(left, 0)) << capacity;
      magazine.ConsumeAmmo();
    }
    // Refills to the size last set, without being told it again.
    magazine.ReloadAmmo();
    EXPECT_EQ(shown(), capacity);
  }
}

TEST_F(HandlingTest, EverythingThatABulletCanStrikeIsMadeOfSomething) {
  for (const char* folder : {"Scenes", "Places", "Enemies", "Vehicles", "template", "weapon/shoulei"}) {
    for (const std::string& path : Assets::List("", ".xml")) {
      // The prefix picks the folders to be checked, and any path that contains theme is left out.
      if (!path.starts_with(folder) || path.find("theme") != path.npos) continue;
      // Inactive parts are searched as well, since their colliders count as soon as they are
      // switched on.
      for (const auto& collider :
           Assets::Load<Template>(path)->Root()->GetComponentsInChildren<Collider>(Search::InactiveToo)) {
        const Node& node = *collider->GetNode();
        // Colliders on these two layers are exempt from having a material.
        if (node.Layer() == BattleLayers::AimBody || node.Layer() == BattleLayers::ConveyorBelt) continue;
        EXPECT_NE(Utils::GetMaterialType(node), MaterialType::unknown) << path << ": " << node.Path();
      }
    }
  }
}

TEST(ParabolaTest, AnArcReachesItsTargetOnTimeUphillAndDownhill) {
  for (const Vec3& target : {Vec3(3, 0, 12), Vec3(-2, 4, 8)}) {
    Parabola arc;
    arc.Launch({0, 1.5f, 0}, target, 0.5f, 6);
    // Halfway through the flight the arc must be above the straight line. For the uphill target
    // that means higher than (1.5 + 4) / 2 = 2.75.
    EXPECT_GT(arc.Advance(0.25f).y, (1.5f + target.y) / 2);
    // Advance takes the time since the last call, so two steps of 0.25 complete the flight of 0.5.
    EXPECT_LT(Distance(arc.Advance(0.25f), target), 1e-4f);
  }
}

}  // namespace
}  // namespace kestrow

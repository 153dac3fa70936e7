/*
 * Fires bullets, rockets and grenades on the range and checks whom they hurt, by how much and when
 * they end. Shot and Rocket fill in a launch, Fire turns it into an object, and ShootAt also waits
 * until the bullet is done; Throw does the same for grenades as Fire does for bullets. Objects
 * arrive through callbacks, so the helpers wait for them before returning. Losses add up over a
 * test, so later expectations build on earlier shots.
 */
#include <gmock/gmock.h>

#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "battle/weapons/range_test.h"

namespace kestrow {
namespace {

using Effect = BuffEffectType;

/// Clear of the soldier's cover, and at the height of a standing figure's chest.
const Vec3 kFiringPoint{0, 1.35f, 2};

class ProjectilesTest : public RangeTest {
 protected:
  // The direction is the plain difference of the two points and is not normalised; the speed is
  // given separately.
  static BulletLaunch Shot(Human& owner, Vec3 from, Vec3 towards) {
    BulletLaunch launch;
    launch.owner = &owner;
    launch.startPos = launch.vStartPos = from;
    launch.direct = towards - from;
    launch.speed = 60;
    return launch;
  }

  // Starts from Shot and overrides what differs. An enemy's rocket flies at 4 against the
  // soldier's 30, which leaves time to shoot it down.
  static BulletLaunch Rocket(Human& owner, Vec3 from, Vec3 towards) {
    BulletLaunch launch = Shot(owner, from, towards);
    launch.type = WeaponType::GrenadeLauncher;
    launch.speed = owner.IsPlayer ? 30 : 4;
    launch.explosionRange = 2.5f;
    return launch;
  }

  /// Answers the bullet's object, in the frame of its launch.
  Ref<Node> Fire(const BulletLaunch& launch) {
    // The look depends on both the owner and the type of weapon, so there are four templates.
    const bool isRocket = launch.type == WeaponType::GrenadeLauncher;
    const std::string look = launch.owner->IsPlayer ? (isRocket ? "Bullet_rocket" : "Bullet_player")
                                                    : (isRocket ? "Rpg_enemy" : "Bullet_enemy");
    Ref<Node> object;
    // The life of 10 given here ends a bullet that hits nothing. Init runs inside the callback, so
    // the bullet is already launched when the wait below sees the object.
    BulletEnemyCache::Instance().Spawn(nullptr, "r:Effects/bulletFXs/" + look, 10, [&](Ref<BulletCom> bullet) {
      bullet->Init(launch);
      object = bullet->GetNode();
    });
    Await([&] { return static_cast<bool>(object); });
    return object;
  }

  /// The soldier fires one bullet, which has ended by the time that this returns.
  void ShootAt(Vec3 target, bool pierces = false) {
    BulletLaunch launch = Shot(Soldier(), kFiringPoint, target);
    launch.armorPiercer = pierces;
    Fire(launch);
    Drive().Wait(1);
  }
  // Aims one unit straight ahead, which makes the bullet fly level at chest height down the middle
  // of the range.
  void ShootDownRange(bool pierces = false) { ShootAt(kFiringPoint + kForward, pierces); }

  Ref<Boom> Throw(Human& thrower, const BoomThrow& how) {
    Ref<Boom> thrown;
    // The throw starts inside the callback, so a grenade that has been returned is already in
    // flight.
    Boom::CreateBoom(&thrower, thrower.IsPlayer, how.fromPos, [&](Boom& grenade) {
      grenade.StartThrow(how);
      thrown = &grenade;
    });
    Await([&] { return static_cast<bool>(thrown); });
    return thrown;
  }
  // A spent grenade is either destroyed, which leaves the Ref empty, or moved far beyond the
  // range, so both have to count. The empty Ref is tested first, before the position is read.
  static bool HasExploded(const Ref<Boom>& grenade) { return !grenade || grenade->Position().z > 1000; }
  static bool IsSoldierHurt() { return Soldier().CurHp < Soldier().MaxHp; }
};

TEST_F(ProjectilesTest, ABulletEndsInItsFirstTargetAndAPiercingOneHitsEachOnceAndEverWeaker) {
  Open();
  const Ref<Enemy> row[] = {AddDummy({0, 0, 5}), AddDummy({0, 0, 7}), AddDummy({0, 0, 9})};
  ShootDownRange();
  const int plain = LossOf(row[0]);
  EXPECT_GT(plain, 10);
  EXPECT_EQ(LossOf(row[1]), 0);

  ShootDownRange(/*pierces=*/true);
  // The first dummy takes a full hit again, the second 0.8 of it and the third 0.8 * 0.8 = 0.64.
  // The tolerance of 12 percent of a plain hit allows for varying damage.
  EXPECT_NEAR(LossOf(row[0]) - plain, plain, plain * 0.12);
  EXPECT_NEAR(LossOf(row[1]), plain * 0.8, plain * 0.12);
  EXPECT_NEAR(LossOf(row[2]), plain * 0.64, plain * 0.12);
}

TEST_F(ProjectilesTest, AShieldTurnsEveryBulletAwayButAPiercingOne) {
  Open();
  const Ref<Enemy> bearer = AddDummy({0, 0, 6}, kShieldBearer);
  const Vec3 chest = bearer->Position() + kUp;
  // Ten shots, so that a shield which turned away only some of them would be noticed.
  for (int i = 0; i < 10; ++i) ShootAt(chest);
  EXPECT_EQ(LossOf(bearer), 0);
  ShootAt(chest, /*pierces=*/true);
  EXPECT_GT(LossOf(bearer), 0);
}

TEST_F(ProjectilesTest, ABulletBombSparesItsTargetAndAKnockOutFeedsItOnlyTheHpThatWasThere) {
  Open();
  const Ref<Enemy> target = AddDummy({0, 0, 6});
  const Ref<Enemy> bystander = AddDummy({1.2f, 0, 6});
  ShootDownRange();
  // Taken before the buffs, as the measure of one ordinary hit.
  const int plain = LossOf(target);

  Buff(Effect::BulletBomb, 0.5f, 2);
  const float share = Soldier().Property.GetBulletBombInfo().DmgPercent;
  ShootDownRange();
  // Two ordinary hits and nothing more: the blast set off by the second did not touch its own
  // target.
  EXPECT_NEAR(LossOf(target), 2 * plain, plain * 0.12);
  // The bystander's share is worked out from the second hit alone, and cut to a whole number.
  EXPECT_EQ(LossOf(bystander), static_cast<int>((LossOf(target) - plain) * share));

  Buff(Effect::KORate, 1);
  // The knock-out does far more damage than 400, but the blast may pass on only a share of the
  // health that was left.
  target->CurHp = 400;
  // Restoring his health sets his loss back to zero, so the last check sees this blast alone.
  bystander->CurHp = kDummyHp;
  ShootDownRange();
  EXPECT_EQ(LossOf(bystander), static_cast<int>(400 * share));
}

TEST_F(ProjectilesTest, BulletsStandStillThroughAPauseAndWhileTheAppIsAway) {
  Open();
  const Ref<Enemy> enemy = AddDummy({2, 0, 14});
  // Both fly level at a height of 5, well above everyone, so nothing but time could end them.
  for (const BulletLaunch& launch : {Shot(*enemy, {0, 5, 25}, {0, 5, 0}), Rocket(*enemy, {0, 5, 25}, {0, 5, 0})}) {
    const Ref<Node> bullet = Fire(launch);
    Drive().Wait(0.1f);
    Stage().Pause();
    const Vec3 before = bullet->Position();
    Drive().Wait(2);
    // Away for longer than the bullet's life of 10, which would end it if that time counted.
    Drive().Away(30);
    Stage().Continue();
    Drive().Step();
    EXPECT_TRUE(bullet->IsActive());
    // After one step it may have moved by about one frame: at a speed of 60 that is 60 * 0.021 =
    // 1.26 units.
    EXPECT_LE(Distance(bullet->Position(), before), launch.speed * 0.021f);
  }
}

TEST_F(ProjectilesTest, TheSoldiersBulletsTurnEnemyBulletsAsideOnlyWithTheirSkill) {
  Open();
  const Ref<Enemy> enemy = AddDummy({2, 0, 14});
  // With the skill; whether the soldier's bullet pierces.
  const std::pair<bool, bool> cases[] = {{false, false}, {true, false}, {true, true}};
  // The case without the skill has to come first, because the buff is not taken away again.
  for (const auto& [hasSkill, pierces] : cases) {
    if (hasSkill) Buff(Effect::BulletCollide, 1);
    BulletLaunch slow = Shot(*enemy, {0.3f, 4, 10}, {0.3f, 4, 0});
    // Almost at rest, so it is still where the soldier's bullet is aimed.
    slow.speed = 0.01f;
    const Ref<BulletCom> incoming = Fire(slow)->GetComponent<BulletCom>();
    ShootAt(slow.startPos, pierces);
    // More than 10 degrees away from its launch direction counts as turned aside.
    EXPECT_EQ(Angle(incoming->GetSpeed(), slow.direct) > 10, hasSkill) << pierces;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << pierces;
    // Removed so that it does not hang in the path of the next case.
    incoming->Free();
  }
}

TEST_F(ProjectilesTest, ARoundHurtsAllAroundWhereItLandsButNotBeforeItIsArmed) {
  Open();
  // Only 1.5 units in front of the muzzle, where the round passes through without going off.
  const Ref<Enemy> tooNear = AddDummy({0, 0, 3.5f});
  // Both stand about 1.3 units from the aiming point, inside the blast range of 2.5.
  const Ref<Enemy> left = AddDummy({-1.2f, 0, 11});
  const Ref<Enemy> right = AddDummy({1.2f, 0, 11});
  Fire(Rocket(Soldier(), kFiringPoint, {0, 0, 11.5f}));
  Drive().Wait(1);
  EXPECT_EQ(LossOf(tooNear), 0);
  EXPECT_GT(LossOf(left), 0);
  EXPECT_GT(LossOf(right), 0);
  EXPECT_FALSE(IsSoldierHurt());
}

TEST_F(ProjectilesTest, AnEnemyRocketCanBeShotDownAndAlwaysLetsTheCameraGo) {
  Open();
  const Ref<Enemy> rocketeer = AddDummy({1, 0, 12});
  EventCounter shotDown(EventName::EVENT_HIT_RPG);
  EventCounter released(EventName::EVENT_BOOM_OUT);
  const Ref<Node> rocket = Fire(Rocket(*rocketeer, {0, 1.35f, 12}, kFiringPoint));
  Drive().Wait(0.1f);
  // Counted in flight, to be compared once the same object has been used a second time.
  const int parts = rocket->ChildCount();
  ShootDownRange();
  EXPECT_FALSE(rocket->IsActive());
  EXPECT_EQ(shotDown.count, 1);
  EXPECT_EQ(released.count, 1);
  EXPECT_GT(LossOf(rocketeer), 0);

  // The same object again, sent into the sky until its life runs out.
  ASSERT_EQ(Fire(Rocket(*rocketeer, {0, 2, 12}, {0, 9, 12})), rocket);
  // One second more than the life of 10 that Fire gives it.
  Drive().Wait(11);
  EXPECT_EQ(rocket->ChildCount(), parts);
  // The second rocket hit nothing, and still the release must be sent, once for each flight.
  EXPECT_EQ(released.count, 2);
}

TEST_F(ProjectilesTest, DrumsSetEachOtherOffOnceAndLeaveAGrenadeAlone) {
  Open();
  const Ref<Enemy> dummy = AddDummy({0, 0, 12});
  // Spaced 2.5 apart, so that each drum sets off the next while the shot strikes only the first.
  for (const float z : {5.f, 7.5f, 10.f}) AddDrum({0, 0, z});
  // Its flight of 5 seconds outlasts the second that ShootAt waits, so an explosion could come
  // only from the drums.
  const Ref<Boom> grenade = Throw(*dummy, {.fromPos = {1, 1, 7}, .targetPos = {1, 0, 7}, .flyTime = 5, .ySpeed = 0.2f});
  EventCounter blasts(EventName::EVENT_HIT_EXPLODER);
  ShootAt({0, 0.5f, 5});
  EXPECT_EQ(blasts.count, 3);
  // One blast's worth of damage, although three drums went off.
  EXPECT_EQ(LossOf(dummy), kDummyHp * 35 / 100);
  EXPECT_FALSE(HasExploded(grenade));
}

TEST_F(ProjectilesTest, TheSoldiersGrenadeExplodesAsItLandsAndItsSplintersDoNotSplit) {
  Open();
  const Ref<Enemy> dummy = AddDummy({0, 0, 10});
  EventCounter splits(EventName::EVENT_SPLIT_BOOM);
  const Ref<Boom> grenade =
      Throw(Soldier(),
            {.fromPos = kFiringPoint, .targetPos = dummy->Position(), .flyTime = 0.5f, .ySpeed = 6, .splitNum = 1});
  // Just past the flight time of 0.5, so the grenade must have gone off on landing.
  Drive().Wait(0.6f);
  EXPECT_EQ(LossOf(dummy), kDummyHp * 35 / 100);
  Drive().Wait(3);
  // The splinters have added one more blast's worth. The single split event shows that they did
  // not divide again.
  EXPECT_EQ(LossOf(dummy), 2 * kDummyHp * 35 / 100);
  EXPECT_EQ(splits.count, 1);
  EXPECT_FALSE(grenade);
}

TEST_F(ProjectilesTest, AnEnemyGrenadeHopsOnceAndItsFrozenFuseBurnsOnWhereItStopped) {
  Open();
  const Ref<Enemy> grenadier = AddDummy({0, 0, 12});
  const Ref<Boom> grenade =
      Throw(*grenadier, {.fromPos = {0, 1.5f, 11}, .targetPos = {0, 0, 4}, .jumpNum = 3, .flyTime = 1, .ySpeed = 3});
  // The touch target appears once the grenade has come close enough to be thrown back.
  Await([&] { return Drive().FindTouchable("BoomClick") != nullptr; }, 2);
  EXPECT_LT(Distance(grenade->Position(), Soldier().Position()), 1.3f);

  Boom::SetAllBoomGoOn();
  Drive().Wait(0.5f);
  Boom::StopAllBoom();
  Drive().Wait(5);
  Boom::SetAllBoomGoOn();
  // The fuse has now burnt for 0.5 + 1.3 = 1.8 seconds, as the 5 seconds of the stop do not count.
  // It must run out within the next 0.3.
  Drive().Wait(1.3f);
  EXPECT_FALSE(HasExploded(grenade));
  Drive().Wait(0.3f);
  EXPECT_TRUE(HasExploded(grenade));
  EXPECT_TRUE(IsSoldierHurt());
  EXPECT_EQ(LossOf(grenadier), 0);
}

TEST_F(ProjectilesTest, AnEnemyGrenadeThatIsShotOrThrownBackHurtsHisOwnSide) {
  Open();
  const Ref<Enemy> grenadier = AddDummy({1, 0, 12});
  const BoomThrow lob{.fromPos = {0, 2, 11}, .targetPos = {0.8f, 0, -1.2f}, .flyTime = 5, .ySpeed = 2};
  const Ref<Boom> shot = Throw(*grenadier, lob);
  ShootAt(shot->Position() + kUp * 0.25f);
  EXPECT_TRUE(HasExploded(shot));
  // Kept apart so that the second half can tell the damage of the returned grenade from this.
  const int lossByShot = LossOf(grenadier);
  EXPECT_GT(lossByShot, 0);

  EventCounter returns(EventName::EVENT_BOOM_RE_THROW);
  const int stock = Soldier().BoomNum();
  Throw(*grenadier, lob);
  // Waits up to 6 seconds because the flight itself takes 5.
  Await([&] { return Drive().FindTouchable("BoomClick") != nullptr; }, 6);
  Drive().Tap("BoomClick");
  // The tap must put the grenade into his hand before it flies back.
  Await([] { return Soldier().GetBoomHand()->GetComponentInChildren<Boom>() != nullptr; }, 0.3f);
  Drive().Wait(3);
  EXPECT_EQ(returns.count, 1);
  EXPECT_GT(LossOf(grenadier), lossByShot);
  // Returning a grenade must not use up one of his own.
  EXPECT_GE(Soldier().BoomNum(), stock);
  EXPECT_FALSE(IsSoldierHurt());
}

}  // namespace
}  // namespace kestrow

/*
 * Fights the bosses on their own stages and checks how a fight unfolds: armoured mounts are shot
 * off while the pilot is out of reach, then the pilot is exposed, and his death brings the machine
 * down. Meet opens the stage and places the boss, and the other helpers work on the boss it leaves
 * in mBoss. GetStageNum tells the phases apart, 0 with mounts and 1 with the pilot exposed. The
 * tests look at the camera's targets, the collision layers, the weapon row in use and where shots
 * start, since these must change together when a mount or the pilot's cover is lost.
 */
#include <gmock/gmock.h>

#include <map>

#include "battle/enemies/field_test.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/layers.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/projectiles/boom.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "core/events/event_name.h"
#include "data/tables/enemy_rows.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using namespace EventName;

// One row of the fight below: the boss and the mounts to shoot off, in that order.
struct Boss {
  int id;
  std::vector<const char*> mounts;
};

class BossTest : public FieldTest {
 protected:
  void Meet(int id) {
    Open(id == kPlane ? kPlaneStage : id == kBoatBoss ? kBoatStage : id == kSpaceship ? kSpaceshipStage : kMechStage);
    Events().Trigger(EVENT_KILL_ENEMY, Ref<Node>(), -1, EBehurtType::body, EnemyType::Boss);  // Calls off the escort.
    mBoss = Add(id, Stage().SpawnPointManager->GetFixedPointsNormal().at(0))->GetComponent<Enemy>();
    Drive().Wait(0.3f);
  }

  // Searches below the boss only and comes back empty for a missing name. A part that has broken
  // loose is no longer found here.
  Ref<Node> Part(std::string_view name) const { return mBoss->GetNode()->FindDescendant(name); }

  /// Answers the HP that it took.
  int ShootOff(const char* mount) const {
    const int before = mBoss->CurHp;
    const Ref<ShlterBeShoot> armour = Part(mount)->GetComponent<ShlterBeShoot>();
    // The cap ends the loop for armour that will not break, so a later check fails instead of the
    // run hanging.
    for (int shots = 0; shots < 1000 && !armour->IsBroken(); ++shots)
      armour->BeHitted(Shot(*mBoss->GetNode(), -1, mount), 1);
    return before - mBoss->CurHp;
  }

  /// The camera's targets that belong to the boss.
  std::vector<Ref<Node>> Targets() const {
    std::vector<Ref<Node>> targets = CameraManager::Instance()->GetAllEnemy();
    // Empty entries are dropped before IsBelow is asked of them.
    std::erase_if(targets, [&](const Ref<Node>& node) { return !node || !node->IsBelow(mBoss->GetNode()); });
    return targets;
  }

  /// The sides, as -1 and 1, from which its next shots come.
  std::vector<int> SidesOfShots(size_t count) {
    std::vector<int> sides;
    // The sign of the cross product's y tells on which side of the line from the world's origin
    // through the boss a shot starts. With the boss at (0, 0, 10), a start at (2, 0, 10) gives 20,
    // hence 1.
    for (const Vec3& start : WatchShots(30, count)) sides.push_back(Cross(mBoss->Position(), start).y > 0 ? 1 : -1);
    return sides;
  }

  Ref<Enemy> mBoss;
};

class EveryBossTest : public BossTest, public testing::WithParamInterface<Boss> {};

TEST_P(EveryBossTest, LosesItsMountsOneByOneAndThenItsPilot) {
  Meet(GetParam().id);
  Await([] { return CountMissiles() > 0; }, 20);

  // The mounts hold four fifths of the health in equal parts. Of 1000 HP two mounts take 400 each
  // and four take 200 each; the last 200 are the pilot's.
  const int share = mBoss->MaxHp * 8 / 10 / static_cast<int>(GetParam().mounts.size());
  for (const char* mount : GetParam().mounts) {
    EXPECT_EQ(mBoss->ai->GetStageNum(), 0);
    // One target at a time: the aim goes to the mount in use, not to all that are left.
    ASSERT_EQ(Targets().size(), 1u);
    // The boat's gun behind its door is a target, but nothing to shoot at yet.
    if (Targets()[0] != Part("role")->Find("fp")) {
      EXPECT_TRUE(Targets()[0]->FindDescendant("tishi")->IsActiveInTree());
    }
    EXPECT_NE(Part("role")->Layer(), BattleLayers::Enemy);
    // The lower bound allows for a point lost to integer division, the upper one for the last shot
    // going past the share.
    EXPECT_THAT(ShootOff(mount), testing::AllOf(testing::Ge(share - 1), testing::Lt(share + 100)));
  }
  EXPECT_EQ(mBoss->ai->GetStageNum(), 1);
  EXPECT_THAT(Targets(), testing::ElementsAre(Part("role")->Find("fp")));
  EXPECT_EQ(Part("role")->Layer(), BattleLayers::Enemy);
  EXPECT_EQ(mBoss->ai->GetWeaponData()->id, mBoss->ai->GetEnemyData().weaponID01);
  const std::vector<Vec3> shots = WatchShots(20, 1);
  ASSERT_FALSE(shots.empty());
  EXPECT_LT(Distance(shots[0], Part("role")->Position()), 3.5f);

  // Both counters have to listen before the fatal hit. The long wait after the first report is
  // there to catch a second one.
  EventCounter kills(EVENT_KILL_ENEMY), slow(EVENT_MISSION_SLOW);
  Hit(mBoss, mBoss->CurHp);
  Await([&] { return kills.count > 0; }, 3);
  EXPECT_TRUE(Targets().empty());
  Drive().Wait(8);
  EXPECT_EQ(kills.count, 1);
  EXPECT_EQ(slow.count, 1);
}

const std::vector kGuns{"l_qiang_01", "r_qiang_01"}, kCannons{"l_pao_01", "r_pao_01"};
INSTANTIATE_TEST_SUITE_P(, EveryBossTest,
                         testing::Values(Boss{kPlane, {"L", "R"}}, Boss{kBoatBoss, {"wl", "wr"}}, Boss{kGunMech, kGuns},
                                         Boss{kRocketMech, kCannons}, Boss{kMortarMech, kCannons},
                                         Boss{kKingMech, {kGuns[0], kCannons[0], kCannons[1], kGuns[1]}}),
                         [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(BossTest, ThePlanesWingsFireByTurnsWhileBothAreWhole) {
  Meet(kPlane);
  // Either wing may begin, so both alternations pass.
  EXPECT_THAT(SidesOfShots(4), testing::AnyOf(testing::ElementsAre(1, -1, 1, -1), testing::ElementsAre(-1, 1, -1, 1)));
  ShootOff("L");
  const std::vector<int> sides = SidesOfShots(4);
  EXPECT_THAT(sides, testing::AllOf(testing::SizeIs(4), testing::Each(sides.at(0))));
}

// Each choice of a gun restarts the cycle only once that gun has come to bear, so no choice may leave it waiting.
TEST_F(BossTest, TheBoatFiresVolleyAfterVolleyAndFromItsBowOnceExposed) {
  Meet(kBoatBoss);
  EXPECT_EQ(WatchShots(60, 25).size(), 25u) << "more than two magazines";
  // One point more than four fifths exposes the pilot with the mounts still on: of 1000 HP this
  // takes 801 and leaves 199, less than a fifth.
  Hit(mBoss, mBoss->MaxHp * 4 / 5 + 1);
  Drive().Wait(0.2f);
  ASSERT_EQ(mBoss->ai->GetStageNum(), 1);
  EXPECT_EQ(Part("jiti")->Layer(), BattleLayers::Enemy);
  EXPECT_EQ(WatchShots(60, 16).size(), 16u);
}

// Until its pilot is exposed its hull is scenery, which stops bullets, and the gun behind its door sits below its bow.
TEST_F(BossTest, TheBoatsShotsFlyOnPastItsOwnHull) {
  Meet(kBoatBoss);
  struct Flight {
    Vec3 start, last;
    bool isOver = false;
  };
  // Bullet objects are used again for later shots, so the object alone does not identify a flight;
  // its spawn time makes the key unique.
  std::map<std::pair<Ref<BulletCom>, float>, Flight> flights;
  const auto follow = [&] {
    // All flights are first marked as over, and those still in the air are then unmarked. A
    // finished one keeps the last position at which it was seen.
    for (auto& [bullet, flight] : flights) flight.isOver = true;
    for (const Ref<BulletCom>& bullet : Scenes::FindAllOfType<BulletCom>()) {
      if (bullet->SpawnTime <= 0 || !bullet->GetNode()->IsActiveInTree()) continue;
      const Vec3 at = bullet->GetNode()->Position();
      // For a known flight try_emplace changes nothing, so start stays at the first sighting.
      Flight& flight = flights.try_emplace({bullet, bullet->SpawnTime}, Flight{at, at}).first->second;
      flight.last = at;
      flight.isOver = false;
    }
  };
  const auto fromTheBow = [&] {
    return std::ranges::count_if(
        flights, [&](const auto& flight) { return std::abs(flight.second.start.x - mBoss->Position().x) < 0.5f; });
  };
  // The comma runs follow() on every poll and leaves the counts as the answer. Skipping a poll
  // could miss a short flight.
  Drive().WaitFor([&] { return follow(), fromTheBow() >= 7 && std::ssize(flights) >= fromTheBow() + 10; }, 90);
  ASSERT_GE(fromTheBow(), 7);
  ASSERT_GE(std::ssize(flights), fromTheBow() + 10) << "and a volley from the turrets";
  // Lets the bullets still in the air come to their end, so that last is where they stopped.
  Drive().WaitFor([&] { return follow(), std::ranges::all_of(flights, [](const auto& f) { return f.second.isOver; }); },
                  3);

  // A bullet stopped by the boat's own hull would end close to the boss, well short of half the
  // way to the soldier.
  const float range = Distance(mBoss->Position(), Soldier().Position());
  for (const auto& [bullet, flight] : flights) {
    EXPECT_GT(Distance(flight.last, mBoss->Position()), range / 2) << "from " << flight.start.x - mBoss->Position().x;
  }
}

TEST_F(BossTest, TheBoatsTurretsShareTheirGunUntilOneIsShotOff) {
  Meet(kBoatBoss);
  // A signed offset: multiplied by a shot's own offset it is positive on that turret's side,
  // whichever way the boat faces. With 2 here, a start at 1 gives 2 and counts, and one at -1
  // gives -2 and does not.
  const float right = Part("R")->Position().x - mBoss->Position().x;
  const auto fromTheRight = [&](const std::vector<Vec3>& starts) {
    return std::ranges::count_if(starts, [&](Vec3 start) { return (start.x - mBoss->Position().x) * right > 0.5f; });
  };
  const std::vector<Vec3> before = WatchShots(60, 30);
  EXPECT_GT(fromTheRight(before), 0);
  EXPECT_LT(fromTheRight(before), std::ssize(before));
  ShootOff("wr");
  EXPECT_EQ(fromTheRight(WatchShots(60, 30)), 0);
}

TEST_F(BossTest, BelowAFifthOfItsHealthThePilotIsExposedAtOnce) {
  Meet(kPlane);
  Drive().Wait(2);
  // Tests the edge itself: of 1000 HP this leaves 200, exactly a fifth, and nothing changes. The
  // single point after it leaves 199 and exposes the pilot.
  Hit(mBoss, mBoss->MaxHp * 4 / 5);
  Drive().Wait(0.2f);
  EXPECT_EQ(mBoss->ai->GetStageNum(), 0);
  Hit(mBoss, 1);
  Drive().Wait(0.2f);
  EXPECT_EQ(mBoss->ai->GetStageNum(), 1);
  // The wings go although neither was shot off.
  EXPECT_FALSE(Part("L")->IsActive() || Part("R")->IsActive());
  EXPECT_EQ(Part("fuselage")->Layer(), BattleLayers::Enemy);
}

TEST_F(BossTest, ThePlaneSlipsAwayAtMostOnceInTenSeconds) {
  Meet(kPlane);
  Drive().Wait(2);
  // Repeats the ready-to-fire event on every poll and answers false, so the wait always lasts its
  // full time. The result is the distance between the two ends, not the length of the path.
  const auto distanceCovered = [&](float seconds) {
    const Vec3 start = mBoss->Position();
    Drive().WaitFor(
        [&] {
          return Events().Trigger(EVENT_READY_FIRE, true, mBoss->ai->GUID, mBoss->GetNode(), true, kForward), false;
        },
        seconds);
    return Distance(start, mBoss->Position());
  };
  EXPECT_GT(distanceCovered(1.5f), 2);
  // 1.5 and 8 seconds together stay under the ten, so a second slip is not yet due and the plane
  // must not move at all.
  EXPECT_EQ(distanceCovered(8), 0);
  EXPECT_FALSE(WatchShots(10, 1).empty());
}

TEST_F(BossTest, TheMechWalksOnAfterEachVolley) {
  Meet(kGunMech);
  // Exactly one magazine is watched, so the state checked next is the one that follows the volley.
  const auto rounds = static_cast<size_t>(mBoss->ai->GetWeaponData()->magCapital);
  ASSERT_EQ(WatchShots(20, rounds).size(), rounds);
  Await([&] { return mBoss->ai->Int(ai_key::kEnemyState) == AIBase::kMove; }, 2);
  EXPECT_FALSE(WatchShots(20, 1).empty());
}

TEST_F(BossTest, TheMortarsShellsLeaveItsTubesAndLandAtTheSoldiersFeet) {
  Meet(kMortarMech);
  Await([] { return CountMissiles() > 0; }, 20);
  const Ref<Node> shell = Game::Level().GetActors<Boom>().at(0)->GetNode();
  // The shell exists before it is launched; its position means something only once it is active.
  Await([&] { return shell->IsActive(); }, 1);
  EXPECT_LT(std::min(Distance(shell->Position(), Part("l_pao_01")->Position()),
                     Distance(shell->Position(), Part("r_pao_01")->Position())),
            1.5f);
  Await([&] { return shell->Position().y < 0.2f && Distance(shell->Position(), Soldier().Position()) < 2; }, 8);
}

TEST_F(BossTest, TheSaucersPairsFireCrossedRowsAndItFallsWithTwoKillReports) {
  Meet(kSpaceship);
  Await([] { return CountMissiles() > 0; }, 20);
  const EnemyData& row = mBoss->ai->GetEnemyData();
  ASSERT_EQ(Targets().size(), 1u);
  // Either pair may open the fight, so the target tells which one is in use. The pair on L and R
  // fires the row's third weapon, the other pair its second.
  const bool isOuterPair = Targets()[0]->IsBelow(Part("L")) || Targets()[0]->IsBelow(Part("R"));
  EXPECT_EQ(mBoss->ai->GetWeaponData()->id, isOuterPair ? row.weaponID03 : row.weaponID02);

  for (const char* armour : {"LSBS", "RSBS", "L2SBS", "R2SBS"}) {
    EXPECT_EQ(mBoss->ai->GetStageNum(), 0);
    ShootOff(armour);
  }
  EXPECT_EQ(mBoss->ai->GetStageNum(), 1);
  EXPECT_THAT(Targets(), testing::ElementsAre(Part("role")->Find("fp")));
  EXPECT_EQ(mBoss->ai->GetWeaponData()->id, row.weaponID01);

  EventCounter kills(EVENT_KILL_ENEMY);
  Hit(mBoss, mBoss->CurHp);
  Drive().Wait(3);
  EXPECT_EQ(kills.count, 2) << "the body's, and the pilot's with no id";
  EXPECT_TRUE(Part("die")->IsActive());
}

TEST_F(BossTest, AMachineThatLacksSomeOfItsPartsStillFalls) {
  Open(kMechStage);
  AddEnemy(kRifleman);  // Keeps the stage from being cleared.
  for (const int id : {kPlainDrone, kGunMech, kPlane}) {
    mBoss = AddEnemy(id);
    for (const char* name : {"jiang", "role", "dunpai", "dunpai_01", "dying", "die", "AimBody"}) {
      // Removed at once, not at the end of the frame, so the machine never runs on with the part.
      // A name that this machine lacks is skipped.
      if (Part(name)) Part(name)->DestroyNow();
    }
    Drive().Wait(2);
    Hit(mBoss, mBoss->CurHp);
    Await([&] { return mBoss->IsDead(); }, 3);
    Drive().Wait(4);
  }
}

TEST_F(BossTest, AMechsKnockedOffShieldGoesWithItEvenBeforeItsWreckCollapses) {
  Meet(kGunMech);
  for (const char* mount : kGuns) ShootOff(mount);
  ASSERT_EQ(mBoss->ai->GetStageNum(), 1);
  // Searched for in the whole scene, because the shield has left the boss and Part would not find
  // it.
  const Ref<Node> shield = Scenes::Find("dunpai_01");
  ASSERT_TRUE(shield);
  EXPECT_FALSE(shield->Parent()) << "it flies off on its own";
  mBoss->GetNode()->Destroy();  // as when the stage is left before the wreck has fallen
  // Destroy does not act at once, so the shield is checked a moment later.
  Drive().Wait(0.1f);
  EXPECT_FALSE(shield);
}

TEST_F(BossTest, OneThatIsBeatenDuringItsEntranceStillFalls) {
  Meet(kGunMech);
  Hit(mBoss, mBoss->CurHp);
  // A pause and resume right after the fatal hit must not set the boss going again.
  Stage().Pause();
  Stage().Continue();
  Await([&] { return mBoss->IsDead(); }, 0.1f);
  EXPECT_TRUE(WatchShots(3).empty());
  EXPECT_EQ(mBoss->State(), EnemyState::DEAD);
  EXPECT_TRUE(Part("die")->IsActive());
}

}  // namespace
}  // namespace kestrow

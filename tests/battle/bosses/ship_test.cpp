#include <gmock/gmock.h>

#include <map>

#include "battle/enemies/field_test.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/projectiles/blast.h"
#include "core/events/event_name.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace EventName;

enum ShipId { kTransport = 10151, kHovercraftL = 10171, kHovercraftR, kHovercraftLR, kSkiffL = 10181, kSkiffR };
constexpr int kLandingStage = 1004011, kRiverStage = 1006012;

/// The bosses that carry soldiers, met on their own stages with nobody else about.
class ShipTest : public FieldTest {
 protected:
  void Meet(int id) {
    Open(id == kTransport ? kLandingStage : kRiverStage);
    Bring(id);
  }

  void Bring(int id) {
    Events().Trigger(EVENT_KILL_ENEMY, Ref<Node>(), -1, EBehurtType::body, EnemyType::Boss);  // Calls off the escort.
    mShip = Add(id, Stage().SpawnPointManager->GetFixedPointsNormal().at(0))->GetComponent<Enemy>();
  }

  /// The living soldiers that it has summoned.
  std::vector<Ref<Enemy>> Crew() const {
    std::vector<Ref<Enemy>> crew;
    for (const Ref<Enemy>& enemy : Game::Level().GetActors<Enemy>()) {
      if (enemy && enemy != mShip && enemy->IsSummon() && !enemy->IsDead() &&
          enemy->ai->GetEnemyData().AIType != "walle")
        crew.push_back(enemy);
    }
    return crew;
  }

  void ShootOff(std::string_view mount) const {
    const Ref<ShlterBeShoot> armour = mShip->GetNode()->FindDescendant(mount)->GetComponent<ShlterBeShoot>();
    for (int shots = 0; shots < 1000 && !armour->IsBroken(); ++shots)
      armour->BeHitted(Shot(*mShip->GetNode(), -1, mount), 1);
  }

  Ref<Enemy> mShip;
  Tracked mWatch;
};

TEST_F(ShipTest, TheTransportsSoldiersStormTheSoldierAndAreLetGoWithinReachOfHim) {
  Meet(kTransport);
  Await([&] { return !Crew().empty(); }, 40);
  const std::vector<Ref<Enemy>> crew = Crew();
  EXPECT_EQ(crew.size(), 2u) << "one for each id of its row";

  // Each is carried until he is near enough to the soldier, and then runs and fights by himself.
  Await(
      [&] {
        return std::ranges::all_of(crew,
                                   [](const Ref<Enemy>& man) { return !man->Agent() || man->Agent()->IsEnabled(); });
      },
      10);
  for (const Ref<Enemy>& man : crew) {
    EXPECT_LT(Distance(man->Position(), Soldier().Position()), 6.5f);
    EXPECT_FALSE(man->GetNode()->Parent() && man->GetNode()->Parent()->GetComponent<AISpawnPointOnCar>());
  }
  for (const Ref<Enemy>& man : crew) Hit(man, man->CurHp);
  Drive().Wait(1);
  EXPECT_TRUE(Crew().empty());
}

// The camera follows at most four targets: while it has more, the ship keeps firing and calls nobody.
TEST_F(ShipTest, TheTransportHoldsItsSummonsWhileTheCameraHasMoreThanFourTargets) {
  Open(kLandingStage);
  std::vector<Ref<Enemy>> others;
  for (int i = 0; i < 5; ++i) others.push_back(AddEnemy(kRifleman));
  Await([] { return CameraManager::Instance()->GetAllEnemy().size() == 5; }, 20);
  Bring(kTransport);
  Drive().Wait(40);
  EXPECT_TRUE(Crew().empty());
  for (const Ref<Enemy>& other : others) Hit(other, other->CurHp);
  Await([&] { return !Crew().empty(); }, 40);
}

// A player shoots at the parts that a machine marks on the screen even when the aim follows nothing of it.
TEST_F(ShipTest, TheAutoplayerShootsAtTheMarkedMountsOfAShipThatTheAimDoesNotFollow) {
  Meet(kTransport);
  Drive().Wait(2);
  for (const Ref<Node>& aim : std::vector(CameraManager::Instance()->GetAllEnemy())) {
    if (aim && aim->IsBelow(mShip->GetNode()))
      Events().Trigger(EVENT_PASS_ENEMY, aim, -1, EBehurtType::body, EnemyType::None);
  }
  const int before = mShip->CurHp;
  PlayUntil([&] { return mShip->CurHp < before; }, 10);
}

// Each mount's gun point sits on its pod or gun, below the mount itself.
TEST_F(ShipTest, TheAimFollowsTheTransportsMountInUseAndMovesOnWhenItIsShotOff) {
  Meet(kTransport);
  const auto target = [&] {
    std::vector<Ref<Node>> aims = CameraManager::Instance()->GetAllEnemy();
    std::erase_if(aims, [&](const Ref<Node>& aim) { return !aim || !aim->IsBelow(mShip->GetNode()); });
    return aims;
  };
  const auto mountOf = [&](const Ref<Node>& aim) -> std::string {
    for (const char* mount : {"L", "R", "L2", "R2"})
      if (aim->IsBelow(mShip->GetNode()->FindDescendant(mount))) return mount;
    return "";
  };
  Await([&] { return target().size() == 1; }, 10);
  const std::string first = mountOf(target().at(0));
  ASSERT_NE(first, "") << "the aim is on a mount";
  const std::map<std::string, std::string> armour{
      {"L", "daodan_L"}, {"R", "daodan_R"}, {"L2", "qiang_L"}, {"R2", "qiang_R"}};
  ShootOff(armour.at(first));
  Drive().Wait(0.5f);
  ASSERT_EQ(target().size(), 1u);
  EXPECT_NE(mountOf(target().at(0)), "");
  EXPECT_NE(mountOf(target().at(0)), first) << "a broken mount is no longer aimed at";
}

// A mount hands a blast on to the ship, which feels it once: through the mount, or else through its hull.
TEST_F(ShipTest, AGrenadeHurtsTheTransportOnceWhetherItReachesAMountOrTheHull) {
  Meet(kTransport);
  Drive().Wait(2);
  int taken = 0;
  Events().Register(EVENT_HURT_ENEMY, {&mWatch, [&](int damage, EBehurtType) { taken += damage; }});
  EventCounter hurt(EVENT_HURT_ENEMY);
  const auto blastAt = [&](Vec3 point) {
    hurt.count = 0;
    taken = 0;
    const int before = mShip->CurHp;
    Blast{.point = point,
          .radius = 0.3f,
          .owner = Ref<Human>(&Soldier()),
          .isBelong2Player = true,
          .type = EHurtType::boomType,
          .blindageAttack = kBlastPartDamage,
          .sparedLayer = BattleLayers::Player}
        .Apply();
    EXPECT_EQ(before - mShip->CurHp, taken);
    return hurt.count;
  };
  const auto middleOf = [](const Collider& collider) { return collider.GetNode()->TransformPoint(collider.center); };
  const Ref<Node> mount = mShip->GetNode()->FindDescendant("qiang_L");
  EXPECT_EQ(blastAt(middleOf(*mount->GetComponent<Collider>())), 1);

  std::optional<Vec3> hull;
  for (const Ref<Collider>& collider : mShip->GetNode()->GetComponentsInChildren<Collider>()) {
    const bool isSolid = collider.As<BoxCollider>() || collider.As<CapsuleCollider>() || collider.As<SphereCollider>();
    if (isSolid && !collider->GetComponent<BeShoot>() && collider->GetNode()->Layer() == BattleLayers::Enemy &&
        Distance(middleOf(*collider), mount->Position()) > 3)
      hull = middleOf(*collider);
  }
  ASSERT_TRUE(hull);
  EXPECT_EQ(blastAt(*hull), 1);
}

TEST_F(ShipTest, TheTransportsPodsAndGunsFireEachOthersRows) {
  Meet(kTransport);
  const EnemyData& row = mShip->ai->GetEnemyData();
  const auto firesRow = [&] { return mShip->ai->GetWeaponData()->id; };
  ShootOff("daodan_L");
  ShootOff("daodan_R");
  EXPECT_EQ(firesRow(), row.weaponID02) << "the guns";
  ShootOff("qiang_L");
  ASSERT_EQ(mShip->ai->GetStageNum(), 0);
  EXPECT_EQ(firesRow(), row.weaponID02);
  // Below a fifth of its HP the pilot fights on with the row's first weapon.
  Drive().Wait(2);
  Hit(mShip, mShip->CurHp - mShip->MaxHp / 10);
  Drive().Wait(0.2f);
  EXPECT_EQ(mShip->ai->GetStageNum(), 1);
  EXPECT_EQ(firesRow(), row.weaponID01) << "the pilot";
}

TEST_F(ShipTest, TheTransportsDeathTakesItsCarriedSoldiersAndCountsThePilotToo) {
  Meet(kTransport);
  Await([&] { return !Crew().empty(); }, 40);
  const size_t carried = Crew().size();
  EventCounter kills(EVENT_KILL_ENEMY);
  Hit(mShip, mShip->CurHp);
  Drive().Wait(4);
  EXPECT_TRUE(mShip->IsDead());
  EXPECT_TRUE(Crew().empty()) << "those it still carried die with it";
  EXPECT_EQ(kills.count, static_cast<int>(carried) + 2) << "the ship, and its pilot";
}

struct Variant {
  int id;
  std::vector<const char*> mounts;
};

class EveryHovercraft : public ShipTest, public testing::WithParamInterface<Variant> {};

TEST_P(EveryHovercraft, HasItsOwnMountsAndGoesDownWithTheLast) {
  Meet(GetParam().id);
  for (const char* mount : {"l_02", "r_02", "l_01", "r_01"}) {
    const bool has = std::ranges::count(GetParam().mounts, std::string_view(mount)) > 0;
    EXPECT_EQ(static_cast<bool>(mShip->GetNode()->FindDescendant(mount)), has) << mount;
  }
  Drive().Wait(2);
  EventCounter kills(EVENT_KILL_ENEMY);
  for (const char* mount : GetParam().mounts) {
    EXPECT_FALSE(mShip->IsDead());
    ShootOff(mount);
    Drive().Wait(0.3f);
  }
  // No pilot is exposed: with its last mount it sinks.
  EXPECT_EQ(mShip->ai->GetStageNum(), 0);
  Await([&] { return mShip->IsDead(); }, 5);
  EXPECT_GE(kills.count, 1);
}

INSTANTIATE_TEST_SUITE_P(, EveryHovercraft,
                         testing::Values(Variant{kHovercraftL, {"l_02", "r_02", "l_01"}},
                                         Variant{kHovercraftR, {"l_02", "r_02", "r_01"}},
                                         Variant{kHovercraftLR, {"l_02", "r_02", "l_01", "r_01"}},
                                         Variant{kSkiffL, {"l_01"}}, Variant{kSkiffR, {"r_01"}}),
                         [](const auto& info) { return std::to_string(info.param.id); });

// Shot off with HP to spare, as armour whose shares leave some over can be, it still falls to the soldier: a last
// hit from him comes as it goes down, and its hull breaks loose.
TEST_F(ShipTest, AHovercraftWithHealthLeftTakesALastHitAsItGoesDown) {
  Meet(kSkiffL);
  Drive().Wait(2);
  const Ref<Node> hull = mShip->GetNode()->FindDescendant("chuanti");
  EventCounter hurt(EVENT_HURT_ENEMY);
  mShip->ai->SetBroken("l_01", nullptr);
  Await([&] { return mShip->IsDead(); }, 5);
  EXPECT_EQ(hurt.count, 1);
  EXPECT_TRUE(hull->GetComponent<RigidBody>());
}

// Its crew gather on its foredeck and fight from there; it calls no more while any of them lives.
TEST_F(ShipTest, TheHovercraftCallsItsNextCrewOnlyOnceTheLastIsDead) {
  Meet(kSkiffL);
  Await([&] { return Crew().size() == 2; }, 10);
  const std::vector<Ref<Enemy>> first = Crew();
  const Vec3 gathering = mShip->GetNode()->FindDescendant("simpleRunPos")->Position();
  const auto nearest = [&] {
    float distance = 100;
    for (const Ref<Enemy>& man : first) distance = std::min(distance, Distance(man->Position(), gathering));
    return distance;
  };
  Await([&] { return nearest() < 1.f; }, 8);
  // They are let go as soon as one of them is there, and stop where they are.
  const Vec3 stand = first[1]->Position();
  Drive().Wait(2);
  EXPECT_LT(Distance(first[1]->Position(), stand), 0.05f);

  Drive().Wait(30);
  EXPECT_EQ(Crew(), first) << "nobody new while the first crew lives";
  Hit(first[0], first[0]->CurHp);
  Drive().Wait(30);
  EXPECT_EQ(Crew().size(), 1u);
  Hit(first[1], first[1]->CurHp);
  Await([&] { return Crew().size() == 2; }, 40);
}

}  // namespace
}  // namespace kestrow

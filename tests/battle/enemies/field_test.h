#pragma once

#include <vector>

#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "support/game/battle_test.h"

namespace kestrow {

/// The ids of the enemy and vehicle tables.
enum EnemyId {
  kTruck = 1,
  kJeep,
  kSuv,
  kArmoredCar,
  kRifleman = 10001,
  kRunner,
  kShieldBearer,
  kDodger,
  kSniper,
  kGatling,
  kGrenadier,
  kRocketeer,
  kInstructor,
  kPlainDrone = 10011,
  kDodgeDrone,
  kSniperDrone,
  kRobotThrower,
  kBombRobot,
  kMedicalDoctor,
  kMadDoctor,
  kGhostDoctor,
  kCrazyDoctor,
  kZombie = 10030,
  kBomberZombie,
  kThrowerZombie,
  kGiftBox = 10040,
  kHolidayMonster,
  kGunMech = 10101,
  kRocketMech,
  kMortarMech,
  kKingMech,
  kPlane = 10111,
  kBoatBoss = 10121,
  kSpaceship = 10161,
};

constexpr int kMechStage = 1001008, kPlaneStage = 1002010, kBoatStage = 1003012, kSpaceshipStage = 1007012;

/// A running stage whose own enemies are gone, and on which nothing harms the soldier.
class FieldTest : public BattleTest {
 protected:
  /// Has two stop points.
  static constexpr int kCoverStage = 1001003;

  void Open(int stageId = kCoverStage);
  static EnemyManager& Spawner() { return *Stage().EnemyManager; }

  /// Spawns one on a general point, and waits until it has its HP.
  Ref<Node> Add(int id, EnemyManager::Place place = EnemyManager::AnyPoint{});
  Ref<Enemy> AddEnemy(int id) { return Add(id)->GetComponent<Enemy>(); }
  /// The same, and waits until it has taken its stand.
  Ref<Enemy> AddStanding(int id);

  /// A bullet of the soldier's that does that damage, on the collider of that name or else the first.
  static Strike Shot(Node& target, int damage, std::string_view part = {});
  static bool Hit(const Ref<Enemy>& enemy, int damage) { return enemy->BeHitted(Shot(*enemy->GetNode(), damage)); }
  static void Freeze(const Ref<Enemy>& enemy, bool frozen);

  /// The bullets, rockets and grenades that are in the air.
  static int CountMissiles();
  /// Where the shots of the next `seconds` start.
  std::vector<Vec3> WatchShots(float seconds, size_t enough = SIZE_MAX);
};

}  // namespace kestrow

/*
 * Runs made-up enemy plans on a running stage and checks who comes, when the next step follows and
 * when the stage counts as cleared. Start replaces the stage's plan, starts the spawner and then
 * the step timer; KillAll empties the field so that the next step or the clear event can follow.
 * Step counters are set up ahead of Start, as the first step already triggers the step event. A
 * second fixture plays whole stages through with a strengthened loadout.
 */
#include <gmock/gmock.h>

#include "battle/bosses/vehicle.h"
#include "battle/enemies/field_test.h"
#include "battle/enemies/spawning/enemy_step_counter.h"
#include "battle/enemies/spawning/enemy_step_timer.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/stage/airdrop_manager.h"
#include "core/events/event_name.h"
#include "data/tables/enemy_rows.h"

namespace kestrow {
namespace {

using namespace EventName;

constexpr int kTimedStage = 1001004, kTimedRoadStage = 1002006;

class SpawnerTest : public FieldTest {
 protected:
  /// In the mode whose steps are counted.
  void OpenCounted() {
    Open();
    Stage().SceneGenerator.PlayMode = GamePlayMode::Zombie;
    Stage().EnemyStepCounter->Init(GamePlayMode::Zombie);
  }

  /// Gives the running stage another plan.
  static void Start(EnemyPlan plan, float waveInterval = 0) {
    Spawner().SetPlan(std::move(plan), waveInterval);
    Spawner().StartSpawnEnemy({});
    Stage().EnemyStepTimer->StartNewTimer();
  }

  static EnemyPlan Steps(std::vector<EnemyStepData> steps) { return {std::move(steps), {}, {}}; }
  static EnemyStepData Persons(size_t count, int id = kRifleman) { return {std::vector(count, id), {}}; }
  static int Alive() { return Stage().GetAliveEnemyCount(); }

  void KillAll() {
    Drive().Wait(0.3f);
    // Only enemies alive at this moment are struck, so a step with latecomers needs another call.
    for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) Hit(enemy, enemy->CurHp);
    Drive().Wait(0.05f);
  }
};

TEST_F(SpawnerTest, FixedPointsFillFirstAndTheRestComeOneASecondWhileTheSoldierLives) {
  Open();
  const auto fixed = static_cast<int>(Stage().SpawnPointManager->GetFixedPointsNormal().size());
  // With five fixed points the plan has nine persons: five stand at once, and 2.1 s bring two
  // more. The 3 s after the soldier's death bring nobody, the long tick brings the eighth and the
  // next step the ninth.
  Start(Steps({Persons(fixed + 4)}));
  EXPECT_EQ(Alive(), fixed);
  Drive().Wait(2.1f);
  EXPECT_EQ(Alive(), fixed + 2);

  Events().Trigger(EVENT_DEAD);
  Drive().Wait(3);
  EXPECT_EQ(Alive(), fixed + 2);
  Soldier().Revive();
  Spawner().Tick(3);
  EXPECT_EQ(Alive(), fixed + 3) << "a long frame brings one, and leaves the rest to the next";
  Drive().Step();
  EXPECT_TRUE(Stage().IsAllEnemySpawned());
}

TEST_F(SpawnerTest, IdsWithoutARowAndStepsThatNeverComeDoNotHoldTheStageUp) {
  Open();
  EventCounter cleared(EVENT_MISSION_CLEAR);
  // Of this step just the drone comes: 19999 is reported as an error, and vehicle 0 adds nobody.
  // The clear event must not wait for the three riflemen of the second step either.
  Start(Steps({{{19999, kPlainDrone}, {0}}, Persons(3)}));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("19999")));
  Await([] { return Alive() == 1; }, 2);
  KillAll();
  EXPECT_EQ(cleared.count, 1);
}

TEST_F(SpawnerTest, AStageIsNotClearedWhileItsLastEnemyIsStillLoading) {
  Open();
  const Ref<Enemy> last = AddStanding(kRifleman);
  EventCounter cleared(EVENT_MISSION_CLEAR);
  Start(Steps({Persons(1, kPlainDrone)}));
  // One second makes the drone due, but it is still pending. Killing the rifleman then leaves
  // nobody alive and one still to come.
  Spawner().Tick(1);
  ASSERT_EQ(Spawner().PendingCount(EnemyKind::Person), 1);
  last->Dead();
  EXPECT_EQ(cleared.count, 0);
  Await([] { return Alive() == 1; }, 1);
}

TEST_F(SpawnerTest, ALoadThatOutlastsItsStageSpawnsNothing) {
  Open();
  Spawner().Spawn(kKingMech);
  Game::GotoNextStage();
  Await([] { return Game::Stage() && Stage().IsBegin && Stage().CurStageId() != kCoverStage; });
  for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) EXPECT_NE(enemy->ai->GetDataID(), kKingMech);
}

TEST_F(SpawnerTest, TimedStepsComeOnTheClockOrWhenTheFieldIsClearAndAnEmptyOneIsPassedOver) {
  Open(kTimedStage);
  EventCounter steps(EVENT_ENEMY_GOTO_NEXT_STEP), seconds(EVENT_ENEMY_CUR_STEP_LEFT_SECONDS),
      cleared(EVENT_MISSION_CLEAR);
  Start(Steps({Persons(17), Persons(1), {}, Persons(2), {}}));
  // Counting from zero after Start, 10.5 s give ten whole seconds.
  seconds.count = 0;
  Drive().Wait(10.5f);
  EXPECT_EQ(Alive(), 15);
  EXPECT_EQ(seconds.count, 10);

  Events().Trigger(EVENT_ENEMY_STEP_PAUSE, true);
  Drive().Wait(12);
  EXPECT_EQ(steps.count, 1);
  Events().Trigger(EVENT_ENEMY_STEP_PAUSE, false);
  // The twelve paused seconds do not count: 10.5 + 9.6 = 20.1 s of running clock bring the second
  // step.
  Drive().Wait(9.6f);
  EXPECT_EQ(steps.count, 2);

  KillAll();
  EXPECT_EQ(steps.count, 3);
  // Fifteen of the first seventeen had come, so two are left, and the one of the second step makes
  // three. The third step is empty but has been counted.
  Drive().Wait(1);
  EXPECT_EQ(Alive(), 3) << "what was left of the earlier steps";
  KillAll();
  Drive().Wait(1);
  EXPECT_EQ(Alive(), 2);
  KillAll();
  Await([&] { return cleared.count > 0; }, 1);
}

TEST_F(SpawnerTest, CountedStepsWaitUntilEveryoneHasComeAndFallen) {
  OpenCounted();
  EventCounter steps(EVENT_ENEMY_GOTO_NEXT_STEP), cleared(EVENT_MISSION_CLEAR);
  Start(Steps({Persons(2, kPlainDrone), {}, Persons(1, kPlainDrone)}));
  // The two drones of the first step are met one after the other, both at count 1. When the second
  // falls, the empty step is passed over, so the last drone is met at count 3.
  for (const int stepsLoaded : {1, 1, 3}) {
    Await([] { return Alive() == 1; }, 3);
    EXPECT_EQ(steps.count, stepsLoaded);
    KillAll();
  }
  EXPECT_EQ(cleared.count, 1);
}

TEST_F(SpawnerTest, AVehiclesDeathAdvancesOneStepAndPersonsWithoutASeatHoldNothingUp) {
  Open(kTimedRoadStage);
  EventCounter steps(EVENT_ENEMY_GOTO_NEXT_STEP), cleared(EVENT_MISSION_CLEAR);
  const EnemyStepData truck{{kRifleman, kRifleman, kRifleman, kPlainDrone}, {kTruck}};
  Start(Steps({truck, truck, truck}));
  for (int step = 1; step <= 3; ++step) {
    // Four persons are named, yet the count settles at three. Whoever has no seat must not keep
    // the step from ending when the truck is destroyed.
    Await([] { return Alive() == 3; }, 2);
    Drive().Wait(0.5f);
    EXPECT_EQ(steps.count, step);
    for (const Ref<Vehicle>& vehicle : Game::Level().GetActors<Vehicle>())
      vehicle->BeHitted(Shot(*vehicle->GetNode(), 99999));
    Await([] { return Alive() == 0; }, 0.1f);
  }
  EXPECT_EQ(cleared.count, 1);
}

TEST_F(SpawnerTest, ABossesEscortComesInWavesOfLimitedSizeUntilItFalls) {
  Open(kMechStage);
  EnemyPlan plan = Steps({Persons(1, kInstructor)});
  plan.fixed.EnemyList.assign(4, kRifleman);
  Start(plan, 2);
  Await([] { return Alive() == 1; }, 1);
  const Ref<Enemy> boss = AnEnemy();

  Drive().Wait(2.3f);
  EXPECT_EQ(Stage().GetAliveFixedTimeAICount(), 4);
  // By now three waves of four could have made twelve, but the escort stops at six.
  Drive().Wait(4);
  EXPECT_EQ(Stage().GetAliveFixedTimeAICount(), 6);
  EXPECT_TRUE(Stage().GetAliveEnemy().back()->IsSummon());

  Hit(boss, boss->CurHp);
  // One of the six is killed too, so that a refill would show: 3 s is longer than the wave
  // interval, and still the count stays at five.
  Hit(Stage().GetAliveEnemy().back(), 99999);
  Drive().Wait(3);
  EXPECT_EQ(Alive(), 5);
}

TEST_F(SpawnerTest, AnEscortOnTheRoadComesInTwoMannedVehiclesAtMost) {
  Open(kPlaneStage);
  EnemyPlan plan = Steps({Persons(1, kPlane)});
  plan.fixed.VehicleList = {kJeep, kJeep, kJeep};
  plan.fixed.EnemyOnVehicleList = {kRifleman};
  Start(plan, 2);
  Drive().Wait(4.5f);
  const auto jeeps = Game::Level().GetActors<Vehicle>();
  ASSERT_EQ(jeeps.size(), 2u);
  // The boss counts one and each manned jeep two: 1 + 2 * 2 = 5. Losing a jeep therefore leaves
  // three until a later wave replaces it.
  EXPECT_EQ(Alive(), 5);
  EXPECT_TRUE(jeeps[0]->GetNode()->GetComponentInChildren<Enemy>()->IsSummon());

  jeeps[0]->BeHitted(Shot(*jeeps[0]->GetNode(), 99999));
  Await([] { return Alive() == 3; }, 0.1f);
  Await([] { return Alive() == 5; }, 2);

  EventCounter cleared(EVENT_MISSION_CLEAR);
  KillAll();
  Await([&] { return cleared.count == 1; }, 3);
}

TEST_F(SpawnerTest, BonusDropsWaitForAFreeLandingPlaceAndHoldTheNextStepBack) {
  OpenCounted();
  const auto landing = Node::Create("landing")->AddComponent<AirdropDestination>();
  landing->GetNode()->SetPosition({0, 0, 7});
  Stage().AirdropManager->Init(GamePlayMode::Zombie);
  Stage().AirdropManager->Load();

  EventCounter steps(EVENT_ENEMY_GOTO_NEXT_STEP), bonusSteps(EVENT_ENEMY_GOTO_BONUS_STEP);
  EnemyPlan plan = Steps({Persons(1, kPlainDrone), Persons(1, kPlainDrone)});
  plan.bonus = {kRifleman, kRifleman};
  Start(plan);
  Await([] { return Alive() == 1; }, 2);
  KillAll();
  // With one landing place the two bonus men come singly, the second after the first has fallen.
  // The step count stays at 1 until both are dead.
  for (int drop = 0; drop < 2; ++drop) {
    Drive().Wait(2.5f);
    ASSERT_EQ(Alive(), 1);
    EXPECT_TRUE(landing->Using && AnEnemy()->IsSummon());
    EXPECT_LT(Distance(AnEnemy()->Position(), landing->GetNode()->Position()), 0.1f);
    EXPECT_EQ(steps.count, 1);
    KillAll();
  }
  EXPECT_FALSE(landing->Using);
  EXPECT_EQ(steps.count, 2);
  EXPECT_EQ(bonusSteps.count, 1);
}

TEST_F(SpawnerTest, ASummonerWithSeatsFillsAsManyAsItHasAlliesFor) {
  Open();
  const Ref<Enemy> carrier = AddEnemy(kRifleman);
  for (int count = 0; count < 3; ++count) {
    const Ref<Node> seat = Node::Create("seat", carrier->GetNode());
    seat->AddComponent<AISpawnPointOnCar>()->CreateType = 1;
    seat->AddComponent<AIStopPoint>();
  }
  // Two ids for three seats, so two allies come and one seat stays empty.
  const_cast<EnemyData&>(carrier->ai->GetEnemyData()).targetSummon = "10002;10008";
  std::vector<Ref<Node>> allies;
  Spawner().Summon(SummonAIType::Spaceship, carrier, [&](const std::vector<Ref<Node>>& nodes) { allies = nodes; });
  Await([&] { return !allies.empty(); }, 1);
  Drive().Wait(2);
  ASSERT_EQ(allies.size(), 2u);
  EXPECT_NE(allies[0]->Parent(), allies[1]->Parent());
  for (const Ref<Node>& ally : allies) {
    EXPECT_TRUE(ally->GetComponent<Enemy>()->IsSummon());
    EXPECT_LT(Distance(ally->Position(), carrier->Position()), 0.01f) << "he rides along";
  }
}

TEST_F(SpawnerTest, ASummonedAllyAppearsBesideItsSummoner) {
  Open();
  const Ref<Enemy> doctor = AddStanding(kRifleman);
  // Has no value until the callback has run, which sets "no answer yet" apart from an answer
  // without allies.
  std::optional<std::vector<Ref<Node>>> allies;
  const auto note = [&](const std::vector<Ref<Node>>& nodes) { allies = nodes; };
  Spawner().Summon(SummonAIType::Doctor, doctor, note);
  Await([&] { return allies.has_value(); }, 1);
  ASSERT_EQ(allies->size(), 1u);
  EXPECT_TRUE(allies->front()->GetComponent<Enemy>()->IsSummon());
  EXPECT_NEAR(allies->front()->Position().z, doctor->Position().z, 3);

  // This answer is read without waiting, so the callback must already have run when Summon
  // returns.
  Spawner().Summon(SummonAIType::WallE, doctor, note);
  EXPECT_TRUE(allies->empty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not find walle id")));
}

class StageClearTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(StageClearTest, AFingerClearsIt) {
  Enter(GetParam(), [](GameInputProperty& loadout) {
    // With a million HP and triple attack, the run shows whether the stage can be finished rather
    // than how well it is played.
    loadout.Hp = 1e6f;
    for (auto& weapon : loadout.WeaponList) weapon.Attack *= 3;
  });
  Stage().SetAICanShoot(true);
  EventCounter cleared(EVENT_MISSION_CLEAR);
  PlayUntil([&] { return cleared.count > 0; }, 120);
}

// Shields; timed waves; snipers and drones; armoured cars; timed vehicles; the mech; the plane.
INSTANTIATE_TEST_SUITE_P(, StageClearTest,
                         testing::Values(1001005, 1002009, 1002007, 1002008, kTimedRoadStage, kMechStage, kPlaneStage));

}  // namespace
}  // namespace kestrow

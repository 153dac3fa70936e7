// The spawner's queues and clocks: who comes, and when.

#include "battle/enemies/spawning/enemy_manager.h"

#include <algorithm>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_step_timer.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game_play.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/session/result_waiter.h"
#include "battle/session/stage/airdrop_manager.h"
#include "core/events/event_name.h"
#include "core/util/random_util.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

// Seconds between two spawns of the queue: ordinarily, in the ActivityYear mode, and in the
// time-limit modes.
constexpr float kSpawnInterval = 1, kEventSpawnInterval = 0.5f, kTimedSpawnInterval = 0.2f;
constexpr float kBonusInterval = 1;
/// How many may live at once: in the time-limit modes, and of a boss stage's timed waves.
constexpr int kMostPersons = 15, kMostVehicles = 6;
constexpr int kMostInWaves = 6, kMostInWavesOnTheRoad = 2;

constexpr int kChaptersPerLine = 1000;

void MarkAsWave(Ref<Node> node) {
  if (node) node->GetComponent<EnemyFighter>()->IsFixedTimeAI = true;
}

}  // namespace

// Says yes at most once a call and keeps the remainder, so the average pace holds at uneven frame
// rates. With an interval of 1 and steps of 0.6, the second call reaches 1.2, says yes and leaves
// 0.2. A clock that isn't running gathers nothing.
bool EnemyManager::Clock::Advance(float deltaTime, float interval) {
  if (!isRunning) return false;
  gathered += deltaTime;
  if (gathered < interval) return false;
  gathered -= interval;
  return true;
}

EventTable EnemyManager::Handlers() {
  return {{EventName::EVENT_KILL_ENEMY, {this, &EnemyManager::OnKillEnemy}},
          {EventName::EVENT_DEAD, {this, &EnemyManager::OnPlayerDead}},
          {EventName::EVENT_REVIVE_SUCCESS, {this, &EnemyManager::OnPlayerRevive}}};
}

void EnemyManager::Init() { Events().Register(Handlers()); }

void EnemyManager::Uninit() {
  Events().Unregister(Handlers());
  // The loads that are under way now answer to nobody.
  Retire();
}

void EnemyManager::OnKillEnemy(Ref<Node>, int, EBehurtType, EnemyType type) {
  // The timed waves end with the boss; the queue's own clock goes on.
  if (type == EnemyType::Boss) mFixedTime.isRunning = false;
}

// Replaces the whole plan and loads its first step. Returns how many persons all the steps hold
// together, after the ids without a row are gone; vehicles aren't counted.
int EnemyManager::SetPlan(EnemyPlan plan, float fixedTime) {
  mPlan = std::move(plan);
  mIntervalFixedTime = fixedTime;
  mQueues = {};
  // LoadNextStep counts up before it reads, so -1 leads to step 0.
  mCurStepIndex = -1;
  mIsHaveVehicle = mIsAllFetched = false;

  int persons = 0;
  for (EnemyStepData& step : mPlan.steps) {
    // An id without a row would stay in its queue, and hold the stage up, for ever.
    for (std::vector<int>* ids : {&step.EnemyList, &step.VehicleList}) {
      std::erase_if(*ids, [](int id) { return !EnemyTableReader(id).Valid(); });
    }
    persons += static_cast<int>(step.EnemyList.size());
    mIsHaveVehicle |= !step.VehicleList.empty();
  }
  LoadNextStep();
  return persons;
}

void EnemyManager::LoadChapterEnemy(int chapterId) {
  mChapterAIList.clear();
  for (const auto& [id, row] : Tables().CfgEnemy.Dic) {
    const bool isFootSoldier =
        static_cast<EnemyType>(row.enemyType) != EnemyType::Boss && !AITraitsOf(row.AIType).flies;
    // Chapters repeat their soldiers every thousand: chapter 2005 takes the rows whose inMission
    // is 5.
    if (isFootSoldier && row.inMission == chapterId % kChaptersPerLine) mChapterAIList.push_back(id);
  }
}

// Adds the next step to the queues behind whoever is still waiting there. After the final step it
// stops the timer, announces the end and returns false.
bool EnemyManager::LoadNextStep() {
  if (IsFinalStep()) {
    mStage.EnemyStepTimer->StopTimer();
    Events().Trigger(EventName::EVENT_ENEMY_STEP_FINISH);
    BuffEventCenter::Trigger(BuffEvent::EVENT_STATE_BATTLE_FINISH);
    return false;
  }
  const EnemyStepData& step = mPlan.steps[++mCurStepIndex];
  std::ranges::copy(step.EnemyList, std::back_inserter(Queue(EnemyKind::Person)));
  std::ranges::copy(step.VehicleList, std::back_inserter(Queue(EnemyKind::Vehicle)));
  mHasStepBegun = false;
  // The step is announced counting from one, the way a player would.
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_NEXT_STEP, mCurStepIndex + 1, static_cast<int>(mPlan.steps.size()));
  return true;
}

bool EnemyManager::LoadBonusStep() {
  mCurBonusIndex = mCurStepIndex;
  // Without a skill to be had from an airdrop there is no bonus step, whatever the plan says.
  mBonusList = mStage.AirdropManager->GetAvailableSkill() > 0 ? mPlan.bonus : std::vector<int>();
  if (mBonusList.empty()) return false;
  mBonus.isRunning = true;
  Events().Trigger(EventName::EVENT_ENEMY_GOTO_BONUS_STEP);
  return true;
}

bool EnemyManager::IsOnLastStep() const {
  // Modes other than these don't move on from step to step, so for them the current step counts as
  // the last.
  const bool advances = GamePlayModeUtil::IsTimeLimit(mStage.PlayMode()) || mStage.PlayMode() == GamePlayMode::Zombie;
  return IsFinalStep() || !advances;
}

// Takes the first id in the queue that fits, and returns 0 if none does. A createType of 0 fits
// each row. The order of the rest is kept: with a boss ahead of a soldier, ExceptEnemyBoss takes
// the soldier and leaves the boss in front.
int EnemyManager::FetchEnemyId(EnemyKind kind, int createType, FectEnemyOption option) {
  std::vector<int>& queue = Queue(kind);
  const auto fitting = std::ranges::find_if(queue, [&](int id) {
    const EnemyTableReader row(id);
    const bool isBoss = row.enemyType() == EnemyType::Boss;
    return (createType == 0 || createType == row.createType()) &&
           (option == FectEnemyOption::Nothing || isBoss == (option == FectEnemyOption::OnlyEnemyBoss));
  });

  int id = 0;
  if (fitting != queue.end()) {
    id = *fitting;
    queue.erase(fitting);
    mHasStepBegun = true;
  }
  // Judged even when nothing fitted, so an already empty queue is noticed too. The other kind's
  // queue has no say in it.
  if (kind == TargetKind() && IsOnLastStep()) mIsAllFetched = queue.empty();
  return id;
}

void EnemyManager::CheckStageClear() const {
  HealthBarSingleManager* judge = HealthBarSingleManager::Instance();
  if (judge && mStage.IsBegin && IsFixedCountFinish()) judge->CheckStageClear();
}

void EnemyManager::StartSpawnEnemy(Action placed) {
  // Assigning a fresh clock also drops the time gathered in an earlier run.
  mFixedCount = {.isRunning = true};
  mFixedTime = {.isRunning = mStage.StageType() == StageType::Boss};
  mIsAllFetched = false;

  ResultWaiter points;
  for (const auto& point : mStage.SpawnPointManager->GetFixedPointsNormal()) SpawnOnFixedPoint(point, points.AddItem());
  // The seats wait for the points, because the cars that carry them are themselves placed on the
  // points. placed is called once both rounds are through.
  points.Wait({this, [this, placed] {
                 ResultWaiter seats;
                 if (mIsHaveVehicle) {
                   for (const auto& seat : SpawnPointManager::GetFixedPointsOnCar())
                     SeatPassenger(seat, seats.AddItem());
                 }
                 seats.Wait(placed);
               }});
}

void EnemyManager::SpawnOnFixedPoint(Ref<SpawnPoint> point, Action done) {
  // With vehicles in the plan, a point on the ground takes a boss first and a vehicle otherwise;
  // ordinary persons are saved for the seats.
  const FectEnemyOption who = mIsHaveVehicle ? FectEnemyOption::OnlyEnemyBoss : FectEnemyOption::Nothing;
  int id = FetchEnemyId(EnemyKind::Person, point->CreateType, who);
  if (id == 0 && mIsHaveVehicle) id = FetchEnemyId(EnemyKind::Vehicle, point->CreateType, FectEnemyOption::Nothing);
  // A point without a taker has to report as well, or the waiter would never finish.
  id == 0 ? done() : Spawn(id, point, [done](Ref<Node>) { done(); });
}

void EnemyManager::SeatPassenger(Ref<AISpawnPointOnCar> seat, Action done) {
  const int id = FetchEnemyId(EnemyKind::Person, seat->CreateType, FectEnemyOption::ExceptEnemyBoss);
  id == 0 ? done() : Spawn(id, seat, [done](Ref<Node>) { done(); });
}

void EnemyManager::Tick(float deltaTime) {
  // While the player is dead the clocks stand still, so nothing piles up for the revival.
  if (!mStage.IsBegin || mIsPlayerDead) return;
  // The plan may have been spent, and on nobody, before the stage began.
  if (!std::exchange(mHasTicked, true)) CheckStageClear();

  // The clock is advanced before the crowd is counted. A turn that finds the stage full is
  // therefore lost rather than saved up, and no burst follows when room appears.
  if (!mIsAllFetched && mFixedCount.Advance(deltaTime, GetIntervalFixedCount()) && IsCanGenerate()) GeneteOne();
  if (mFixedTime.Advance(deltaTime, mIntervalFixedTime)) GenerateFixedTimeAI();
  if (mBonus.Advance(deltaTime, kBonusInterval)) GenerateBonus();
}

float EnemyManager::GetIntervalFixedCount() const {
  // Tested first, so this mode keeps its own pace even if it also counts as a time-limit mode.
  if (mStage.PlayMode() == GamePlayMode::ActivityYear) return kEventSpawnInterval;
  return GamePlayModeUtil::IsTimeLimit(mStage.PlayMode()) ? kTimedSpawnInterval : kSpawnInterval;
}

bool EnemyManager::IsCanGenerate() const {
  return !GamePlayModeUtil::IsTimeLimit(mStage.PlayMode()) ||
         mStage.GetAliveModeAICount() < (mStage.IsVehicleStage() ? kMostVehicles : kMostPersons);
}

void EnemyManager::GeneteOne() {
  const int id = FetchEnemyId(TargetKind(), 0, FectEnemyOption::Nothing);
  // Nobody left on the last step means that the stage may be clear; otherwise the step itself has
  // run dry.
  if (id == 0) return mIsAllFetched ? CheckStageClear() : OnNothingToSpawn();
  if (!mIsHaveVehicle) return Spawn(id);
  Spawn(id, AnyPoint{}, [this](Ref<Node> vehicle) {
    if (!vehicle) return;
    // The seats come with the vehicle, so they are filled from the persons' queue once it has
    // arrived.
    for (const auto& seat : SpawnPointManager::LoadOnCarByCar(*vehicle)) SeatPassenger(seat);
  });
}

void EnemyManager::GenerateFixedTimeAI() {
  const auto enlist = [](Ref<Node> person) {
    MarkAsSummoned(person);
    MarkAsWave(person);
  };
  const auto man = [this](Ref<Node> vehicle) {
    if (!vehicle) return;
    MarkAsWave(vehicle);
    for (const auto& seat : SpawnPointManager::LoadOnCarByCar(*vehicle)) {
      // An id of 0 leaves the seat empty. Passengers are marked as summoned but not as part of the
      // wave, and take up no room in the count below.
      if (const int id = mPlan.fixed.RandomOneEnemyOnVehicle()) Spawn(id, seat, MarkAsSummoned);
    }
  };

  // Counted once and then lowered by hand, as spawns report back through a callback. With a limit
  // of 6 and 4 alive, the first two persons come and no vehicle does. Room below zero simply lets
  // nobody in.
  int room = (mStage.IsVehicleStage() ? kMostInWavesOnTheRoad : kMostInWaves) - mStage.GetAliveFixedTimeAICount();
  for (const int id : mPlan.fixed.EnemyList) {
    if (room-- > 0) Spawn(id, AnyPoint{}, enlist);
  }
  for (const int id : mPlan.fixed.VehicleList) {
    if (room-- > 0) Spawn(id, AnyPoint{}, man);
  }
}

void EnemyManager::GenerateBonus() {
  // If the last skill has gone meanwhile, the remaining bonus enemies are dropped and the clock
  // stops below.
  if (mStage.AirdropManager->GetAvailableSkill() <= 0) mBonusList.clear();
  std::vector<Ref<AirdropDestination>> free = mStage.AirdropManager->DestinationList;
  std::erase_if(free, [](const Ref<AirdropDestination>& place) { return !place || place->Using; });
  // With each place taken, the id stays in the list and is tried again a second later.
  if (!mBonusList.empty() && !free.empty()) {
    const int id = mBonusList.front();
    mBonusList.erase(mBonusList.begin());
    Spawn(id, RandomUtil::RandomList(free).front(), MarkAsSummoned);
  }
  mBonus.isRunning = !mBonusList.empty();
}

}  // namespace kestrow

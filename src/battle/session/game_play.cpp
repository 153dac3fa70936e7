/*
 * Runs one stage of a battle: it creates the managers for cover, spawning, road and airdrops,
 * starts them together, ticks them and takes them down. Its clock can be paused and continued
 * through the global time scale. It keeps no list of fighters; who is alive is read from the level
 * whenever asked, so the answers follow each death without any bookkeeping.
 */
#include "battle/session/game_play.h"

#include <algorithm>

#include "battle/bosses/vehicle.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/enemies/spawning/enemy_step_counter.h"
#include "battle/enemies/spawning/enemy_step_timer.h"
#include "battle/enemies/spawning/spawn_point_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/airdrop_manager.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/plate_manger.h"
#include "core/config/app_const.h"
#include "core/log.h"
#include "core/pools/pool_cache.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

template <class Fighter>
std::vector<Ref<Fighter>> Living(const GameLevel& level) {
  // Builds a list that the caller may keep and walk through. Where a number is enough,
  // `CountLiving` avoids the list.
  std::vector<Ref<Fighter>> fighters = level.GetActors<Fighter>();
  std::erase_if(fighters, [](const Ref<Fighter>& fighter) { return fighter->IsDead(); });
  return fighters;
}

/// The living `Fighter`s that pass `test`, counted as they are visited: the counts are asked for at every hit and kill.
template <class Fighter>
int CountLiving(const GameLevel& level, bool (*test)(const Fighter&) = nullptr) {
  int count = 0;
  level.ForEachActor<Fighter>([&](const Fighter& fighter) {
    // Without a test every living fighter counts.
    if (!fighter.IsDead() && (!test || test(fighter))) ++count;
  });
  return count;
}

template <class Fighter>
int CountFixedTime(const GameLevel& level) {
  return CountLiving<Fighter>(level, [](const Fighter& fighter) { return fighter.IsFixedTimeAI; });
}

}  // namespace

// The road manager is handed the shelter manager, so that member must be declared before it:
// members are initialised in the order of their declaration, not of this list. The managers that
// take `*this` receive a stage that is still under construction. The types are written with
// `kestrow::` because the members have the same names.
GamePlay::GamePlay()
    : ShelterManager(std::make_unique<kestrow::ShelterManager>()),
      SpawnPointManager(std::make_unique<kestrow::SpawnPointManager>()),
      EnemyManager(std::make_unique<kestrow::EnemyManager>(*this)),
      PlateManger(std::make_unique<kestrow::PlateManger>(*ShelterManager)),
      AirdropManager(std::make_unique<kestrow::AirdropManager>()),
      EnemyStepTimer(std::make_unique<kestrow::EnemyStepTimer>(*this)),
      EnemyStepCounter(std::make_unique<kestrow::EnemyStepCounter>(*this)) {}

GamePlay::~GamePlay() = default;

void GamePlay::Initialize() {
  // One switch shared by all stages. `Destroy` turns it off, so an old stage must be destroyed
  // before the next one is initialised, or pooling stays off for the new one.
  PoolCacheManager::SetWorking(true);
  Physics::SetObstacleLayers(LayerMask::Only(BattleLayers::Default) | LayerMask::Only(BattleLayers::ConveyorBelt) |
                             LayerMask::Only(BattleLayers::Bunker));
}

void GamePlay::Destroy() {
  PoolCacheManager::SetWorking(false);
  EnemyManager->Uninit();
  EnemyStepTimer->Uninit();
  EnemyStepCounter->Uninit();
  ShelterManager->Clear();
  SpawnPointManager->Clear();
  PlateManger->Clear();
  AirdropManager->Uninit();
  // The base class comes last, while the managers above can still use the stage as an actor.
  Actor::Destroy();
}

void GamePlay::Begin() {
  Log::Info("游戏开始 {}", Time::Now());
  // Set first, so whatever the calls and events below set off already finds the stage begun.
  IsBegin = true;
  PlateManger->StartMove();
  ShelterManager->PlayMainVehicleAppear([] { Events().Trigger(EventName::EVENT_MISSION_VEHICLE_READY); });
  BuffEventCenter::Trigger(BuffEvent::EVENT_ENTER_NEW_STAGE);
  EnemyStepTimer->StartNewTimer();
  GamePlayTimer.Begin();
  Events().Trigger(EventName::EVENT_MISSION_ICE_STOP);
}

void GamePlay::Tick(float deltaTime) {
  EnemyManager->Tick(deltaTime);
  EnemyStepTimer->Tick(deltaTime);
  GamePlayTimer.Tick(deltaTime);
}

void GamePlay::OnFixedStep() { PlateManger->FixedStep(); }

void GamePlay::Pause() {
  // A second pause would store the scale 0 that the first one set, and `Continue` would then leave
  // time standing still.
  if (IsPause) return;
  IsPause = true;
  // Kept because time needn't run at 1: a stage paused in slow motion at 0.5 goes on at 0.5.
  mTimescaleBeforePause = Time::Scale();
  Time::SetScale(0.f);
  Events().Trigger(EventName::EVENT_MISSION_PAUSE);
}

void GamePlay::Continue() {
  // Without a pause before it, this would set a scale left over from an earlier one.
  if (!IsPause) return;
  IsPause = false;
  Time::SetScale(mTimescaleBeforePause);
  Events().Trigger(EventName::EVENT_MISSION_CONTINUE);
}

float GamePlay::CurPower() const { return InitParam->InputProperty.Power; }

float GamePlay::GetEnemyDropCoinRateAddition() const {
  // Falls back to no addition while there is no soldier.
  return Game::Soldier() ? Game::Soldier()->Property.EnemyDropCoinRateAddition() : 0.f;
}

float GamePlay::GetEnemyDropCurePropRateAddition() const {
  return Game::Soldier() ? Game::Soldier()->Property.EnemyDropCurePropRateAddition() : 0.f;
}

bool GamePlay::IsPlayerIncreasedLucky() const {
  return Game::Soldier() && Game::Soldier()->Property.IsIncreasedLucky();
}
// Depends on the chapter alone, so it holds for every step of the training.
bool GamePlay::IsPlayerInvincible() const { return CurChapterId() == AppConst::TrainChapterId; }

std::vector<Ref<Enemy>> GamePlay::GetAliveEnemy() const { return Living<Enemy>(*GameLevel); }
int GamePlay::GetAliveEnemyCount() const { return CountLiving<Enemy>(*GameLevel); }
int GamePlay::GetAliveVehicleCount() const { return CountLiving<Vehicle>(*GameLevel); }

int GamePlay::GetAliveFixedTimeAICount() const {
  // Both kinds are added whatever the stage is, unlike in `GetAliveModeAICount`.
  return CountFixedTime<Enemy>(*GameLevel) + CountFixedTime<Vehicle>(*GameLevel);
}

// Counts the kind that the stage is about, including those on their way: 2 living vehicles and 3
// pending ones make 5 in a vehicle stage, whatever the number of people.
int GamePlay::GetAliveModeAICount() const {
  return (IsVehicleStage() ? GetAliveVehicleCount() : GetAliveEnemyCount()) +
         EnemyManager->PendingCount(IsVehicleStage() ? EnemyKind::Vehicle : EnemyKind::Person);
}

bool GamePlay::IsAllEnemySpawned() const { return EnemyManager->IsFixedCountFinish(); }
// Both halves matter: between two groups nobody may be alive although more are still to come.
// Living vehicles don't hold this back.
bool GamePlay::IsAllEnemySpawnedAndDead() const { return IsAllEnemySpawned() && GetAliveEnemyCount() == 0; }

void GamePlay::MainVehicleGotoPetroStation(Action onArrived) { PlateManger->GotoPetroStation(std::move(onArrived)); }
void GamePlay::MainVehicleRush(Action onGone) { PlateManger->Rush(std::move(onGone)); }

}  // namespace kestrow

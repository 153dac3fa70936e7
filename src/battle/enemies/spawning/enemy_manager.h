#pragma once

#include <array>
#include <optional>
#include <set>
#include <variant>
#include <vector>

#include "base/signal.h"
#include "battle/enemies/enemy_table_reader.h"
#include "battle/enemies/spawning/enemy_plan.h"
#include "battle/enemies/spawning/spawn_point_manager.h"
#include "core/events/event_manager.h"

namespace kestrow {

class Enemy;
class GamePlay;
class Template;

enum class SummonAIType { Doctor, WallE, Spaceship };

/// The spawner of one stage. It queues the steps of the stage's plan, fills the fixed points before the stage begins,
/// and then works the queues off at the play mode's pace; a boss stage also gets timed waves. Nothing spawns while the
/// soldier is dead, or after `Uninit`.
class EnemyManager : public Tracked {
 public:
  enum class FectEnemyOption { Nothing, OnlyEnemyBoss, ExceptEnemyBoss };

  /// Where an enemy appears: on any general point, on a given one, on a seat, beside its summoner, on a bonus drop's
  /// landing place, or out of sight for its summoner to place.
  struct AnyPoint {};
  struct OutOfSight {};
  using Place =
      std::variant<AnyPoint, Ref<SpawnPoint>, Ref<AISpawnPointOnCar>, Ref<Enemy>, Ref<AirdropDestination>, OutOfSight>;
  /// Is given the new node, or none when the spawn has failed.
  using Spawned = Delegate<void(Ref<Node>)>;
  using Summoned = Delegate<void(const std::vector<Ref<Node>>&)>;

  explicit EnemyManager(GamePlay& stage) : mStage(stage) {}

  // The stage calls these, in this order.
  void Init();
  /// Draws the plan and loads its first step. Answers how many persons its steps list.
  int GenerateEnemyList(int libId, float fixedTime) { return SetPlan(EnemyStepLoader::Load(libId), fixedTime); }
  int SetPlan(EnemyPlan plan, float fixedTime);
  /// Collects the enemies that a doctor may summon.
  void LoadChapterEnemy(int chapterId);
  /// `placed` runs once the fixed points are filled; inside the call when their models are loaded.
  void StartSpawnEnemy(Action placed);
  void Tick(float deltaTime);
  void Uninit();

  void StopSpawnEnemy() { mFixedCount.isRunning = false; }
  void OnPlayerRevive() { mIsPlayerDead = false; }

  /// Everyone on whom the stage's end depends has been fetched, and no spawn is under way.
  bool IsFixedCountFinish() const { return mIsAllFetched && mPending == std::array{0, 0}; }
  /// The spawns of that kind that have begun and not ended.
  int PendingCount(EnemyKind kind) const { return mPending[static_cast<size_t>(kind)]; }

  // The steps.
  /// Queues the next step behind what is left of the earlier ones. False, and announced, when there is none.
  bool LoadNextStep();
  /// Queues the bonus list, unless there is no skill left for it to give.
  bool LoadBonusStep();
  bool IsFinalStep() const { return mCurStepIndex + 1 == std::ssize(mPlan.steps); }
  bool IsCanEnterBonusStep() const { return mCurBonusIndex < mCurStepIndex; }
  /// Nothing is queued that could still spawn.
  bool IsCurStepEmpty() const { return Queue(TargetKind()).empty() && mBonusList.empty(); }
  /// Someone has been fetched since the current step was loaded.
  bool HasStepBegun() const { return mHasStepBegun; }
  /// Takes the first queued id that fits; 0 when none does. A `createType` of 0 fits all.
  int FetchEnemyId(EnemyKind kind, int createType, FectEnemyOption option);

  /// Loads the model, makes the actor and gives it its AI; inside the call when the model is loaded. A failure is
  /// logged.
  void Spawn(int enemyId, Place place = AnyPoint{}, Spawned spawned = {});
  void Summon(SummonAIType type, Ref<Enemy> summoner, Summoned summoned);

  /// Raised whenever it is time for a spawn and the queue is empty, though steps remain.
  Signal<> OnNothingToSpawn;
  /// The indices of the stop points that enemies have taken; they are not offered again in this stage.
  std::set<int> ReservedStopPoints;

 private:
  /// Strikes once each time an interval has gathered, and at most once a frame.
  struct Clock {
    bool Advance(float deltaTime, float interval);

    bool isRunning = false;
    float gathered = 0;
  };

  EventTable Handlers();
  void OnKillEnemy(Ref<Node> enemy, int guid, EBehurtType cause, EnemyType type);
  void OnPlayerDead() { mIsPlayerDead = true; }

  /// With vehicles in the plan, persons come only as their passengers.
  EnemyKind TargetKind() const { return mIsHaveVehicle ? EnemyKind::Vehicle : EnemyKind::Person; }
  const std::vector<int>& Queue(EnemyKind kind) const { return mQueues[static_cast<size_t>(kind)]; }
  std::vector<int>& Queue(EnemyKind kind) { return mQueues[static_cast<size_t>(kind)]; }
  bool IsOnLastStep() const;
  void CheckStageClear() const;

  float GetIntervalFixedCount() const;
  bool IsCanGenerate() const;
  void GeneteOne();
  void GenerateFixedTimeAI();
  void GenerateBonus();
  void SpawnOnFixedPoint(Ref<SpawnPoint> point, Action done);
  void SeatPassenger(Ref<AISpawnPointOnCar> seat, Action done = {});

  Ref<Node> Create(int enemyId, const Template& model, const Place& place, bool isPointFree);
  static void MarkAsSummoned(Ref<Node> spawned);
  void SummonOnSeats(Enemy& summoner, Summoned summoned);

  GamePlay& mStage;
  EnemyPlan mPlan;
  std::array<std::vector<int>, 2> mQueues;
  std::array<int, 2> mPending{};
  std::vector<int> mBonusList;
  std::vector<int> mChapterAIList;
  int mCurStepIndex = -1;
  int mCurBonusIndex = -1;
  bool mIsHaveVehicle = false;
  bool mIsAllFetched = false;
  bool mHasStepBegun = false;

  Clock mFixedCount;
  Clock mFixedTime;
  Clock mBonus;
  float mIntervalFixedTime = 0;
  bool mIsPlayerDead = false;
  bool mHasTicked = false;
};

}  // namespace kestrow

// The spawner's single spawns: how an id becomes an actor in its place.

#include "battle/bosses/vehicle.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/spawning/enemy_manager.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/game_play.h"
#include "battle/session/result_waiter.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/utils.h"
#include "core/log.h"
#include "core/util/engine_util.h"
#include "core/util/random_util.h"
#include "data/tables/enemy_rows.h"
#include "engine/nav/nav_agent.h"

namespace kestrow {
namespace {

// The random offset handed on for a point that is already occupied; a free point gets 0.
constexpr float kBesideBusyPoint = 1;
constexpr float kSummonHalfWidth = 3, kSummonHalfDepth = 2, kSummonEffectLife = 2;
const Vec3 kOutOfSight{100000.f};

/// Puts a new fighter in each kind of place. False when the place is gone.
struct Placer {
  Ref<EnemyFighter> fighter;
  bool isPointFree;

  // `Spawn` swaps this for a real point whenever it finds one, so it arrives here only when the
  // search came up empty.
  bool operator()(EnemyManager::AnyPoint) const { return false; }

  bool operator()(EnemyManager::OutOfSight) const {
    fighter->SetPosRot(kOutOfSight, kNoRotation);
    return true;
  }

  template <class Point>
  bool operator()(const Ref<Point>& point) const {
    // The type of the point picks the `Put` below; a reference that has become null places
    // nothing.
    if (point) Put(*point);
    return static_cast<bool>(point);
  }

  void Put(const SpawnPoint& point) const {
    EngineUtil::CopyTransformWithRandomXZPos(fighter->GetNode(), point.GetNode(), isPointFree ? 0 : kBesideBusyPoint);
  }

  void Put(const AISpawnPointOnCar& seat) const {
    // As a child of the seat's node, the passenger moves along with the vehicle.
    fighter->GetNode()->SetParent(seat.GetNode());
    EngineUtil::CopyTransform(fighter->GetNode(), seat.GetNode());
  }

  void Put(const Enemy& summoner) const {
    // x is drawn about the middle of the field, not about the summoner; only z follows him, within
    // 2 either way.
    const float x = Utils::RandomRange(-kSummonHalfWidth, kSummonHalfWidth);
    const float z = summoner.Position().z + Utils::RandomRange(-kSummonHalfDepth, kSummonHalfDepth);
    fighter->SetPosRot({x, 0, z}, summoner.Rotation());
    SpawnEffectCache::Instance().Spawn(fighter->Position(), fighter->Rotation(), kSummonEffectLife);
  }

  void Put(AirdropDestination& landing) const {
    EngineUtil::CopyTransform(fighter->GetNode(), landing.GetNode());
    // The landing place stays taken from here until this fighter dies.
    landing.Using = true;
    landing.UsingType = AirdropType::Skill;
    fighter->eventOnDead.Add(&landing, [&landing] { landing.Using = false; });
  }
};

/// A passenger would be out of reach on a wreck, and the stage could never be cleared of him.
bool IsLostSeat(const EnemyManager::Place& place) {
  const auto* seat = std::get_if<Ref<AISpawnPointOnCar>>(&place);
  if (!seat) return false;
  // A seat with no vehicle above it is not lost; a null seat is, and so is one whose vehicle can
  // no longer fight.
  const Ref<Vehicle> vehicle = *seat ? (*seat)->GetNode()->GetComponentInParent<Vehicle>() : nullptr;
  return !*seat || (vehicle && !vehicle->CanFight());
}

}  // namespace

// The place is settled first, then the model is loaded, and `finish` makes the actor. An id of 0
// or one without a row reports null at once and never touches the pending count.
void EnemyManager::Spawn(int enemyId, Place place, Spawned spawned) {
  Log::Info("enemy generate: spawn enemy. enemyId = {}", enemyId);
  if (enemyId == 0) {
    Log::Error("enemy generate: enemyId = 0");
    return spawned(nullptr);
  }
  const EnemyTableReader row(enemyId);
  if (!row.Valid()) {
    Log::Error("enemy generate: not found config, enemyId = {}", enemyId);
    return spawned(nullptr);
  }

  bool isPointFree = true;
  if (std::holds_alternative<AnyPoint>(place)) {
    // Positive types belong to the fixed points, so they fall back to the general ones: 3 searches
    // for type 0, while -2 still searches for -2.
    if (const auto found = mStage.SpawnPointManager->FindEnemyPointNormal(std::min(row.createType(), 0))) {
      place = found->point;
      isPointFree = found->isFree;
    }
  }

  const auto kind = static_cast<size_t>(EnemyUtil::ParseEnemyType(enemyId));
  const auto finish = [=, this](std::shared_ptr<Template> model) {
    // The seat is checked only now, because its vehicle may have been destroyed while the model
    // was loading.
    const Ref<Node> node = model && !IsLostSeat(place) ? Create(enemyId, *model, place, isPointFree) : nullptr;
    // The callback runs while this spawn still counts as pending. If it starts another one, the
    // count does not touch 0 in between, and the stage cannot pass for finished. The clear check
    // has to follow the decrement, since this may have been the last spawn it waited for.
    spawned(node);
    --mPending[kind];
    if (node) BuffEventCenter::Trigger(BuffEvent::EVENT_SPAWN_ENEMY);
    CheckStageClear();
  };
  // Counted before the load, because a loaded model runs `finish` inside the call. A failed load
  // also ends in `finish`, so the count comes down either way.
  ++mPending[kind];
  ObjCache::Load(row.enemyModel(), {this, finish});
}

// Builds the actor in a fixed order: instantiate, wrap as a person or a vehicle, place, settle the
// navigation agent, and add the AI last, when the node already stands where it belongs.
Ref<Node> EnemyManager::Create(int enemyId, const Template& model, const Place& place, bool isPointFree) {
  const EnemyTableReader row(enemyId);
  const Ref<Node> node = model.Instantiate();
  GameLevel& level = *mStage.GameLevel;
  const Ref<EnemyFighter> fighter = row.IsPerson()
                                        ? Ref<EnemyFighter>(level.CreateActor<Enemy>(nullptr, true, node.Get()))
                                        : level.CreateActor<Vehicle>(nullptr, true, node.Get());
  if (!std::visit(Placer{fighter, isPointFree}, place)) {
    Log::Error("enemy generate: not found spawnpoint, type = {}", row.createType());
  }

  const auto* seat = std::get_if<Ref<AISpawnPointOnCar>>(&place);
  if (const Ref<NavAgent> agent = node->GetComponent<NavAgent>()) {
    // A passenger is carried by his seat, so his agent is switched off. For the others the agent
    // is moved to the position that the placing has just set.
    agent->SetEnabled(!seat);
    if (!seat) agent->Warp(node->Position());
  }

  if (row.IsPerson()) {
    const Ref<EnemyPersonAI> ai = EnemyPersonAI::AddAIPersonComponent(*node, row.AIType(), enemyId);
    // `IsLostSeat` has already turned away null seats, so the reference can be followed here. The
    // stop point is a component of the seat itself.
    if (seat) ai->SetStopPoint((*seat)->GetComponent<AIStopPoint>());
  } else {
    EnemyVehicleAI::AddAIPersonComponent(*node, row.AIType(), enemyId);
    Log::Info("enemy pos = {}", PointText(node->Position()));
  }
  return node;
}

void EnemyManager::MarkAsSummoned(Ref<Node> spawned) {
  // A failed spawn, or a node without an `Enemy` component, is passed over.
  if (const Ref<Enemy> enemy = spawned ? spawned->GetComponent<Enemy>() : nullptr) enemy->SetSummon();
}

// A summon that fails reports an empty list, so the summoner hears of it as well. Doctors and
// WallE callers get one ally at most; a spaceship may get several.
void EnemyManager::Summon(SummonAIType type, Ref<Enemy> summoner, Summoned summoned) {
  if (!summoner) return summoned({});
  const auto report = [summoned](Ref<Node> ally) {
    MarkAsSummoned(ally);
    summoned(ally ? std::vector{ally} : std::vector<Ref<Node>>());
  };

  const EnemyData& row = summoner->ai->GetEnemyData();
  switch (type) {
    case SummonAIType::Doctor:
      // The list is filled by `LoadChapterEnemy`; without an entry there is nothing to draw from.
      if (mChapterAIList.empty()) return summoned({});
      return Spawn(RandomUtil::RandomIntList(mChapterAIList), summoner, report);
    case SummonAIType::WallE:
      if (const int id = EnemyUtil::FindWallE(EnemyUtil::ParseIds(row.targetSummon)))
        return Spawn(id, OutOfSight{}, report);
      Log::Error("enemy generate: not find walle id, callerId = {}", row.id);
      return summoned({});
    case SummonAIType::Spaceship: return SummonOnSeats(*summoner, summoned);
  }
}

void EnemyManager::SummonOnSeats(Enemy& summoner, Summoned summoned) {
  const std::vector<int> ids = EnemyUtil::RemoveWallE(EnemyUtil::ParseIds(summoner.ai->GetEnemyData().targetSummon));
  const auto seats = SpawnPointManager::LoadOnCarByCar(*summoner.GetNode());
  // Shared with the callbacks, since models may finish loading after this method has returned.
  const auto allies = std::make_shared<std::vector<Ref<Node>>>();
  ResultWaiter all;
  // The shorter list decides: three ids and two seats make two allies. The seats come shuffled, so
  // who sits where varies.
  for (size_t i = 0; i < std::min(ids.size(), seats.size()); ++i) {
    Spawn(ids[i], seats[i], [allies, done = all.AddItem()](Ref<Node> ally) {
      MarkAsSummoned(ally);
      if (ally) allies->push_back(ally);
      // Called for a failed ally too; otherwise one failure would hold back the report on all the
      // others.
      done();
    });
  }
  all.Wait([allies, summoned] { summoned(*allies); });
}

}  // namespace kestrow

/*
 * Finds the places where enemies appear. `LoadNormal` must run once the scene is complete, as the
 * normal queries read the list it keeps, while seats are looked up afresh on each call.
 * `FixedOnes` picks the points that are filled by type, and `FindEnemyPointNormal` picks a single
 * point for one newcomer.
 */
#include "battle/enemies/spawning/spawn_point_manager.h"

#include <algorithm>

#include "battle/enemies/enemy_fighter.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/game.h"
#include "core/util/math_util.h"
#include "core/util/random_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

constexpr float kBusyDistance = 1;

template <class Point>
std::vector<Ref<Point>> FixedOnes(std::vector<Ref<Point>> points) {
  // Of the types 0, 3 and -1 only 3 stays.
  std::erase_if(points, [](const Ref<Point>& point) { return !point || point->CreateType <= 0; });
  return RandomUtil::RandomList(points);
}

}  // namespace

KESTROW_COMPONENT(AISpawnPointOnCar);

void AISpawnPointOnCar::Describe(Fields& f) { f("CreateType", CreateType); }

void SpawnPointManager::LoadNormal() { mPoints = Scenes::FindAllOfType<SpawnPoint>(); }

std::vector<Ref<SpawnPoint>> SpawnPointManager::GetFixedPointsNormal() const { return FixedOnes(mPoints); }

std::vector<Ref<AISpawnPointOnCar>> SpawnPointManager::GetFixedPointsOnCar() {
  return FixedOnes(Scenes::FindAllOfType<AISpawnPointOnCar>());
}

std::vector<Ref<AISpawnPointOnCar>> SpawnPointManager::LoadOnCarByCar(Node& vehicle) {
  return FixedOnes(vehicle.GetComponentsInChildren<AISpawnPointOnCar>());
}

std::optional<SpawnPointManager::Found> SpawnPointManager::FindEnemyPointNormal(int createType) const {
  const std::vector<Ref<EnemyFighter>> occupants = Game::Level().GetActors<EnemyFighter>();
  std::vector<Ref<SpawnPoint>> free, busy;
  for (const Ref<SpawnPoint>& point : mPoints) {
    // A point may have gone since the list was collected.
    if (!point || point->CreateType != createType) continue;
    const bool isBusy = std::ranges::any_of(occupants, [&](const Ref<EnemyFighter>& occupant) {
      return MathUtil::DistanceXY(occupant->Position(), point->GetNode()->Position()) <= kBusyDistance;
    });
    (isBusy ? busy : free).push_back(point);
  }
  // Busy points serve only when no free one exists; `isFree` tells the caller which it got, so it
  // can shift the newcomer aside. No point of the type at all gives no result.
  const std::vector<Ref<SpawnPoint>>& choices = free.empty() ? busy : free;
  if (choices.empty()) return std::nullopt;
  return Found{RandomUtil::Pick(choices), !free.empty()};
}

}  // namespace kestrow

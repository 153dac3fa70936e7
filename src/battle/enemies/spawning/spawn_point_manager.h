#pragma once

#include <optional>
#include <vector>

#include "battle/session/stage/scene_points.h"

namespace kestrow {

/// A seat of a vehicle, which takes a passenger of its type.
struct AISpawnPointOnCar : Component {
  void Describe(Fields& f) override;
  int CreateType = 0;
};

/// The points of a stage on which enemies appear. Those of type 0 serve whoever is next; each of the others is filled
/// once, by an enemy whose row has that type. Every list comes shuffled, and holds only points on active nodes.
class SpawnPointManager {
 public:
  struct Found {
    Ref<SpawnPoint> point;
    bool isFree = false;
  };

  /// Collects the points of the finished scene.
  void LoadNormal();
  void Clear() { mPoints.clear(); }

  std::vector<Ref<SpawnPoint>> GetFixedPointsNormal() const;
  /// The seats of all the scene's vehicles, and those of one.
  static std::vector<Ref<AISpawnPointOnCar>> GetFixedPointsOnCar();
  static std::vector<Ref<AISpawnPointOnCar>> LoadOnCarByCar(Node& vehicle);

  /// A random point of that type, a free one if there is any. A point is busy while an enemy or a vehicle, dead or
  /// alive, is within a metre of it across the field, however far ahead or behind.
  std::optional<Found> FindEnemyPointNormal(int createType) const;

 private:
  std::vector<Ref<SpawnPoint>> mPoints;
};

}  // namespace kestrow

#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/ref.h"

namespace kestrow {

class MainVehicle;
class Node;
class WaterSurface;
struct AIStopPoint;
struct MainSpawnPoint;
struct ShelterPoint;

/// The stage's register of the places that the soldier and the enemies take up.
class ShelterManager : public Tracked {
 public:
  /// Collects the points of the finished scene.
  void Load();
  void Clear();

  /// The soldier's cover: a vehicle's or a rebuilt one when there is such, else the first cover point, else none.
  Ref<Node> GetPlayerShelter() const;
  void AddRevivePlayerShelter(Ref<Node> shelter) { mTempShelter = shelter; }

  /// Null on a stage fought on foot.
  MainVehicle* GetMainVehicle() const;
  void PlayMainVehiclePrepare();
  /// Rolls the vehicle in; without one `done` runs at once.
  void PlayMainVehicleAppear(Action done);
  void WaterMove() { SetFoamSpeed(1.f); }
  void WatarStop() { SetFoamSpeed(0.f); }

  std::vector<Ref<ShelterPoint>> PlayerShelterList;
  std::vector<Ref<MainSpawnPoint>> PlayerSpawnPointList;
  std::vector<Ref<MainVehicle>> PlayerVehicleList;
  std::vector<Ref<AIStopPoint>> EnemyStopPointList;
  std::vector<Ref<WaterSurface>> WaterList;

 private:
  void SetFoamSpeed(float speed);
  void OnAIStopPointBroken(int id, Ref<AIStopPoint> only);

  Ref<Node> mTempShelter;
};

}  // namespace kestrow

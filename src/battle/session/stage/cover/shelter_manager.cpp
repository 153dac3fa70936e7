/*
 * Fills its lists from the scene in `Load` and answers questions about cover, vehicle and water
 * from them. `Load` also subscribes to the event for broken stop points and `Clear` unsubscribes,
 * so the two belong in pairs. Broken points are marked invalid and stay in the list.
 */
#include "battle/session/stage/cover/shelter_manager.h"

#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/scene_points.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "engine/scene/scenes.h"

namespace kestrow {

void ShelterManager::Load() {
  Log::Info(" ************************ Load ************************ ");
  PlayerShelterList = Scenes::FindAllOfType<ShelterPoint>();
  for (const auto& point : PlayerShelterList)
    Log::Info(" ******* add shelter item ******* {}", point->GetNode()->Name());
  PlayerSpawnPointList = Scenes::FindAllOfType<MainSpawnPoint>();
  PlayerVehicleList = Scenes::FindAllOfType<MainVehicle>();
  EnemyStopPointList = Scenes::FindAllOfType<AIStopPoint>();
  WaterList = Scenes::FindAllOfType<WaterSurface>();
  Events().Register(EventName::EVENT_AI_STOP_POINT_INVALID, {this, &ShelterManager::OnAIStopPointBroken});
}

void ShelterManager::Clear() {
  Log::Info(" ************************ Clear ************************ ");
  PlayerShelterList.clear();
  PlayerSpawnPointList.clear();
  PlayerVehicleList.clear();
  EnemyStopPointList.clear();
  Events().Unregister(EventName::EVENT_AI_STOP_POINT_INVALID, {this, &ShelterManager::OnAIStopPointBroken});
}

// A shelter set through `AddRevivePlayerShelter` wins over the scene's cover for as long as its
// reference holds.
Ref<Node> ShelterManager::GetPlayerShelter() const {
  if (mTempShelter) return mTempShelter;
  return PlayerShelterList.empty() ? nullptr : PlayerShelterList.front()->GetNode();
}

// Only the first vehicle found counts.
MainVehicle* ShelterManager::GetMainVehicle() const {
  return PlayerVehicleList.empty() ? nullptr : PlayerVehicleList.front().Get();
}

void ShelterManager::PlayMainVehiclePrepare() {
  if (MainVehicle* vehicle = GetMainVehicle()) vehicle->Prepare();
}

void ShelterManager::PlayMainVehicleAppear(Action done) {
  MainVehicle* vehicle = GetMainVehicle();
  // Without a vehicle `done` is called directly, so it must not be empty.
  vehicle ? vehicle->Appear(std::move(done)) : done();
}

void ShelterManager::SetFoamSpeed(float speed) {
  for (const Ref<WaterSurface>& water : WaterList) {
    // A surface may have gone since `Load`, so each reference is checked.
    if (water) water->FoamSpeed = speed;
  }
}

void ShelterManager::OnAIStopPointBroken(int id, Ref<AIStopPoint> only) {
  for (const Ref<AIStopPoint>& point : EnemyStopPointList) {
    // Id 3 with a null `only` marks every point numbered 3; with a point given, that one alone is
    // marked, and only if its id matches.
    if (point && point->Id == id && (!only || only == point)) point->IsInvalid = true;
  }
}

}  // namespace kestrow

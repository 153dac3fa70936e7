/*
 * Moves a ring of ground plates toward negative z and lays each one that has fallen behind at the
 * far end again, swapping it for a random spare when there are any. Load has to fill the ring
 * first, and StartMove sets it running. For the stop, GotoPetroStation only leaves a request; the
 * next fixed step that reaches it appends the station and speeds up, and later steps watch for the
 * moment to brake. The transport vehicle does not move the ring, but its brake time decides where
 * braking starts.
 */
#include "battle/session/stage/road/plate_manger.h"

#include <algorithm>

#include "battle/session/actors/actor.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/road/plate_fade.h"
#include "battle/session/stage/scene_points.h"
#include "core/log.h"
#include "core/pools/reusable_obj.h"
#include "core/util/random_util.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Two plate lengths behind the origin, z = -135.012.
constexpr float kRecycleBehind = -2.f * PlateManger::Dis;
constexpr float kDashSpeed = -100.f;
constexpr float kDashAfter = 1.5f;
const Vec3 kPlateStep{0.f, 0.f, PlateManger::Dis};

float ZOf(const Ref<PlatePoint>& plate) { return plate->GetNode()->Position().z; }

// The plate leaves the list, so it cannot be drawn twice. Callers make sure that the list is not
// empty.
Ref<PlatePoint> TakeRandom(std::vector<Ref<PlatePoint>>& plates) {
  const Ref<PlatePoint> plate = RandomUtil::Pick(plates);
  std::erase(plates, plate);
  return plate;
}

/// Removes the wrecks, debris and marks that have been riding on a plate.
void ClearAttachedObj(Node& plate) {
  for (const Ref<Node>& rider : plate.Children()) {
    if (!rider || rider->Name() != "del") continue;
    // A rider that is itself pooled goes back to its pool and is kept. Any other is destroyed,
    // after the pooled objects below it have been freed.
    const bool isPooled = static_cast<bool>(rider->GetComponent<ReusableObj>());
    for (const auto& pooled : rider->GetComponentsInChildren<ReusableObj>()) {
      if (pooled) pooled->Free();
    }
    if (isPooled) continue;
    const auto actors = rider->GetComponentsInChildren<Actor>(Search::InactiveToo);
    for (auto actor = actors.rbegin(); actor != actors.rend(); ++actor) {
      if (*actor && !(*actor)->IsDestroyed) (*actor)->Destroy();
    }
    if (rider) rider->DestroyNow();
  }
}

}  // namespace

void PlateManger::Load() {
  Clear();
  for (const Ref<PlatePoint>& plate : Scenes::FindAllOfType<PlatePoint>()) {
    if (plate->Type == PlateType::Ground) {
      mBackupList.push_back(plate);
      continue;
    }
    // Plates of other types start hidden, and the first one found serves as the station.
    plate->GetNode()->SetActive(false);
    if (!mPetrolStation) mPetrolStation = plate;
  }
  // Makes up the number with clones: three ground plates in the scene become five, and none are
  // left as spares. With seven, five are laid and two stay hidden.
  while (!mBackupList.empty() && mBackupList.size() < PlateCount) {
    mBackupList.push_back(RandomUtil::Pick(mBackupList)->GetNode()->Clone()->GetComponent<PlatePoint>());
  }
  while (!mBackupList.empty() && mList.size() < PlateCount) {
    const Ref<PlatePoint> plate = TakeRandom(mBackupList);
    // The list's size is the plate's place in the ring, so they lie at z = 0, 67.506, 135.012 and
    // so on, nearest first.
    plate->GetNode()->SetPosition(kPlateStep * static_cast<float>(mList.size()));
    mList.push_back(plate);
  }
  for (const Ref<PlatePoint>& plate : mBackupList) plate->GetNode()->SetActive(false);
}

void PlateManger::Clear() {
  mList.clear();
  mBackupList.clear();
  mPetrolStation = nullptr;
}

void PlateManger::GotoPetroStation(Action onArrived) {
  if (mList.empty() || !mPetrolStation) {
    Log::Error("The stage has no petrol station");
    // Reports the arrival anyway, so a caller waiting for it can go on.
    return onArrived();
  }
  mIsShowPetrolStation = true;
  mBrakeCallback = std::move(onArrived);
}

void PlateManger::Rush(Action onGone) {
  MainVehicle* vehicle = mShelters.GetMainVehicle();
  if (!vehicle) return onGone();
  // The wheels were switched off when the ground came to a stop.
  vehicle->SetWheelRotate(true);
  vehicle->Rush(std::move(onGone));
}

float PlateManger::GetSpeedZ() const {
  const MainVehicle* vehicle = mShelters.GetMainVehicle();
  // With the ground at -100 and the vehicle at a speed of 10 this is -110.
  return vehicle ? mZ - vehicle->GetSpeed() : mZ;
}

void PlateManger::FixedStep() {
  if (mList.empty()) return;
  MainVehicle* vehicle = mShelters.GetMainVehicle();
  switch (mState) {
    case MoveState::Accelerate:
      mSpeed += mAcceleration * Time::kFixedStep;
      if (vehicle) vehicle->SetMoveSpeed(2.f);
      if (mSpeed <= kDashSpeed) mState = MoveState::Moving;
      [[fallthrough]];
    case MoveState::Moving: Move(mSpeed * Time::kFixedStep); break;
    case MoveState::Braking:
      Move(mBraking.Advance(Time::kFixedStep));
      if (!mBraking.IsOver()) break;
      if (vehicle) vehicle->SetMoveSpeed(1.f);
      if (vehicle) vehicle->SetWheelRotate(false);
      mState = MoveState::Stopped;
      // The state is already Stopped and the callback taken out, so the callback may call
      // StartMove or ask for another stop. Nothing after this touches the state in this step.
      return std::exchange(mBrakeCallback, {})();
    case MoveState::Preparing:
    case MoveState::Stopped: break;
  }
  // Recycling comes before the station is added, so that the station goes behind the plate that is
  // last by then.
  Recycle();
  if (std::exchange(mIsShowPetrolStation, false)) AddPetrolStation();
  if (mIsPrebraking) BrakeWhenStationIsNear();
}

void PlateManger::Move(float distance) {
  mZ += distance;
  for (const Ref<PlatePoint>& plate : mList) {
    plate->GetNode()->SetPosition(plate->GetNode()->Position() + kForward * distance);
    if (const auto fade = plate->GetComponent<PlateFade>()) fade->OnMove(Dis / 2.f);
  }
}

/// The ring is kept nearest plate first.
void PlateManger::Recycle() {
  while (ZOf(mList.front()) < kRecycleBehind) {
    Ref<PlatePoint> plate = mList.front();
    // Read before the erase, while the ring is sure to have a last plate.
    const Vec3 farEnd = mList.back()->GetNode()->Position() + kPlateStep;
    mList.erase(mList.begin());
    ClearAttachedObj(*plate->GetNode());
    if (!mBackupList.empty()) {
      plate->GetNode()->SetActive(false);
      // The spare is drawn before the old plate joins the list, so the plate that just left cannot
      // come straight back.
      mBackupList.push_back(std::exchange(plate, TakeRandom(mBackupList)));
      plate->GetNode()->SetActive(true);
    }
    plate->GetNode()->SetPosition(farEnd);
    // Has to follow the move to the far end, because Reset notes the position from which the fade
    // is measured.
    plate->GetNode()->GetOrAddComponent<PlateFade>()->Reset();
    mList.push_back(plate);
  }
}

void PlateManger::AddPetrolStation() {
  mPetrolStation->GetNode()->SetPosition(mList.back()->GetNode()->Position() + kPlateStep);
  mPetrolStation->GetNode()->SetActive(true);
  mList.push_back(mPetrolStation);
  mIsPrebraking = true;
  mState = MoveState::Accelerate;
  // From -30 this is (-100 + 30) / 1.5, about -46.7 a second.
  mAcceleration = (kDashSpeed - mSpeed) / kDashAfter;
}

void PlateManger::BrakeWhenStationIsNear() {
  MainVehicle* vehicle = mShelters.GetMainVehicle();
  // An even stop covers half of speed times duration: at -100 with a brake time of one second, 50
  // units.
  const float brakingDistance = std::abs(0.5f * mSpeed * (vehicle ? vehicle->GetBrakeTime() : 1.f));
  if (ZOf(mPetrolStation) >= brakingDistance) return;
  mIsPrebraking = false;
  mState = MoveState::Braking;
  // Speed and distance are both negative here, as UniformStop needs the same sign. With the
  // station at 49 and a speed of -100, the stop takes 0.98 seconds and ends with the station at z
  // = 0.
  mBraking = UniformStop(mSpeed, -ZOf(mPetrolStation));
  if (vehicle) vehicle->Brake();
}

}  // namespace kestrow

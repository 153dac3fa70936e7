#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/ref.h"
#include "battle/session/stage/road/uniform_stop.h"

namespace kestrow {

class ShelterManager;
struct PlatePoint;

/// The moving ground of a vehicle stage: a ring of plates that run toward the camera and are laid again at the far
/// end. Without plates nothing moves.
class PlateManger {
 public:
  enum class MoveState { Preparing, Moving, Braking, Stopped, Accelerate };

  static constexpr float Dis = 67.506f;  ///< The length of a plate.
  static constexpr size_t PlateCount = 5;

  explicit PlateManger(ShelterManager& shelters) : mShelters(shelters) {}

  /// Lays the ring from the plates in the scene.
  void Load();
  void Clear();
  void StartMove() { mState = MoveState::Moving; }
  void FixedStep();

  /// Speeds up, adds the petrol station at the far end and stops with it at z = 0.
  void GotoPetroStation(Action onArrived);
  /// Sends the transport vehicle off.
  void Rush(Action onGone);

  /// A counter that falls as the ground runs and as the vehicle gains speed.
  float GetSpeedZ() const;
  MoveState State() const { return mState; }
  const std::vector<Ref<PlatePoint>>& Ring() const { return mList; }

 private:
  void Move(float distance);
  void Recycle();
  void AddPetrolStation();
  void BrakeWhenStationIsNear();

  ShelterManager& mShelters;
  std::vector<Ref<PlatePoint>> mList;
  std::vector<Ref<PlatePoint>> mBackupList;
  Ref<PlatePoint> mPetrolStation;
  MoveState mState = MoveState::Preparing;
  float mSpeed = -30.f;
  float mAcceleration = 0.f;
  float mZ = 0.f;
  bool mIsShowPetrolStation = false;
  bool mIsPrebraking = false;
  UniformStop mBraking;
  Action mBrakeCallback;
};

}  // namespace kestrow

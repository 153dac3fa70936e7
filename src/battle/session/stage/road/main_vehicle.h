#pragma once

#include "base/delegate.h"
#include "base/enum_names.h"
#include "battle/session/stage/road/uniform_stop.h"
#include "engine/scene/component.h"

namespace kestrow {

enum class MainVehicleType { Vehicle, Boat };
KESTROW_ENUM_NAMES(MainVehicleType, Vehicle, Boat);

/// The car or boat that the soldier fights from. It rolls in to z = 0, stands there while the ground runs past, and
/// rushes away at the end.
class MainVehicle : public Component {
 public:
  enum class MoveState { Moving, Braking, Idle, Rush };

  void Describe(Fields& f) override;

  /// Backs it off, to roll in from there.
  void Prepare();
  void Appear(Action onArrived);
  /// Looks and sounds like braking; it is the ground that stops.
  void Brake();
  void Rush(Action onGone);

  void SetWheelRotate(bool rotate);
  /// The wheels, their tracks and the smoke are left out while the camera is too close to see them.
  void ShowWheels(bool isShow);
  void ShowSmoke(bool isShow);
  void SetMoveSpeed(float factor);
  /// How long a stop at the station takes.
  float GetBrakeTime() const;
  float GetSpeed() const { return mSpeed; }
  MoveState State() const { return mState; }

  MainVehicleType Type = MainVehicleType::Vehicle;

 protected:
  void OnFixedStep() override;

 private:
  void Advance(float distance);

  MoveState mState = MoveState::Moving;
  float mSpeed = 0.f;
  bool mIsArriving = false;
  float mAcceleration = 0.f;
  UniformStop mBraking;
  Action mAppearCallback;
  Action mRushCallback;
};

/// Water whose foam runs past while the boat is under way.
class WaterSurface : public Component {
 public:
  float FoamSpeed = 0.f;

 protected:
  void OnFrame() override;
};

}  // namespace kestrow

#pragma once

#include "base/math.h"

namespace kestrow {

/// An arc that reaches its target after a given time, and keeps its shape beyond it.
class Parabola {
 public:
  /// `ySpeed` is the upward speed at the start; it is tripled for a target above the start.
  void Launch(Vec3 position, Vec3 targetPos, float flyTime, float ySpeed);

  /// The position after flying that much longer; far below the ground when not flying.
  Vec3 Advance(float seconds);

  float GetFlyTime() const { return mCurrentFlyTime; }
  Vec3 LastAimingPoint() const { return mTarget; }

 private:
  Vec3 mThrowPoint{0.f};
  Vec3 mTarget{0.f};
  Vec3 mVelocity{0.f};
  float mGravity = 0.f;
  float mCurrentFlyTime = 0.f;
  bool mIsStart = false;
};

}  // namespace kestrow

/*
 * Solves for the gravity that brings a throw to its target on time; Advance then evaluates the
 * arc.
 */
#include "battle/weapons/projectiles/parabola.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace kestrow {

void Parabola::Launch(Vec3 position, Vec3 targetPos, float flyTime, float ySpeed) {
  const float time = std::max(flyTime, Time::kFixedStep);
  mThrowPoint = position;
  mTarget = targetPos;
  mVelocity = (targetPos - position) / time;
  mVelocity.y = position.y < targetPos.y ? ySpeed * 3.f : ySpeed;
  // With start and target level, time 2 and ySpeed 5, this gives -5; the height at time 2 is 10 -
  // 10 = 0.
  mGravity = 2.f * (-(mVelocity.y * time) - (position.y - targetPos.y)) / (time * time);
  mCurrentFlyTime = 0.f;
  mIsStart = true;
}

Vec3 Parabola::Advance(float seconds) {
  if (!mIsStart) return kUp * -1000.f;
  const float time = mCurrentFlyTime += seconds;
  return mThrowPoint + mVelocity * time + kUp * (mGravity * time * time / 2.f);
}

}  // namespace kestrow

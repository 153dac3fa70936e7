/*
 * Moves a node to random points round its resting place, then puts it back. Restarting, disabling
 * and running out all end in Settle. It takes mStartPos and clears it in one step, so settling
 * twice moves the node only once.
 */
#include "ui/common/widgets/shake_transform.h"

#include "base/random.h"
#include "battle/session/game.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Draws from the enclosing cube until a point falls inside the sphere, which keeps the spread
// even. For example, (0.9, 0.9, 0) has a squared length of 1.62 and is rejected.
Vec3 PointInUnitSphere() {
  const auto draw = [] { return SharedRandom().Range(-1.0f, 1.0f); };
  while (true) {
    if (const Vec3 point{draw(), draw(), draw()}; SqrLength(point) <= 1) return point;
  }
}

}  // namespace

KESTROW_COMPONENT(ShakeTransformS);

void ShakeTransformS::Describe(Fields& f) {
  f("time", mTime);
  f("distance", mDistance);
  f("delayBetweenShakes", mDelayBetweenShakes);
  f("local", mIsUseLocalPosition);
  f("fixX", mIsFixX);
  f("fixY", mIsFixY);
}

void ShakeTransformS::Begin() {
  StopAllRoutines();
  // Must come before the new routine reads the position, or a displaced point would become the new
  // resting place.
  Settle();
  StartRoutine(Shake());
}

Routine ShakeTransformS::Shake() {
  // Taken now and not at creation, since a widget has no place until it has been laid out.
  mStartPos = mIsUseLocalPosition ? GetNode()->LocalPosition() : GetNode()->Position();
  const Vec3 freedom{mIsFixX ? 0 : 1, mIsFixY ? 0 : 1, 1};
  for (float timer = 0; timer < mTime && !Game::IsPaused(); timer += Time::Delta()) {
    Place(*mStartPos + PointInUnitSphere() * mDistance * freedom);
    co_await Seconds(std::min(mDelayBetweenShakes, mTime));
  }
  Settle();
}

void ShakeTransformS::Place(Vec3 position) {
  mIsUseLocalPosition ? GetNode()->SetLocalPosition(position) : GetNode()->SetPosition(position);
}

void ShakeTransformS::Settle() {
  if (const auto start = std::exchange(mStartPos, std::nullopt)) Place(*start);
}

}  // namespace kestrow

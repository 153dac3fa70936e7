#pragma once

#include <algorithm>

namespace kestrow {

/// Braking at an even rate, in steps, that ends exactly a given distance on.
class UniformStop {
 public:
  UniformStop() = default;
  /// With no way left in the direction of `speed`, it is over at once.
  UniformStop(float speed, float distance)
      : mDistance(distance), mDuration(speed * distance > 0.f ? 2.f * distance / speed : 0.f) {}

  /// How far to move in the next `seconds`.
  float Advance(float seconds) {
    if (IsOver()) return 0.f;
    const float before = Covered();
    mTime = std::min(mTime + seconds, mDuration);
    return Covered() - before;
  }

  bool IsOver() const { return mTime >= mDuration; }

 private:
  float Covered() const {
    const float left = 1.f - mTime / mDuration;
    return mDistance * (1.f - left * left);
  }

  float mDistance = 0.f;
  float mDuration = 0.f;
  float mTime = 0.f;
};

}  // namespace kestrow

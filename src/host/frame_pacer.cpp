#include "host/frame_pacer.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr double kFrame = 1.0 / Time::kFramesPerSecond;
constexpr int kMostFramesAtOnce = 6;
/// A frame may run this much early. Else the jitter of a 60 Hz display would give turns of no frame and of two.
constexpr double kEarly = kFrame / 4;

}  // namespace

FramePacer::Due FramePacer::Advance(double elapsedSeconds) {
  mOwed += elapsedSeconds;
  const double skipped = std::max(mOwed - kMostFramesAtOnce * kFrame, 0.0);
  mOwed -= skipped;
  const int frames = std::max(static_cast<int>(mOwed / kFrame), mOwed + kEarly >= kFrame ? 1 : 0);
  mOwed -= frames * kFrame;
  return {frames, skipped};
}

double FramePacer::SecondsToNextFrame() const { return std::max(kFrame - mOwed, 0.0); }

bool FramePacer::IsDue(double elapsedSeconds) const { return mOwed + elapsedSeconds + kEarly >= kFrame; }

}  // namespace kestrow

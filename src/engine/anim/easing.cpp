/*
 * Maps linear progress to an eased share. The functions above Ease are plain shapes over 0 to 1,
 * and Out and InOut derive further curves from the ones that start slowly. Ease settles both ends
 * before it picks a shape, so the shapes needn't be exact there.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <numbers>

namespace kestrow {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

using InCurve = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Sine(float t) { return 1 - std::cos(t * kHalfTurn / 2); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// Dips below 0 first: at 0.5 it gives about -0.088.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Turns the curve about its centre: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(InCurve in, float t) { return 1 - in(1 - t); }
float InOut(InCurve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// Four parabolas, each a quarter as high as the one before.
float Bounce(float t) {
  const float x = t * 2.75f;
  // The pieces meet at height 1: at x = 2, both 0.25 + 0.75 and 0.0625 + 0.9375 give it.
  if (x < 1) return x * x;
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

// Starts at 0 but would end near 1.0005, so the exact end comes from Ease.
float Elastic(float t) { return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kHalfTurn / 3) + 1; }

}  // namespace

float Ease(Easing easing, float progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (easing) {
    case Easing::Linear: return progress;
    // Progress of 1 has returned above, so what is left is the start.
    case Easing::Step: return 0;
    case Easing::InQuad: return Quad(progress);
    case Easing::OutQuad: return Out(Quad, progress);
    case Easing::InOutQuad: return InOut(Quad, progress);
    case Easing::InCubic: return Cubic(progress);
    case Easing::OutCubic: return Out(Cubic, progress);
    case Easing::InOutCubic: return InOut(Cubic, progress);
    case Easing::InQuart: return Quart(progress);
    case Easing::OutQuart: return Out(Quart, progress);
    case Easing::InSine: return Sine(progress);
    case Easing::OutSine: return Out(Sine, progress);
    case Easing::InOutSine: return InOut(Sine, progress);
    case Easing::InCirc: return Circ(progress);
    case Easing::OutCirc: return Out(Circ, progress);
    case Easing::InBack: return Back(progress);
    case Easing::OutBack: return Out(Back, progress);
    case Easing::InOutBack: return InOut(Back, progress);
    case Easing::OutBounce: return Bounce(progress);
    case Easing::OutElastic: return Elastic(progress);
  }
  return progress;
}

}  // namespace kestrow

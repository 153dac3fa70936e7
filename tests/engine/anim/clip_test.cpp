/*
 * Holds a curve's key lookup to a plain reference search over the same keys. Each key list is
 * probed outside its range, in a fine sweep, on the keys themselves and at NaN. Both sides must
 * name the same two keys and the same eased share.
 */
#include "engine/anim/clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrow {
namespace {

/// The span as a search through every key finds it.
Curve::Span Searched(const Curve& curve, float time) {
  // Finds the first key later than the time: at 0.2, the keys 0.2, 0.2, 0.5 give keys 1 and 2. The
  // pair therefore always differs in time, so the division below is never by zero. NaN is less
  // than no key and ends up on the last one.
  const size_t next = std::ranges::upper_bound(curve.times, time) - curve.times.begin();
  if (next == 0) return {0, 0, 0};
  if (next == curve.times.size()) return {next - 1, next - 1, 0};
  const float progress = (time - curve.times[next - 1]) / (curve.times[next] - curve.times[next - 1]);
  return {next - 1, next, Ease(curve.easing, progress)};
}

TEST(CurveTest, AMomentFallsBetweenTheSameKeysHoweverTheyAreSpaced) {
  const std::vector<std::vector<float>> keyLists{
      {0.5f},
      {0, 1},
      {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
      {0, 0.01f, 0.02f, 0.9f, 1},
      {0, 0.8f, 0.81f, 0.82f, 1},
      {0.2f, 0.2f, 0.5f, 0.5f, 0.5f, 0.7f},
  };
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (const std::vector<float>& keys : keyLists) {
    Curve curve;
    curve.times = keys;
    curve.values.resize(keys.size());
    curve.easing = Easing::InOutQuad;
    std::vector<float> moments{-1, 2, kNaN, std::numeric_limits<float>::infinity()};
    for (float time = -0.05f; time < 1.1f; time += 0.0037f) moments.push_back(time);
    moments.insert(moments.end(), keys.begin(), keys.end());
    for (const float time : moments) {
      const Curve::Span found = curve.Locate(time), searched = Searched(curve, time);
      EXPECT_EQ(found.from, searched.from) << "at " << time << " in " << keys.size() << " keys";
      EXPECT_EQ(found.to, searched.to) << "at " << time << " in " << keys.size() << " keys";
      // NaN doesn't equal itself, so two NaN shares need a check of their own.
      EXPECT_TRUE(found.share == searched.share || (std::isnan(found.share) && std::isnan(searched.share)))
          << "at " << time;
    }
  }
}

}  // namespace
}  // namespace kestrow

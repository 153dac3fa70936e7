/*
 * Draws indexes, points, weighted picks and normally distributed numbers from the shared source,
 * and converts between a chance that grows with each try and its average. Weighted picks rest on
 * `RandomPlace`, which `RandomPlaces` repeats on its own copy of the weights. `CfromP` has no
 * formula and searches with `PfromC` instead.
 */
#include "core/util/random_util.h"

#include <cmath>
#include <numeric>

#include "base/random.h"
#include "base/rounding.h"
#include "core/util/cast_util.h"
#include "engine/scene/engine.h"

namespace kestrow {

int RandomUtil::RandomIndex(int len) { return SharedRandom().Range(0, len); }

Vec3 RandomUtil::RandomXZOnCircle(float radius) {
  const float angle = SharedRandom().Range(0.0f, 2 * kPi);
  return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

std::optional<size_t> RandomUtil::RandomPlace(const std::vector<int>& weights) {
  // With weights 2 and 3 the draw is 0 to 4. A draw of 3 leaves 1 after the first weight and -2
  // after the second, so place 1 wins. If all weights are 0 the draw is 0, nothing falls below
  // zero and no place is returned.
  int64_t rest = RandomIndex(std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd<int>));
  for (size_t place = 0; place < weights.size(); ++place) {
    rest -= weights[place];
    if (rest < 0) return place;
  }
  return std::nullopt;
}

std::vector<size_t> RandomUtil::RandomPlaces(std::vector<int> weights, int count) {
  std::vector<size_t> places;
  // No draw is made here, so even entries of weight 0 are included.
  if (count >= std::ssize(weights)) {
    places.resize(weights.size());
    std::iota(places.begin(), places.end(), 0);
    return places;
  }
  for (int round = 0; round < count; ++round) {
    if (const auto place = RandomPlace(weights)) {
      places.push_back(*place);
      // A weight of 0 covers no range, so the place cannot be picked again. Once no weight is left
      // the remaining rounds add nothing, and the result is shorter than `count`.
      weights[*place] = 0;
    }
  }
  return places;
}

float RandomUtil::Normal_rand(float u, float d, float l, int decimalPlace) {
  // Without a spread `u` comes back as it is, not rounded.
  if (d <= 0) return u;
  const double r1 = SharedRandom().NextDouble();
  const double r2 = SharedRandom().NextDouble();
  // The Box-Muller transform turns two even draws into one normal value. The logarithm of 0 is
  // infinite, so that draw gives the mean.
  const double z = r1 == 0 ? 0 : std::sqrt(-2 * std::log(r1)) * std::sin(2 * M_PI * r2);
  float value = static_cast<float>(z * static_cast<double>(d) + static_cast<double>(u));
  if (l > 0) value = Clamp(value, u - l, u + l);
  if (decimalPlace < 0) return value;

  const float rounded = MakeDecimalPlace(value, decimalPlace, MakeDecimalPlaceType::HalfAdjusting);
  if (rounded > u + l) return MakeDecimalPlace(u + l, decimalPlace, MakeDecimalPlaceType::Low);
  if (rounded < u - l) return MakeDecimalPlace(u - l, decimalPlace, MakeDecimalPlaceType::Up);
  return rounded;
}

float RandomUtil::Normal_rand(std::string_view inU, std::string_view inD, std::string_view inL) {
  return Normal_rand(CastUtil::ParseFloat(inU), CastUtil::ParseFloat(inD), CastUtil::ParseFloat(inL),
                     ParseDecimalPlace(inU));
}

int RandomUtil::ParseDecimalPlace(std::string_view num) {
  const size_t point = num.rfind('.');
  // `1.25` gives 2, and a text without a point gives 0.
  return point == num.npos ? 0 : static_cast<int>(num.size() - point - 1);
}

float RandomUtil::MakeDecimalPlace(float v, int decimalPlace, MakeDecimalPlaceType type) {
  const double scale = std::pow(10.0, decimalPlace);
  const double scaled = static_cast<double>(v) * scale + (type == MakeDecimalPlaceType::Up ? 0.5 : 0);
  return static_cast<float>((type == MakeDecimalPlaceType::Low ? std::trunc(scaled) : RoundHalfEven(scaled)) / scale);
}

float RandomUtil::PfromC(float c) {
  if (c <= 0) return 0;
  float done = 0;
  float meanTries = 0;
  // By this try n * `c` has reached 1, so success is certain and the sum is complete.
  const int mostTries = CeilToInt(1 / c);
  for (int n = 1; n <= mostTries && done < 1; ++n) {
    // The chance that the first success falls on try n: its own chance times that of having failed
    // before. For `c` = 0.5 the tries get 0.5 and 0.5, the mean is 1.5 tries and the result about
    // 0.667.
    const float chance = std::min(1.0f, static_cast<float>(n) * c) * (1 - done);
    meanTries += static_cast<float>(n) * chance;
    done += chance;
  }
  return 1 / meanTries;
}

float RandomUtil::CfromP(float p) {
  float lower = 0;
  float upper = p;
  // Halves the range from 0 to `p`, as `PfromC` grows with `c` and is never below it. It stops
  // when two middles in a row give the same chance.
  for (float previous = 1;;) {
    const float middle = (lower + upper) / 2;
    const float chance = PfromC(middle);
    if (chance == previous) return middle;
    (chance > p ? upper : lower) = middle;
    previous = chance;
  }
}

}  // namespace kestrow

#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"

namespace kestrow {

/// Draws from the engine's shared random source.
struct RandomUtil {
  enum class MakeDecimalPlaceType { Low, Up, HalfAdjusting };
  template <class T>
  using Weighted = std::vector<std::pair<T, int>>;

  /// From 0 to `len` - 1; 0 when `len` is 0.
  static int RandomIndex(int len);
  /// Throws for an empty list.
  static int RandomIntList(const std::vector<int>& lst) { return lst.at(AnyPlace(lst.size())); }
  /// Throws for an empty list.
  template <class T>
  static T Pick(const std::vector<T>& lst) {
    return lst.at(AnyPlace(lst.size()));
  }
  template <class T, size_t kCount>
  static T Pick(const T (&choices)[kCount]) {
    return choices[AnyPlace(kCount)];
  }
  /// A point on the circle, not inside it.
  static Vec3 RandomXZOnCircle(float radius);

  /// Shuffles in place by swapping each element with any other.
  template <class T>
  static std::vector<T>& RandomList(std::vector<T>& lst) {
    for (T& item : lst) std::swap(item, lst[AnyPlace(lst.size())]);
    return lst;
  }

  /// The weights cover ranges one after another, and the first range that holds the draw wins. A negative weight
  /// covers nothing and moves the later ranges back. Nothing is picked when no range holds the draw.
  static std::optional<size_t> RandomPlace(const std::vector<int>& weights);

  template <class T>
  static std::optional<T> RandomOne(const Weighted<T>& lst) {
    const auto place = RandomPlace(WeightsOf(lst));
    return place ? std::optional(lst[*place].first) : std::nullopt;
  }

  /// Up to `count` different entries, in the order picked; all of them in their order when there are no more.
  template <class T>
  static std::vector<T> RandomByCount(const Weighted<T>& lst, int count) {
    std::vector<T> picks;
    for (const size_t place : RandomPlaces(WeightsOf(lst), count)) picks.push_back(lst[place].first);
    return picks;
  }
  template <class T>
  static std::vector<T> RandomByCount(const std::vector<T>& lst, int count) {
    std::vector<T> picks;
    for (const size_t place : RandomPlaces(std::vector(lst.size(), 1), count)) picks.push_back(lst[place]);
    return picks;
  }

  /// Normally distributed around `u` with the spread `d`, at most `l` away if that is positive, and rounded to
  /// `decimalPlace` decimals unless that is negative.
  static float Normal_rand(float u, float d, float l, int decimalPlace);
  /// The same from texts, with as many decimals as `inU` has.
  static float Normal_rand(std::string_view inU, std::string_view inD, std::string_view inL);
  static int ParseDecimalPlace(std::string_view num);
  static float MakeDecimalPlace(float v, int decimalPlace, MakeDecimalPlaceType type);

  /// When the n-th try since the last success has the chance n * `c`, this is the average chance; and back.
  static float PfromC(float c);
  static float CfromP(float p);

 private:
  static size_t AnyPlace(size_t size) { return static_cast<size_t>(RandomIndex(static_cast<int>(size))); }
  static std::vector<size_t> RandomPlaces(std::vector<int> weights, int count);

  template <class T>
  static std::vector<int> WeightsOf(const Weighted<T>& lst) {
    std::vector<int> weights;
    for (const auto& entry : lst) weights.push_back(entry.second);
    return weights;
  }
};

}  // namespace kestrow

#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/math.h"
#include "base/random.h"
#include "base/rounding.h"

namespace kestrow {

struct KeyIntValue {
  int Key = 0;
  int Value = 0;
};

struct MathUtil {
  static float DistanceXY(Vec3 a, Vec3 b) { return Distance(Vec2(a), Vec2(b)); }
  /// From the system's cryptographic source.
  static int GetRandomSeed() { return static_cast<int>(SecureRandomSeed()); }
  /// A generator of its own, seeded from the shared one so that a run can be repeated.
  static Random FreshRandom();

  /// `count` different elements, the heavier ones more likely and earlier; the whole list unless `count` is between.
  template <class T, class Weigh>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count, Weigh getWeight) {
    Random random = FreshRandom();
    return GetRandomList(list, count, getWeight, random);
  }
  /// The same, from a generator of the caller's.
  template <class T, class Weigh>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count, Weigh getWeight, Random& random) {
    if (count <= 0 || count >= std::ssize(list)) return list;
    int spread = 0;
    for (const T& item : list) spread = SaturatingAdd(spread, SaturatingAdd<int>(getWeight(item), 1));
    std::vector<std::pair<int64_t, const T*>> scores;
    for (const T& item : list) scores.emplace_back(int64_t{getWeight(item)} + random.Range(0, spread), &item);
    std::ranges::stable_sort(scores, std::greater(), [](const auto& score) { return score.first; });
    std::vector<T> picks;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) picks.push_back(*scores[i].second);
    return picks;
  }

  /// Shuffles in place so that every element leaves its position.
  template <class T>
  static std::vector<T>& SortRandom(std::vector<T>& collection) {
    Random random = FreshRandom();
    return SortRandom(collection, random);
  }
  template <class T>
  static std::vector<T>& SortRandom(std::vector<T>& collection, Random& random) {
    for (size_t i = collection.size(); i-- > 1;) {
      std::swap(collection[i], collection[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    }
    return collection;
  }
};

}  // namespace kestrow

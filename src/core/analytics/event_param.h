#pragma once

#include <string>
#include <vector>

#include "base/json/json.h"

namespace kestrow {

/// The parameters of one analytics event.
class EventParam {
 public:
  /// `value` is a text, a number, a bool, or a vector of texts or numbers.
  template <class T>
  EventParam& Put(std::string key, const T& value) {
    if constexpr (std::is_constructible_v<Json, T>) {
      mEntries.push_back({RankOf<T>(), std::move(key), value});
    } else {
      mEntries.push_back({kListRank + RankOf<typename T::value_type>(), std::move(key),
                          Json::Array(std::vector<Json>(value.begin(), value.end()))});
    }
    return *this;
  }

  /// One compact JSON object: texts, whole numbers, reals, bools, then lists, each kind in the order it was put.
  std::string ToString() const;

 private:
  static constexpr int kListRank = 4;

  template <class T>
  static constexpr int RankOf() {
    return std::is_same_v<T, bool> ? 3 : std::is_floating_point_v<T> ? 2 : std::is_integral_v<T> ? 1 : 0;
  }

  struct Entry {
    int rank;
    std::string key;
    Json value;
  };
  std::vector<Entry> mEntries;
};

}  // namespace kestrow

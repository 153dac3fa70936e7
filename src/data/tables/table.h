#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/json/record.h"

namespace kestrow {

/// Logs that `table` has no row `key`. The ids 0 and -1 stand for "none" and are not logged.
void ReportMissingRow(std::string_view table, int key);
void ReportMissingRow(std::string_view table, const std::string& key);
[[noreturn]] void ThrowMissingRow(std::string_view table, int key);
[[noreturn]] void ThrowMissingRow(std::string_view table, const std::string& key);

/// The rows of one configuration table, in the order of its document. Rows stay where they are for the life of the
/// process, so a pointer to one may be kept.
template <class Row, class Key = int>
class Table {
 public:
  using Entry = std::pair<Key, Row>;

  explicit Table(std::string_view name) : mName(name) {}

  /// Takes its rows from an object whose members are named by the keys. When it throws, the table is as it was.
  void Read(const Json& rows) {
    if (rows.IsNull()) return;
    auto entries = std::make_unique<Entry[]>(rows.Members().size());
    std::unordered_map<Key, size_t> places;
    for (const auto& [name, row] : rows.Members()) {
      const auto [key, place] = *places.try_emplace(FromJson<Key>(name), places.size()).first;
      entries[place].first = key;
      ReadJson(row, entries[place].second);
    }
    mEntries = std::move(entries);
    mPlaces = std::move(places);
    Dic = {mEntries.get(), mPlaces.size()};
  }

  /// The row, or null after an error in the log.
  const Row* operator[](const Key& key) const {
    const Row* row = Find(key);
    if (!row) ReportMissingRow(mName, key);
    return row;
  }
  /// The row or null, where a miss is no fault.
  const Row* Find(const Key& key) const {
    const auto place = mPlaces.find(key);
    return place == mPlaces.end() ? nullptr : &Dic[place->second].second;
  }
  /// The row; throws `std::out_of_range` when there is none.
  const Row& At(const Key& key) const {
    const Row* row = Find(key);
    if (!row) ThrowMissingRow(mName, key);
    return *row;
  }
  bool Has(const Key& key) const { return mPlaces.contains(key); }

  std::span<const Entry> Dic;

 private:
  std::string_view mName;
  // Not an `OrderedMap`: one of those for each of the sixty row types takes half a minute to compile.
  std::unique_ptr<Entry[]> mEntries;
  std::unordered_map<Key, size_t> mPlaces;
};

}  // namespace kestrow

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/ordered_map.h"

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
  explicit Table(std::string_view name) : mName(name) {}

  /// The row, or null after an error in the log.
  const Row* operator[](const Key& key) const {
    const Row* row = Find(key);
    if (!row) ReportMissingRow(mName, key);
    return row;
  }
  /// The row or null, where a miss is no fault.
  const Row* Find(const Key& key) const { return FindValue(Dic, key); }
  /// The row; throws `std::out_of_range` when there is none.
  const Row& At(const Key& key) const {
    const Row* row = Find(key);
    if (!row) ThrowMissingRow(mName, key);
    return *row;
  }
  bool Has(const Key& key) const { return Dic.contains(key); }

  OrderedMap<Key, Row> Dic;

 private:
  std::string_view mName;
};

}  // namespace kestrow

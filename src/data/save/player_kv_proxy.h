#pragma once

#include <string>
#include <string_view>

#include "base/json/json.h"
#include "data/data_interface.h"
#include "data/save/kv_key.h"

namespace kestrow {

/// Small pieces of player state that have no field of their own: flags, counters, times and short lists, as texts.
class PlayerKVProxy : public DataInterface {
 public:
  using KVKey = kestrow::KVKey;

  void Init() override;

  /// Empty when the key is missing.
  std::string Get(std::string_view key) const;
  /// 0 when the key is missing. A text that is no number is reported as damage, removed and read as 0.
  int GetInt(std::string_view key);
  double GetDouble(std::string_view key);
  /// Reaches the record at once, and the file with the next save.
  void Set(std::string_view key, std::string value);

  bool HasFlag(std::string_view key) const { return !Get(key).empty(); }
  void SetFlag(std::string_view key) { Set(key, "1"); }

 private:
  template <class Number>
  Number GetNumber(std::string_view key);
  /// Reads each value that `kKVShapes` lists, as its readers will, so that its damage is reported now.
  void CheckShapes();

  Json mValues = Json::Object();
};

}  // namespace kestrow

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/text/text.h"

// Readers for texts out of the player record. One bad entry must cost neither the start nor the other entries, so
// they skip it and report the damage. `field` names the text in the log.

namespace kestrow {

/// Logs the damage and keeps a copy of the record's file as it was loaded.
void ReportDamagedText(std::string_view field, std::string_view text);

/// Reads "1|2|3"; "0" is the empty list.
template <class Number>
std::vector<Number> ReadStoredList(std::string_view field, std::string_view text) {
  std::vector<Number> list;
  if (text == "0") return list;
  for (const std::string& entry : Split(text, '|', EmptyFields::Skip)) {
    if (const auto number = TryParse<Number>(entry)) {
      list.push_back(*number);
    } else {
      ReportDamagedText(field, entry);
    }
  }
  return list;
}

/// Reads "1,5|2,7". Of two entries with one key, the first holds.
OrderedMap<int, int> ReadStoredMap(std::string_view field, std::string_view text);

}  // namespace kestrow

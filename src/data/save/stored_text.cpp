/*
 * Reads stored texts entry by entry, reporting each damaged entry and keeping the rest.
 */
#include "data/save/stored_text.h"

#include "core/log.h"
#include "data/save/client_data_manager.h"

namespace kestrow {

void ReportDamagedText(std::string_view field, std::string_view text) {
  Log::Warning("Skipped a damaged entry of {}: {}", field, text);
  ClientDataManager::Instance().PreserveLoadedFile();
}

OrderedMap<int, int> ReadStoredMap(std::string_view field, std::string_view text) {
  OrderedMap<int, int> map;
  for (const std::string& entry : Split(text, '|', EmptyFields::Skip)) {
    const std::vector<std::string> parts = Split(entry, ',');
    const auto key = TryParse<int>(parts.front());
    const auto value = TryParse<int>(parts.back());
    // The size check catches "5", whose only part parses as both key and value, and "1,2,3". It
    // also comes before emplace, so a malformed entry never reaches the map.
    if (parts.size() != 2 || !key || !value || !map.emplace(*key, *value).second) ReportDamagedText(field, entry);
  }
  return map;
}

}  // namespace kestrow

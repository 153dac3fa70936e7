/*
 * Sorts a copy of the entries by rank before writing them as JSON, so the event itself stays
 * unchanged.
 */
#include "core/analytics/event_param.h"

#include <algorithm>

namespace kestrow {

std::string EventParam::ToString() const {
  std::vector<Entry> entries = mEntries;
  std::ranges::stable_sort(entries, {}, &Entry::rank);
  Json object = Json::Object();
  for (Entry& entry : entries) object.Set(std::move(entry.key), std::move(entry.value));
  return object.Dump();
}

}  // namespace kestrow

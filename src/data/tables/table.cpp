#include "data/tables/table.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/io/console.h"

namespace kestrow {

void ReportMissingRow(std::string_view table, int key) {
  if (key != 0 && key != -1) ReportMissingRow(table, std::to_string(key));
}

void ReportMissingRow(std::string_view table, const std::string& key) {
  // Straight to the console, so that no log level hides a hole in the tables.
  Console::Error(fmt::format("这个 key: {} 没有找到 {}", key, table));
}

void ThrowMissingRow(std::string_view table, int key) { ThrowMissingRow(table, std::to_string(key)); }

void ThrowMissingRow(std::string_view table, const std::string& key) {
  throw std::out_of_range(fmt::format("{} has no row {}", table, key));
}

}  // namespace kestrow

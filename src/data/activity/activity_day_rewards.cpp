/*
 * Converts a day's picked rewards to and from one line of text, divided by '&', '#', '^', '%' and
 * '*' from the outside in. Reading skips an entry or row that lacks its separator; writing makes a
 * single entry.
 */
#include "data/activity/activity_day_rewards.h"

#include "base/text/format.h"
#include "base/text/text.h"

namespace kestrow {

std::optional<DayRewards> ReadDayRewards(const std::string& text) {
  for (const std::string& entry : Split(text, '&', EmptyFields::Skip)) {
    const size_t hash = entry.find('#');
    if (hash == std::string::npos) continue;
    // A build time that cannot be read becomes 0, and the entry still counts.
    DayRewards rewards{.buildTime = ParseOr(std::string_view(entry).substr(0, hash), 0.0)};
    for (const std::string& row : Split(entry.substr(hash + 1), '^', EmptyFields::Skip)) {
      const size_t percent = row.find('%');
      if (percent == std::string::npos) continue;
      std::vector<BaseItem> items;
      for (const std::string& item : Split(row.substr(percent + 1), '*', EmptyFields::Skip)) {
        // "0" marks a row without items, so "100#7%0" gives the time 100 and row 7 with an empty
        // list.
        if (item == "0") continue;
        try {
          items.push_back(BaseItem::Parse(item));
        } catch (const std::exception&) {
          // A damaged item pays nothing.
        }
      }
      rewards.rows.emplace_back(ParseOr(Trim(row.substr(0, percent)), 0), std::move(items));
    }
    return rewards;
  }
  return std::nullopt;
}

std::string WriteDayRewards(const DayRewards& rewards) {
  std::vector<std::string> rows;
  for (const auto& [id, items] : rewards.rows) {
    std::vector<std::string> texts;
    for (const BaseItem& item : items) texts.push_back(item.ToString());
    rows.push_back(fmt::format("{}%{}", id, texts.empty() ? "0" : Join(texts, "*")));
  }
  return fmt::format("{}#{}", rewards.buildTime, Join(rows, "^"));
}

}  // namespace kestrow

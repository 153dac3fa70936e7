#pragma once

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "base/text/format.h"
#include "battle/idle/income/player_fang_zhi_proxy.h"
#include "battle/idle/progression/player_mini_proxy.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/items/base_item.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"

/// What the idle income's files share: the clock, the record, and the text form of its lists.
namespace kestrow::idle_income {

inline double Now() { return DateTimeUtil::GetTimeNow(); }
inline PlayerKVProxy& Store() { return *DB().PlayerKVProxy; }
inline PlayerMiniProxy& Mini() { return *DB().PlayerMiniProxy; }

/// Reads a list of rewards out of the record: one bad entry costs only itself.
inline std::vector<BaseItem> ReadRewards(std::string_view field, std::string_view text) {
  std::vector<BaseItem> items;
  if (text.empty() || text == "0") return items;
  for (const std::string& entry : Split(text, '|', EmptyFields::Skip)) {
    try {
      items.push_back(BaseItem::Parse(entry));
    } catch (const std::exception&) {
      ReportDamagedText(field, entry);
    }
  }
  return items;
}

inline std::string WriteRewards(const std::vector<BaseItem>& items) {
  std::vector<std::string> texts;
  for (const BaseItem& item : items) texts.push_back(item.ToString());
  return texts.empty() ? "0" : Join(texts, "|");
}

/// Adds to the entry of the same id, or appends.
inline void AddTo(std::vector<BaseItem>& items, const BaseItem& item) {
  const auto same = std::ranges::find(items, item.id, &BaseItem::id);
  if (same == items.end()) {
    items.push_back(item);
  } else {
    same->value += item.value;
  }
}

inline Decimal Whole(double amount) { return Decimal(static_cast<int64_t>(std::ceil(amount))); }

}  // namespace kestrow::idle_income

namespace kestrow {

/// While it lives, the shared draws come from the idle income's own stream, so that what the income rolls leaves the
/// draws of a battle as they would be without it.
class PlayerFangZhiProxy::OwnDraws {
 public:
  explicit OwnDraws(Random& stream) : mStream(stream), mShared(SharedRandom()) { SharedRandom() = mStream; }
  ~OwnDraws() {
    mStream = SharedRandom();
    SharedRandom() = mShared;
  }
  OwnDraws(const OwnDraws&) = delete;
  OwnDraws& operator=(const OwnDraws&) = delete;

 private:
  Random& mStream;
  Random mShared;
};

}  // namespace kestrow

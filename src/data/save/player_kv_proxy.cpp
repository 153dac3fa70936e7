/*
 * Holds the store as one JSON object parsed from the record's KV text, and writes the whole object
 * back to that text at each Set. Init drops values of the wrong kind, then CheckShapes reads the
 * listed keys through the same getters that are used later. Those getters repair what they read,
 * which is why they are not const. A record must be held before any of this runs, as PlayerRecord
 * throws without one.
 */
#include "data/save/player_kv_proxy.h"

#include <cmath>

#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/stored_text.h"
#include "data/save/text_codecs.h"

namespace kestrow {

KESTROW_PROXY(PlayerKVProxy);

void PlayerKVProxy::Init() {
  const std::string& text = PlayerRecord().KV;
  if (text.empty()) return;
  if (auto values = Json::TryParse(text); values && values->IsObject()) {
    mValues = std::move(*values);
    // Values are texts; one of another kind is dropped, and the store written without it.
    std::vector<std::string> damaged;
    // Only collects the keys, because removing a member here would change the object while it is
    // being walked.
    for (const auto& [key, value] : mValues.Members()) {
      if (!value.IsString() && !value.IsNumber()) damaged.push_back(key);
    }
    for (const std::string& key : damaged) {
      // Reported before the removal, while the value can still be dumped.
      ReportDamagedText(key, mValues[key].Dump());
      mValues.Remove(key);
    }
    if (!damaged.empty()) PlayerRecord().KV = mValues.Dump();
  } else {
    ReportDamagedText("KV", text);
    PlayerRecord().KV = mValues.Dump();
  }
  CheckShapes();
}

void PlayerKVProxy::CheckShapes() {
  for (const auto& [key, shape] : kKVShapes) {
    if (!mValues.Has(key)) continue;
    switch (shape) {
      // The result is not needed: the call is made for the report and the blanking that a bad text
      // causes.
      case KVShape::Int: GetInt(key); break;
      case KVShape::Double: GetDouble(key); break;
      case KVShape::IntList: {
        // What was skipped leaves the store, or every start would find the same damage again.
        const std::string text = Get(key);
        const std::string read = LogicUtil::ListToString(ReadStoredList<int>(key, text));
        // A difference means that the text held more than the readable numbers in their usual
        // form. If none could be read, the entry becomes empty.
        if (!text.empty() && read != text) Set(key, read);
        break;
      }
    }
  }
}

std::string PlayerKVProxy::Get(std::string_view key) const { return mValues[key].ToText(); }

template <class Number>
Number PlayerKVProxy::GetNumber(std::string_view key) {
  const std::string text = Get(key);
  if (text.empty()) return 0;
  // The finite test matters for doubles, where a parsed infinity or NaN would upset later
  // comparisons.
  if (const auto number = TryParse<Number>(text); number && std::isfinite(*number)) return *number;
  ReportDamagedText(key, text);
  // The key stays with an empty text, so the next read returns 0 above without a second report.
  Set(key, "");
  return 0;
}

int PlayerKVProxy::GetInt(std::string_view key) { return GetNumber<int>(key); }

double PlayerKVProxy::GetDouble(std::string_view key) { return GetNumber<double>(key); }

void PlayerKVProxy::Set(std::string_view key, std::string value) {
  mValues.Set(std::string(key), std::move(value));
  PlayerRecord().KV = mValues.Dump();
}

}  // namespace kestrow

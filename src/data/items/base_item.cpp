/*
 * Converts an item amount to and from its two written forms, "id,amount" text and a JSON object.
 * Both write the amount as decimal text, so `ToJson` never turns it into a JSON number.
 */
#include "data/items/base_item.h"

#include "base/json/json.h"
#include "base/text/text.h"

namespace kestrow {

BaseItem BaseItem::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() < 2) throw std::invalid_argument("No amount in \"" + std::string(text) + "\"");
  return {kestrow::Parse<int>(parts[0]), Decimal::Parse(parts[1])};
}

BaseItem BaseItem::FromJson(const Json& json) {
  return {json.At("id").AsInt(), Decimal::TryParse(json["value"].ToText()).value_or(0)};
}

std::string BaseItem::ToString() const { return std::to_string(id) + ',' + value.ToString(); }

Json BaseItem::ToJson() const { return Json::Object({{"id", id}, {"value", value.ToString()}}); }

}  // namespace kestrow

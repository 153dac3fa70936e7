/*
 * Turns containers into separator-joined texts and back. The short overloads supply the number
 * conversion and default separators, and maps are written as lists whose items are key and value
 * pairs. Nothing is escaped, so no item's text may contain a separator, and a text must be read
 * with the separators it was written with.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/text/format.h"
#include "base/text/text.h"

/// How lists ("1|2|3", or "0" when empty) and maps ("1,5|2,7") are kept in the text fields of the player record.
/// The readers here are strict and throw; `data/save/stored_text.h` has the forgiving ones.
namespace kestrow::LogicUtil {

template <class List, class ToTextFunction>
std::string ListToString(const List& list, ToTextFunction toText, char split, std::string_view emptySign) {
  std::vector<std::string> texts;
  for (const auto& item : list) texts.push_back(toText(item));
  // The view points at the parameter itself, which lives until Join has returned.
  return texts.empty() ? std::string(emptySign) : Join(texts, std::string_view(&split, 1));
}

template <class Number>
std::string ListToString(const std::vector<Number>& list, char split = '|', std::string_view emptySign = "0") {
  return ListToString(
      list, [](const Number& number) { return ToText(number); }, split, emptySign);
}

template <class FromTextFunction>
auto StringToList(std::string_view text, FromTextFunction fromText, char split, std::string_view emptySign) {
  // The item type is whatever fromText returns; the call inside decltype is never run.
  std::vector<decltype(fromText(std::string()))> list;
  if (text == emptySign) return list;
  // Empty pieces are dropped before conversion, so "1||2" gives two items and does not throw.
  for (const std::string& piece : Split(text, split, EmptyFields::Skip)) list.push_back(fromText(piece));
  return list;
}

template <class Number>
std::vector<Number> StringToList(std::string_view text, char split = '|', std::string_view emptySign = "0") {
  return StringToList(text, Parse<Number>, split, emptySign);
}

template <class Map>
std::string DictionaryToString(const Map& map, char split1 = '|', char split2 = ',') {
  return ListToString(
      map, [split2](const auto& entry) { return ToText(entry.first) + split2 + ToText(entry.second); }, split1, "");
}

template <class Key, class Value>
OrderedMap<Key, Value> StringToDictionary(std::string_view text, char split1 = '|', char split2 = ',') {
  OrderedMap<Key, Value> map;
  for (const std::string& entry : Split(text, split1, EmptyFields::Skip)) {
    const std::vector<std::string> parts = Split(entry, split2);
    // Only a missing value is refused here. Parts after the second are ignored: "1,5,9" gives key
    // 1 and value 5, where ReadStoredMap would report the entry.
    if (parts.size() < 2) throw std::invalid_argument("No value in \"" + entry + "\"");
    const bool isNew = map.emplace(Parse<Key>(parts[0]), Parse<Value>(parts[1])).second;
    if (!isNew) throw std::invalid_argument("Repeated key in \"" + entry + "\"");
  }
  return map;
}

}  // namespace kestrow::LogicUtil

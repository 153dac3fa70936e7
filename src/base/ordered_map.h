#pragma once

#include <tsl/ordered_map.h>

#include <type_traits>

namespace kestrow {

/// A hash map that iterates in insertion order. Inserting keeps pointers to values valid; erasing does not.
/// Iterators give read-only pairs: change a value through `it.value()`, `operator[]` or `FindValue`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

/// The value stored under `key`, or null.
template <class Key, class Value>
Value* FindValue(OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it.value();
}

template <class Key, class Value>
const Value* FindValue(const OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
  const auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

/// A copy of the value stored under `key`, or `fallback`.
template <class Key, class Value>
Value ValueOr(const OrderedMap<Key, Value>& map, const std::type_identity_t<Key>& key,
              std::type_identity_t<Value> fallback = {}) {
  const Value* value = FindValue(map, key);
  return value ? *value : fallback;
}

}  // namespace kestrow

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/json/json.h"

/// Declares the members of a plain struct from one field list, from which JSON, defaults, merging and access by name
/// all follow:
///
///     #define KESTROW_ENERGY_FIELDS(FIELD) FIELD(int, id) FIELD(int, cost, 50) FIELD(int, best, 0, MergeRule::Larger)
///     struct EnergyData { KESTROW_RECORD(EnergyData, KESTROW_ENERGY_FIELDS) };
///
/// A field is a type, a name, an optional default and an optional tag (an enum value for the owner's use). The type is
/// a bool, a number, an enum, a text, `Json`, another record, or a vector, optional or map of those; give a type with
/// a comma an alias, and put a default with a comma in parentheses. A table costs compile time only where it is used.
#define KESTROW_RECORD(Type, FIELDS)                                                  \
  FIELDS(KESTROW_RECORD_MEMBER)                                                       \
  using RecordType = Type;                                                            \
  template <class Self = Type>                                                        \
  static std::span<const ::kestrow::FieldInfo> FieldTable() {                         \
    static constexpr ::kestrow::FieldInfo kFields[] = {FIELDS(KESTROW_RECORD_ENTRY)}; \
    return kFields;                                                                   \
  }

#define KESTROW_RECORD_FIRST(first, ...) first
#define KESTROW_RECORD_TAG(initial, ...) static_cast<int>(KESTROW_RECORD_FIRST(__VA_ARGS__ __VA_OPT__(, ) 0))
#define KESTROW_RECORD_MEMBER(type, name, ...) type name = KESTROW_RECORD_FIRST(__VA_ARGS__ __VA_OPT__(, ){});
#define KESTROW_RECORD_ENTRY(type, name, ...)                                                        \
  {#name, &::kestrow::kFieldType<decltype(Self::name)>, &::kestrow::FieldAddress<Self, &Self::name>, \
   KESTROW_RECORD_TAG(__VA_ARGS__)},

namespace kestrow {

template <class T>
concept Record = requires {
  typename T::RecordType;
};

/// Writes any value that may be a field.
template <class T>
Json ToJson(const T& value);

/// Reads any value that may be a field. A member that is absent or null leaves its field as it is and unknown members
/// are ignored; a value of the wrong kind throws `JsonError`, naming the field.
template <class T>
void ReadJson(const Json& json, T& value);

/// Reads into a new value, so that absent and null members get their defaults.
template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

/// What can be done with a value whose type is not known to the caller. There is one instance for each type.
struct FieldType {
  Json (*write)(const void* value);
  void (*read)(const Json& json, void* value);
  void (*copy)(const void* from, void* to);
};

template <class T>
inline constexpr FieldType kFieldType = {
    [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
    [](const Json& json, void* value) { ReadJson(json, *static_cast<T*>(value)); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); }};

template <class Owner, auto kMember>
void* FieldAddress(void* record) {
  return &(static_cast<Owner*>(record)->*kMember);
}

/// One entry of `Type::FieldTable()`. Its operations take a record of that same type.
struct FieldInfo {
  std::string_view name;
  const FieldType* type;
  void* (*address)(void* record);
  int tag;

  /// The field inside `record`, or null when it is not a `T`.
  template <class T, Record R>
  T* As(R& record) const {
    return type == &kFieldType<T> ? static_cast<T*>(address(&record)) : nullptr;
  }
  template <class T, Record R>
  const T* As(const R& record) const {
    return As<T>(const_cast<R&>(record));
  }

  template <Record R>
  Json Get(const R& record) const {
    return type->write(address(const_cast<R*>(&record)));
  }
  template <Record R>
  void Set(R& record, const Json& value) const {
    type->read(value, address(&record));
  }
  template <Record R>
  void Copy(const R& from, R& to) const {
    type->copy(address(const_cast<R*>(&from)), address(&to));
  }
};

/// The field of that name, or null.
const FieldInfo* FindField(std::span<const FieldInfo> fields, std::string_view name);

template <Record R>
const FieldInfo* FindField(std::string_view name) {
  return FindField(R::FieldTable(), name);
}

/// Copies from `from` into `to` every field for which `takes(field)` answers true.
template <Record R, class Predicate>
void MergeFields(const R& from, R& to, Predicate takes) {
  for (const FieldInfo& field : R::FieldTable()) {
    if (takes(field)) field.Copy(from, to);
  }
}

namespace detail {

Json WriteRecord(std::span<const FieldInfo> fields, const void* record);
void ReadRecord(std::span<const FieldInfo> fields, const Json& json, void* record);

template <class T>
concept JsonMap = requires {
  typename T::mapped_type;
};
template <class T>
concept JsonOptional = std::is_same_v<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonList = std::is_same_v<T, std::vector<typename T::value_type>>;

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    return detail::WriteRecord(T::FieldTable(), &value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (detail::JsonOptional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::JsonList<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Add(ToJson(item));
    return array;
  } else if constexpr (detail::JsonMap<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(ToJson(key).ToText(), ToJson(item));
    return object;
  } else {
    return value;
  }
}

template <class T>
void ReadJson(const Json& json, T& value) {
  if (json.IsNull()) return;
  if constexpr (Record<T>) {
    detail::ReadRecord(T::FieldTable(), json, &value);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.AsInt());
  } else if constexpr (detail::JsonOptional<T>) {
    value = FromJson<typename T::value_type>(json);
  } else if constexpr (detail::JsonList<T>) {
    T list;
    for (const Json& item : json.Items()) list.push_back(FromJson<typename T::value_type>(item));
    value = std::move(list);
  } else if constexpr (detail::JsonMap<T>) {
    T map;
    for (const auto& [key, item] : json.Members()) {
      map.insert_or_assign(FromJson<typename T::key_type>(key), FromJson<typename T::mapped_type>(item));
    }
    value = std::move(map);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = json;
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::is_same_v<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_same_v<T, Decimal>) {
    value = json.AsDecimal();
  } else if constexpr (std::is_same_v<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::is_same_v<T, uint64_t>) {
    value = json.AsUint64();
  } else {
    const int64_t number = json.AsInt64();
    if (!std::in_range<T>(number)) throw JsonError("The value is out of range");
    value = static_cast<T>(number);
  }
}

}  // namespace kestrow

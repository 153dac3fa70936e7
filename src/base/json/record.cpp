/*
 * Converts records to and from JSON by walking their field tables, reaching each field through an
 * untyped address and its type's own functions.
 */
#include "base/json/record.h"

#include <algorithm>

namespace kestrow {

const FieldInfo* FindField(std::span<const FieldInfo> fields, std::string_view name) {
  const auto it = std::ranges::find(fields, name, &FieldInfo::name);
  return it == fields.end() ? nullptr : &*it;
}

Json detail::WriteRecord(std::span<const FieldInfo> fields, const void* record) {
  Json object = Json::Object();
  for (const FieldInfo& field : fields) {
    // `address` takes a mutable pointer, but `write` only gets a const one.
    object.Set(std::string(field.name), field.type->write(field.address(const_cast<void*>(record))));
  }
  return object;
}

void detail::ReadRecord(std::span<const FieldInfo> fields, const Json& json, void* record) {
  for (const auto& [name, value] : json.Members()) {
    const FieldInfo* field = FindField(fields, name);
    if (!field) continue;
    try {
      field->type->read(value, field->address(record));
    } catch (const JsonError& error) {
      // Each nested record adds its prefix, so a bad `id` inside `item` reads "item: id: ...".
      throw JsonError(name + ": " + error.what());
    }
  }
}

}  // namespace kestrow

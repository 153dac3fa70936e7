/*
 * Finds a record's field by name and passes it to the caller's action; an unknown name or a failed
 * conversion ends in a log entry.
 */
#include "core/util/fields_op_util.h"

#include "core/log.h"
#include "core/type_name.h"

namespace kestrow {

void FieldsOpUtil::Use(std::span<const FieldInfo> fields, const std::type_info& type, std::string_view fieldname,
                       std::string_view operation, const FieldUser& use) {
  const FieldInfo* field = FindField(fields, fieldname);
  if (!field) {
    Log::Error("[{}] fieldname[{}] not find in type[{}]", operation, fieldname, TypeName(type));
    return;
  }
  // Only `JsonError` is caught, so anything else that `use` throws reaches the caller.
  try {
    use(*field);
  } catch (const JsonError&) {
    Log::Error("[{}] InvalidCastException.", operation);
  }
}

}  // namespace kestrow

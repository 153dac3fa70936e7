#pragma once

#include <functional>
#include <typeinfo>

#include "base/json/record.h"

namespace kestrow {

/// Reaches a record's fields by name, as for the numbered columns of a table row. A name that the record lacks, or a
/// value that does not convert, is logged; a getter then answers 0 or nothing, and a setter changes nothing.
class FieldsOpUtil {
 public:
  template <Record R>
  static int GetFieldInt(const R& instance, std::string_view fieldname) {
    return Get(instance, fieldname, "GetFieldInt", &Json::AsInt);
  }
  template <Record R>
  static float GetFieldFloat(const R& instance, std::string_view fieldname) {
    return Get(instance, fieldname, "GetFieldFloat", &Json::AsFloat);
  }
  template <Record R>
  static std::string GetFieldString(const R& instance, std::string_view fieldname) {
    return Get(instance, fieldname, "GetFieldString", &Json::ToText);
  }
  /// Null unless the field is a list of `T`.
  template <class T = int, Record R>
  static const std::vector<T>* GetFieldList(const R& instance, std::string_view fieldname) {
    const std::vector<T>* list = nullptr;
    Use<R>(fieldname, "GetFieldList", [&](const FieldInfo& field) { list = field.As<std::vector<T>>(instance); });
    return list;
  }

  /// A whole-number field takes the nearest value, halves going to the even one.
  template <Record R>
  static void SetFieldFloat(R& instance, std::string_view fieldname, float value) {
    Change(instance, fieldname, "SetFieldFloat", [value](const Json&) { return value; });
  }
  template <Record R>
  static void AddToFieldFloat(R& instance, std::string_view fieldname, float value) {
    Change(instance, fieldname, "AddToFieldFloat", [value](const Json& old) { return old.AsFloat() + value; });
  }
  template <Record R>
  static void AddToFieldInt(R& instance, std::string_view fieldname, int value) {
    Change(instance, fieldname, "AddToFieldInt", [value](const Json& old) { return int64_t{old.AsInt()} + value; });
  }
  template <Record R>
  static void MulToField(R& instance, std::string_view fieldname, float value) {
    Change(instance, fieldname, "MulToField", [value](const Json& old) { return old.AsFloat() * value; });
  }
  template <Record R>
  static void CopyField(R& des, const R& src, std::string_view fieldname) {
    Use<R>(fieldname, "CopyField", [&](const FieldInfo& field) { field.Copy(src, des); });
  }

 private:
  using FieldUser = std::function<void(const FieldInfo&)>;

  static void Use(std::span<const FieldInfo> fields, const std::type_info& type, std::string_view fieldname,
                  std::string_view operation, const FieldUser& use);

  template <Record R>
  static void Use(std::string_view fieldname, std::string_view operation, const FieldUser& use) {
    Use(R::FieldTable(), typeid(R), fieldname, operation, use);
  }

  template <Record R, class Value>
  static Value Get(const R& instance, std::string_view fieldname, std::string_view operation,
                   Value (Json::*convert)() const) {
    Value value{};
    Use<R>(fieldname, operation, [&](const FieldInfo& field) { value = (field.Get(instance).*convert)(); });
    return value;
  }

  template <Record R, class Rule>
  static void Change(R& instance, std::string_view fieldname, std::string_view operation, Rule rule) {
    Use<R>(fieldname, operation, [&](const FieldInfo& field) { field.Set(instance, rule(field.Get(instance))); });
  }
};

}  // namespace kestrow

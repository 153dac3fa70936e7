#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/decimal.h"

namespace kestrow {

/// Thrown for a malformed document, a missing member and a value of the wrong kind.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order and numbers keep their own digits, so nothing is lost on the way through.
///
///     Json item = Json::Object({{"id", 1001}, {"value", amount}});
///     int id = item.At("id").AsInt();
class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Json>;
  static constexpr size_t kMaxDepth = 64;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  template <std::integral Int>
  Json(Int value) : Json(Kind::Number, std::to_string(value)) {}
  /// NaN and the infinities have no JSON form and become null.
  Json(float value);
  Json(double value);
  Json(const Decimal& value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<Member> members = {});

  /// Throws `JsonError` for anything but one whole document nested at most `kMaxDepth` deep.
  /// Of two members with one name, the later value holds.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);

  /// The text with no blanks.
  std::string Dump() const;
  /// One member or item a line, two blanks a level.
  std::string DumpIndented() const;

  Kind GetKind() const { return mKind; }
  bool IsNull() const { return mKind == Kind::Null; }
  bool IsBool() const { return mKind == Kind::Bool; }
  bool IsNumber() const { return mKind == Kind::Number; }
  bool IsString() const { return mKind == Kind::String; }
  bool IsArray() const { return mKind == Kind::Array; }
  bool IsObject() const { return mKind == Kind::Object; }

  /// The conversions take any scalar that spells a value of the wanted type ("12" is an int, 1 is true, 2.5 rounds to
  /// the int 2) and throw `JsonError` for null, a container or a value out of range.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  uint64_t AsUint64() const;
  float AsFloat() const;
  double AsDouble() const;
  Decimal AsDecimal() const;
  const std::string& AsString() const;
  /// Never throws: a string itself, a number's digits, "True" or "False", nothing for null, a container indented.
  std::string ToText() const;

  /// The member of that name, or null when there is none or this is no object.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// The member of that name; throws when it is missing.
  const Json& At(std::string_view name) const;
  /// The member of that name, or a null value.
  const Json& operator[](std::string_view name) const;
  /// Replaces a member in its place or adds it at the end, and gives the stored value. A null becomes an object.
  Json& Set(std::string name, Json value);
  bool Remove(std::string_view name);
  /// Appends an item and gives the stored value. A null becomes an array.
  Json& Add(Json item);

  /// Both are empty for null and throw for any other value of the wrong kind.
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;
  /// The number of items or members.
  size_t Size() const { return mItems.size() + mMembers.size(); }

  /// Equal kinds, equal digits and equal order.
  friend bool operator==(const Json& a, const Json& b);

 private:
  friend class JsonBuilder;
  Json(Kind kind, std::string text);
  void Require(Kind kind) const;

  Kind mKind = Kind::Null;
  std::string mText;
  std::vector<Json> mItems;
  std::vector<Member> mMembers;
};

}  // namespace kestrow

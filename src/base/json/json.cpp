/*
 * Holds a JSON value as a kind plus either a text, a list of items or a list of members, and
 * writes it out as a document. Numbers and booleans are kept as text and converted when an `As`
 * method asks, so digits are not lost in storage; a failed conversion throws `JsonError` through
 * `Converted`. A null doubles as an empty array or object: `Require` lets it pass, and `Add` or
 * `Set` then fixes its kind. `Writer` walks the tree recursively for both dump forms.
 */
#include "base/json/json.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text/format.h"
#include "base/text/text.h"

namespace kestrow {
namespace {

// JSON has no spelling for infinity or NaN, so these become null.
template <class Real>
Json::Kind KindOf(Real value) {
  return std::isfinite(value) ? Json::Kind::Number : Json::Kind::Null;
}

template <class Real>
std::string DigitsOf(Real value) {
  // The empty text makes such a value equal to any other null, since comparison includes the text.
  if (!std::isfinite(value)) return {};
  const std::string digits = FormatRoundTrip(value);
  // Digits with neither point nor exponent get ".0", so 3 is written 3.0 and still looks like a
  // real number.
  return digits.find_first_of(".E") == digits.npos ? digits + ".0" : digits;
}

template <class T>
T Converted(std::optional<T> value, std::string_view wanted) {
  if (!value) throw JsonError(fmt::format("The value is not {}", wanted));
  return *value;
}

template <class Int>
Int ToInteger(const Json& json) {
  // Reading the text directly comes first. Only a number that this refuses goes through `Decimal`,
  // where 1.5e3 is 1500 and 2.5 rounds half to even to 2; a string gets no such second chance.
  auto value = TryParse<Int>(json.AsString());
  if (!value && json.IsNumber()) value = TryParse<Int>(json.AsDecimal().Round().ToString());
  return Converted(value, "an integer in range");
}

// Serves one document: text and depth build up in the members, so each dump creates its own
// writer.
class Writer {
 public:
  explicit Writer(bool indented) : mIndented(indented) {}

  std::string Write(const Json& json) {
    Value(json);
    return ToValidUtf8(mText);  // One stray byte must not make a whole document unreadable.
  }

 private:
  void Value(const Json& json) {
    switch (json.GetKind()) {
      case Json::Kind::Null: mText += "null"; break;
      case Json::Kind::Bool:
      case Json::Kind::Number: mText += json.AsString(); break;
      case Json::Kind::String: Quote(json.AsString()); break;
      case Json::Kind::Array: Container('[', json.Items(), ']'); break;
      case Json::Kind::Object: Container('{', json.Members(), '}'); break;
    }
  }

  void Value(const Json::Member& member) {
    Quote(member.first);
    mText += mIndented ? ": " : ":";
    Value(member.second);
  }

  // Serves arrays and objects alike, as the overloads of `Value` pick the form of an entry and
  // lead back here for nested containers.
  template <class Entry>
  void Container(char open, const std::vector<Entry>& entries, char close) {
    mText += open;
    ++mDepth;
    for (const Entry& entry : entries) {
      // Comparing addresses finds the first entry, the only one without a comma before it.
      if (&entry != entries.data()) mText += ',';
      NewLine();
      Value(entry);
    }
    --mDepth;
    // An empty container stays on one line, as [] or {}.
    if (!entries.empty()) NewLine();
    mText += close;
  }

  void NewLine() {
    if (mIndented) mText.append("\n").append(2 * mDepth, ' ');
  }

  void Quote(std::string_view text) {
    // The two strings run in parallel: a character's position in the first selects its letter in
    // the second, so they must be changed together.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    mText += '"';
    for (const char c : text) {
      if (const size_t index = kEscaped.find(c); index != kEscaped.npos) {
        mText.append({'\\', kLetters[index]});
      } else if (static_cast<unsigned char>(c) < 0x20) {
        mText += fmt::format("\\u{:04x}", static_cast<int>(c));
      } else {
        mText += c;
      }
    }
    mText += '"';
  }

  bool mIndented;
  size_t mDepth = 0;
  std::string mText;
};

}  // namespace

Json::Json() = default;
Json::Json(Kind kind, std::string text) : mKind(kind), mText(std::move(text)) {}
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
Json::Json(float value) : Json(KindOf(value), DigitsOf(value)) {}
Json::Json(double value) : Json(KindOf(value), DigitsOf(value)) {}
Json::Json(const Decimal& value) : Json(Kind::Number, value.ToString()) {}
Json::Json(std::string value) : Json(Kind::String, std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would convert to `bool`, which C++ prefers over a
// conversion to a string class. The pointer must not be null.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is already a separate value when the swaps begin, so a value can be replaced by one
// of its own descendants; the old contents go away with `other`.
Json& Json::operator=(Json other) noexcept {
  mKind = other.mKind;
  mText.swap(other.mText);
  mItems.swap(other.mItems);
  mMembers.swap(other.mMembers);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json json(Kind::Array, {});
  json.mItems = std::move(items);
  return json;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json json(Kind::Object, {});
  // Going through `Set` means a repeated name keeps its first position and takes its last value.
  for (const auto& [name, value] : members) json.Set(name, value);
  return json;
}

std::string Json::Dump() const { return Writer(false).Write(*this); }
std::string Json::DumpIndented() const { return Writer(true).Write(*this); }

const std::string& Json::AsString() const {
  if (IsNull() || IsArray() || IsObject()) throw JsonError("The value is not a text, a number or a boolean");
  return mText;
}

bool Json::AsBool() const {
  // A number is true unless it is zero; a string has to be parseable as a boolean.
  return IsNumber() ? AsDouble() != 0 : Converted(kestrow::TryParse<bool>(AsString()), "a boolean");
}

int Json::AsInt() const { return ToInteger<int>(*this); }
int64_t Json::AsInt64() const { return ToInteger<int64_t>(*this); }
uint64_t Json::AsUint64() const { return ToInteger<uint64_t>(*this); }
// Parsing as a float directly avoids rounding first to double and then again.
float Json::AsFloat() const { return Converted(kestrow::TryParse<float>(AsString()), "a float"); }
double Json::AsDouble() const { return Converted(kestrow::TryParse<double>(AsString()), "a double"); }

Decimal Json::AsDecimal() const {
  // A number may carry an exponent, while a string may have blanks, commas or a trailing sign, so
  // each needs its own reader.
  return Converted(IsNumber() ? Decimal::FromScientific(mText) : Decimal::TryParse(AsString()), "a decimal");
}

std::string Json::ToText() const {
  if (IsBool()) return kestrow::ToText(AsBool());
  // A null yields an empty text here, unlike in `Dump`, which writes the word.
  return IsArray() || IsObject() ? DumpIndented() : mText;
}

// Searches in insertion order, so the cost grows with the number of members. A value without
// members gives a null pointer, not an error.
const Json* Json::Find(std::string_view name) const {
  const auto it = std::ranges::find(mMembers, name, &Member::first);
  return it == mMembers.end() ? nullptr : &it->second;
}

Json* Json::Find(std::string_view name) { return const_cast<Json*>(std::as_const(*this).Find(name)); }

const Json& Json::At(std::string_view name) const {
  if (const Json* member = Find(name)) return *member;
  throw JsonError(fmt::format("The member \"{}\" is missing", name));
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null stands for every missing member, so lookups can be chained and the returned
  // reference stays valid.
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

Json& Json::Set(std::string name, Json value) {
  // Checked before anything changes, so a refused call leaves the value as it was.
  Require(Kind::Object);
  mKind = Kind::Object;
  if (Json* member = Find(name)) return *member = std::move(value);
  // Growing the list may move the members, so references from earlier calls can dangle after a new
  // name is added.
  return mMembers.emplace_back(std::move(name), std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(mMembers, [name](const Member& member) { return member.first == name; }) > 0;
}

Json& Json::Add(Json item) {
  Require(Kind::Array);
  mKind = Kind::Array;
  return mItems.emplace_back(std::move(item));
}

const std::vector<Json>& Json::Items() const {
  // A null passes and yields an empty list, so a loop over a missing member simply does nothing.
  Require(Kind::Array);
  return mItems;
}

const std::vector<Json::Member>& Json::Members() const {
  Require(Kind::Object);
  return mMembers;
}

void Json::Require(Kind kind) const {
  if (mKind == kind || IsNull()) return;
  throw JsonError(kind == Kind::Array ? "The value is not an array" : "The value is not an object");
}

// Compares spelling and order: the numbers 1 and 1.0 differ, as do objects with the same members
// in another order.
bool operator==(const Json& a, const Json& b) {
  return a.mKind == b.mKind && a.mText == b.mText && a.mItems == b.mItems && a.mMembers == b.mMembers;
}

}  // namespace kestrow

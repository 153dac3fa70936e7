/*
 * Turns the authored text of a field into its value, and finds and copies the fields that an
 * object has listed. SplitAtAny cuts up lists and vectors, ParseNumber reads the numbers, and
 * ResolveNode walks a path from an origin node. Booleans, numbers and paths that don't fit end in
 * ThrowBadField. Split items are views into the caller's text, which must outlive them.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kestrow {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kBlanksAndComma = " \t\r\n,";

// Items are trimmed and empty ones dropped, so a doubled or trailing separator adds nothing: "a,
// ,b" gives "a" and "b".
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> items;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view item = text.substr(0, end);
    if (const size_t first = item.find_first_not_of(kBlanks); first != item.npos) {
      items.push_back(item.substr(first, item.find_last_not_of(kBlanks) + 1 - first));
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return items;
}

template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  // from_chars stops at the first character it can't use and still reports success, so the end is
  // checked too: "12px" would otherwise pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) ThrowBadField(text, "a number");
  return value;
}

template <class Vector>
Vector ParseVector(std::string_view text) {
  const auto items = SplitAtAny(text, kBlanksAndComma);
  if (items.size() == 1) return Vector(ParseNumber<float>(items[0]));
  if (std::ssize(items) != Vector::length()) ThrowBadField(text, std::to_string(Vector::length()) + " numbers");
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ParseNumber<float>(items[i]);
  return vector;
}

// Widens the search one ancestor at a time, so a match near the origin wins. Within a scope a
// direct child comes before a deeper node, and the scope itself comes last.
Ref<Node> FindNearest(Ref<Node> origin, std::string_view name) {
  for (Ref<Node> scope = origin; scope; scope = scope->Parent()) {
    if (const Ref<Node> child = scope->Find(name)) return child;
    if (const Ref<Node> descendant = scope->FindDescendant(name)) return descendant;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

}  // namespace

void ThrowBadField(std::string_view text, std::string_view expected) {
  throw std::invalid_argument("\"" + std::string(text) + "\" is not " + std::string(expected));
}

void ParseField(std::string_view text, bool& value) {
  if (text != "true" && text != "false") ThrowBadField(text, "true or false");
  value = text == "true";
}

void ParseField(std::string_view text, int& value) { value = ParseNumber<int>(text); }
void ParseField(std::string_view text, float& value) { value = ParseNumber<float>(text); }
void ParseField(std::string_view text, std::string& value) { value = text; }
void ParseField(std::string_view text, Vec2& value) { value = ParseVector<Vec2>(text); }
void ParseField(std::string_view text, Vec3& value) { value = ParseVector<Vec3>(text); }
void ParseField(std::string_view text, Vec4& value) { value = ParseVector<Vec4>(text); }
void ParseField(std::string_view text, Quat& value) { value = FromEuler(ParseVector<Vec3>(text)); }

void ParseField(std::string_view text, Color& value) {
  if (text.starts_with('#')) {
    if (text.size() != 7 && text.size() != 9) ThrowBadField(text, "a colour");
    const float alpha = text.size() == 9 ? ParseNumber<unsigned>(text.substr(7), 16) / 255.0f : 1;
    value = Color::Hex(ParseNumber<unsigned>(text.substr(1, 6), 16), alpha);
  } else {
    // A single number sets the three colour channels and leaves alpha at 1; only four numbers set
    // alpha.
    const bool hasAlpha = SplitAtAny(text, kBlanksAndComma).size() == 4;
    const Vec4 channels = hasAlpha ? ParseVector<Vec4>(text) : Vec4(ParseVector<Vec3>(text), 1);
    value = {channels.x, channels.y, channels.z, channels.w};
  }
}

void ParseField(std::string_view text, LayerMask& value) {
  value = {};
  // Names apply from left to right, so "* -UI" is every layer but UI, while "-UI *" is every
  // layer.
  for (const std::string_view name : SplitAtAny(text, kBlanksAndComma)) {
    if (name == "*") {
      value = LayerMask::All();
    } else if (name.starts_with('-')) {
      value = value & ~LayerMask::Of({name.substr(1)});
    } else {
      value = value | LayerMask::Of({name});
    }
  }
}

std::vector<std::string_view> SplitFieldList(std::string_view text, bool scalar) {
  return SplitAtAny(text, scalar && text.find(';') == text.npos ? kBlanksAndComma : ";");
}

Ref<Node> ResolveNode(Ref<Node> origin, std::string_view path) {
  Ref<Node> node = origin;
  bool isFirst = true;
  for (const std::string_view step : SplitAtAny(path, "/")) {
    if (!node) break;
    if (step == "..") {
      node = node->Parent();
    } else if (step != ".") {
      // Only the first step searches widely: "Door/Handle" finds the nearest Door, then needs
      // Handle as its direct child. After a leading "." or ".." a name must be a direct child too.
      node = isFirst ? FindNearest(node, step) : node->Find(step);
    }
    isFirst = false;
  }
  if (!node) ThrowBadField(path, "a node of this tree");
  return node;
}

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(mFields, name, &Field::name);
  return found == mFields.end() ? nullptr : &*found;
}

// Fields are paired by position, not by name, and the source value is read as this field's type,
// so both lists must have the same order. A shorter source throws from at().
void Fields::CopyFrom(const Fields& source, const CloneMap& copies) const {
  for (size_t i = 0; i < mFields.size(); ++i)
    mFields[i].type->copy(mFields[i].value, source.mFields.at(i).value, copies);
}

}  // namespace kestrow

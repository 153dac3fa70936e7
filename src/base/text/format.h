#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/decimal.h"

namespace kestrow {

/// One value for `Format`. It only views a text, so it must not outlive the call that it is made for.
class FormatArg {
 public:
  FormatArg(bool value) : mValue(std::string_view(value ? "True" : "False")) {}
  template <std::integral Int>
  FormatArg(Int value) : mValue(Decimal(value)) {}
  template <class Enum>
  requires std::is_enum_v<Enum> FormatArg(Enum value) : mValue(Decimal(static_cast<int64_t>(value))) {}
  FormatArg(float value) : mValue(value) {}
  FormatArg(double value) : mValue(value) {}
  FormatArg(const Decimal& value) : mValue(value) {}
  FormatArg(const char* value) : mValue(std::string_view(value)) {}
  FormatArg(const std::string& value) : mValue(std::string_view(value)) {}
  FormatArg(std::string_view value) : mValue(value) {}

  /// `style` is empty, or a letter and a count: "D2" pads with zeros, "F2" fixes the decimals (halves go away from
  /// zero), "N0" does the same with thousands commas, and "R" gives the text that reads back as the same value.
  /// With no style a float shows up to 7 significant digits and a double up to 15. An enum shows its number.
  std::string ToString(std::string_view style) const;

 private:
  std::variant<std::string_view, Decimal, float, double> mValue;
};

/// Replaces each "{n}" or "{n:style}" with the n-th value; "{{" and "}}" stand for braces.
/// Throws `std::invalid_argument` for a malformed pattern or a placeholder that has no value.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  const std::initializer_list<FormatArg> list = {FormatArg(values)...};
  return FormatList(pattern, std::span(list.begin(), list.size()));
}

/// One value in one style: `ToText(1.5f, "F2")` is "1.50".
inline std::string ToText(const FormatArg& value, std::string_view style = {}) { return value.ToString(style); }
inline std::string FormatF0(const FormatArg& value) { return value.ToString("F0"); }
inline std::string FormatF2(const FormatArg& value) { return value.ToString("F2"); }
inline std::string FormatGrouped(const FormatArg& value) { return value.ToString("N0"); }
inline std::string FormatRoundTrip(const FormatArg& value) { return value.ToString("R"); }

}  // namespace kestrow

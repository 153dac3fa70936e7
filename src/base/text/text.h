#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Locale-free helpers for UTF-8 text.

namespace kestrow {

/// The conversions never fail: what is not well formed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToValidUtf8(std::string_view text);
size_t Utf16Length(std::string_view text);

enum class EmptyFields { Keep, Skip };

/// With `EmptyFields::Keep` there is always one field more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyFields empty = EmptyFields::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyFields empty = EmptyFields::Keep);

/// Joins texts or integers.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
  std::string text;
  std::string_view before;
  for (const auto& item : items) {
    text += before;
    if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(item)>>) {
      text += std::to_string(item);
    } else {
      text += item;
    }
    before = separator;
  }
  return text;
}

/// Drops ASCII white space from both ends.
std::string_view TrimView(std::string_view text);
inline std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string text, size_t width, char fill);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Reads a whole text, with optional blanks around it, as a `T`; gives nothing for bad syntax or a value out of range.
///
/// Integers of any width take a sign and digits. `float` and `double` also take a point, thousands commas and an
/// exponent. `Decimal` is read by `Decimal::TryParse`, and `bool` from "true" or "false" in any case.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// The strict parse: throws `std::invalid_argument`.
template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw std::invalid_argument("Cannot parse \"" + std::string(text) + "\"");
}

/// The lenient parse: answers `fallback`.
template <class T>
T ParseOr(std::string_view text, T fallback) {
  return TryParse<T>(text).value_or(fallback);
}

}  // namespace kestrow

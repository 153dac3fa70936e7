/*
 * Turns numbers and texts into styled text and fills the placeholders of a pattern. FormatList
 * scans the pattern once and hands each placeholder's style to FormatArg::ToString, which picks a
 * Styled overload by the type it holds. Floating-point values with a letter style other than "R"
 * become a Decimal first, so one overload lays out the digits. Bad patterns and bad number styles
 * both end in std::invalid_argument.
 */
#include "base/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/text/text.h"

namespace kestrow {
namespace {

constexpr int kDefaultDecimals = 2;

[[noreturn]] void Refuse(std::string_view pattern) {
  throw std::invalid_argument(fmt::format("Bad format \"{}\"", pattern));
}

// The sign is put back last, so padding and commas see digits alone: -5 in "D3" gives "-005". It
// follows the rounded value, so -0.001 in "F2" gives "0.00".
std::string Styled(const Decimal& value, std::string_view style) {
  const std::string letter = ToUpper(style.substr(0, 1));
  if (letter.empty() || letter == "R") return value.ToString();
  if (letter != "D" && letter != "F" && letter != "N") Refuse(style);

  const bool isInteger = letter == "D";
  const int count = style.size() > 1 ? Parse<uint8_t>(style.substr(1)) : isInteger ? 0 : kDefaultDecimals;
  const int decimals = isInteger ? 0 : count;
  const Decimal rounded = value.Round(decimals, Rounding::HalfAway);
  std::string text = rounded.Abs().ToString();
  if (decimals > 0 && rounded.Scale() == 0) text += '.';
  // 1.5 in "F2" has scale 1 and gains one zero. The scale must not exceed `decimals`, as the
  // difference is cast to an unsigned type.
  text.append(static_cast<size_t>(decimals - rounded.Scale()), '0');
  if (isInteger) text = PadLeft(std::move(text), static_cast<size_t>(count), '0');
  if (letter == "N") {
    // Working leftwards keeps the remaining positions valid: 1234567 gets a comma at 4, then at 1.
    for (size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, 1, ',');
  }
  return rounded < 0 ? "-" + text : text;
}

template <std::floating_point Real>
std::string Styled(Real value, std::string_view style) {
  if (value != value) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) value = 0;  // Never "-0".
  if (style.empty()) return fmt::format("{:.{}G}", value, std::is_same_v<Real, float> ? 7 : 15);
  if (EqualsIgnoreCase(style, "R")) return ToUpper(fmt::format("{}", value));
  return Styled(Decimal(value), style);
}

std::string Styled(std::string_view text, std::string_view) { return std::string(text); }

}  // namespace

std::string FormatArg::ToString(std::string_view style) const {
  return std::visit([style](const auto& value) { return Styled(value, style); }, mValue);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> values) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[++i];
    } else {
      const size_t end = pattern.find('}', i + 1);
      if (c == '}' || end == pattern.npos) Refuse(pattern);
      // "{0:F2}" gives index 0 and style "F2".
      const std::string_view placeholder = pattern.substr(i + 1, end - i - 1);
      const size_t colon = placeholder.find(':');
      const auto index = TryParse<uint32_t>(placeholder.substr(0, colon));
      if (!index || *index >= values.size()) Refuse(pattern);
      text += values[*index].ToString(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
      i = end;
    }
  }
  return text;
}

}  // namespace kestrow

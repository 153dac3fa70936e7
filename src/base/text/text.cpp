/*
 * Converts, splits, trims, compares and parses UTF-8 text without consulting a locale. The
 * conversions from UTF-8 repair their input first and then transcode it, while those to UTF-8 pass
 * each code point through Append, which swaps invalid ones for U+FFFD. TryParse trims the text and
 * sends it to the reader for its type; numbers share ParseNumber. ReplaceAll is built from Split
 * and Join.
 */
#include "base/text/text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/decimal.h"

namespace kestrow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
// Bytes of multi-byte UTF-8 characters lie outside the ASCII letters, so they pass through
// unchanged.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// utf8::append throws for surrogates and for codes above 0x10FFFF, so those are replaced
// beforehand.
void Append(std::string& text, char32_t code) {
  const bool valid = code <= 0x10FFFF && !IsLeadSurrogate(code) && !IsTrailSurrogate(code);
  utf8::append(valid ? code : kReplacement, std::back_inserter(text));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // Checking the first character after the sign rejects a second sign as in "-+5", and also "inf"
  // and "nan", which std::from_chars would accept for floating-point types.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return std::nullopt;

  // std::from_chars takes no minus for unsigned types. Dropping it from a plain zero lets "-0"
  // read as 0 there, while "-5" still fails.
  const bool isZero = text.find_first_not_of('0') == text.npos;
  std::string plain = negative && !isZero ? "-" : "";
  // Commas are dropped only before this position: "1,234.5" becomes "1234.5", but "1.2,3" keeps
  // its comma and fails. For integers it is 0, so "1,234" fails too. Where the commas stand is not
  // checked.
  const size_t wholeEnd = std::is_floating_point_v<Number> ? text.find_first_of(".eE") : 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',' || i >= wholeEnd) plain += text[i];
  }
  Number value{};
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The whole text must be used up, so "12abc" gives nothing, and neither does 300 for a uint8_t.
  if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string ToValidUtf8(std::string_view text) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  return valid;
}

std::u16string ToUtf16(std::string_view text) {
  // The checked utf8cpp conversions throw on malformed input, hence the repair first.
  const std::string valid = ToValidUtf8(text);
  std::u16string units;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  const std::string valid = ToValidUtf8(text);
  std::u32string codes;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
  return codes;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsLeadSurrogate(code) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      // The units D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. Advancing `i` here
      // consumes the second unit; a surrogate without its partner reaches Append as it is and
      // becomes U+FFFD.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00u);
    }
    Append(result, code);
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) Append(result, code);
  return result;
}

// Characters above U+FFFF count as two.
size_t Utf16Length(std::string_view text) { return ToUtf16(text).size(); }

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyFields empty) {
  std::vector<std::string> fields;
  while (true) {
    // An empty separator would match at 0 forever without shortening the text, so the whole text
    // becomes one field instead.
    const size_t end = separator.empty() ? text.npos : text.find(separator);
    const std::string_view field = text.substr(0, end);
    if (!field.empty() || empty == EmptyFields::Keep) fields.emplace_back(field);
    if (end == text.npos) return fields;
    text.remove_prefix(end + separator.size());
  }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyFields empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

// The result points into the caller's text and is valid only as long as that text is.
std::string_view TrimView(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Matches are taken from the left without overlap, and inserted text is not searched again: "aaa"
// with "aa" replaced by "b" gives "ba". Split must keep empty fields here, or adjacent matches
// would merge. An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string PadLeft(std::string text, size_t width, char fill) {
  if (text.size() < width) text.insert(0, width - text.size(), fill);
  return text;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerCase);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperCase);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = TrimView(text);
  if constexpr (std::is_same_v<T, Decimal>) {
    return Decimal::TryParse(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
  } else {
    return ParseNumber<T>(text);
  }
}

// The template's body is visible only here, so a type missing from this list fails at link time,
// also through Parse and ParseOr.
template std::optional<bool> TryParse(std::string_view);
template std::optional<int8_t> TryParse(std::string_view);
template std::optional<uint8_t> TryParse(std::string_view);
template std::optional<int16_t> TryParse(std::string_view);
template std::optional<uint16_t> TryParse(std::string_view);
template std::optional<int32_t> TryParse(std::string_view);
template std::optional<uint32_t> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template std::optional<Decimal> TryParse(std::string_view);

}  // namespace kestrow

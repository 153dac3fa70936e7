/*
 * Flattens JSON into one canonical text and signs it. GenParamStr works from the inside out: each
 * nested value becomes text first, then the pieces of its level are sorted and joined.
 */
#include "data/server/encryption.h"

#include <algorithm>
#include <ranges>

#include "base/digest.h"
#include "base/json/json.h"
#include "base/text/text.h"

namespace kestrow {
namespace {

/// "1.5E-3" is "0.0015".
std::string WithoutExponent(const std::string& number) {
  const size_t mark = number.find_first_of("eE");
  if (mark == number.npos) return number;
  const std::string sign = number.starts_with('-') ? "-" : "";
  std::string digits = number.substr(sign.size(), mark - sign.size());
  // The decimal point's place, counted in digits. "1.5E-3" gives 1 - 3 = -2, so two zeros go
  // before "15"; "1.25E1" gives 2, hence "12.5"; "1.5E3" gives 4, so "15" is padded to "1500".
  const int point = static_cast<int>(std::min(digits.find('.'), digits.size())) + Parse<int>(number.substr(mark + 1));
  std::erase(digits, '.');
  if (point <= 0) return sign + "0." + std::string(-point, '0') + digits;
  if (point < std::ssize(digits)) return sign + digits.insert(point, ".");
  return sign + digits.append(point - digits.size(), '0');
}

}  // namespace

std::string Encryption::GenParamStr(const Json& token) {
  if (token.IsString()) return token.AsString();
  if (token.IsNumber()) return WithoutExponent(token.ToText());
  if (!token.IsObject() && !token.IsArray()) return token.Dump();

  using Piece = std::pair<std::u16string, std::string>;
  std::vector<Piece> pieces;
  if (token.IsObject()) {
    for (const auto& [name, value] : token.Members())
      pieces.emplace_back(ToUtf16(name), name + "=" + GenParamStr(value));
  } else {
    for (const Json& item : token.Items()) {
      const std::string text = GenParamStr(item);
      // The first part only decides the order: a nested object or array is placed by its ToText
      // but written in canonical form.
      pieces.emplace_back(ToUtf16(item.IsNumber() ? text : item.ToText()), text);
    }
  }
  // Stable, so pieces with equal keys keep the order they had in the JSON.
  std::ranges::stable_sort(pieces, {}, &Piece::first);
  return Join(pieces | std::views::values, "&");
}

std::string Encryption::Sign(std::string_view privateKey, std::string_view action, const Json& data,
                             std::string_view timestamp) {
  return ToHex(
      HmacSha1(privateKey, GenParamStr(Json::Object({{"action", action}, {"data", data}, {"timestamp", timestamp}}))));
}

}  // namespace kestrow

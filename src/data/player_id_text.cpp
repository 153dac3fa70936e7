/*
 * Converts a player id between its number and the text that the player sees. Going out, LongToBase
 * writes the digits and then the letters are swapped; coming back, the swap is undone before
 * BaseToLong reads them.
 */
#include "data/player_id_text.h"

#include <stdexcept>

#include "base/text/text.h"

namespace kestrow::LogicUtil {
namespace {

// The two strings pair up by position: I-W, 1-X, O-Y, 0-Z. BaseChars ends at V, so the
// replacements clash with no digit and the swap can be undone.
constexpr std::string_view kConfusable = "I1O0";
constexpr std::string_view kEasy = "WXYZ";

std::string Translate(std::string_view text, std::string_view from, std::string_view to) {
  std::string result = ToUpper(text);
  for (char& c : result) {
    if (const size_t index = from.find(c); index != from.npos) c = to[index];
  }
  return result;
}

}  // namespace

std::string LongToBase(uint64_t value) {
  std::string digits;
  // The body runs once even for 0, which gives "0". For 33 the remainders are 1 and 1, so the
  // result is "11", shown as "XX".
  do {
    digits.insert(digits.begin(), BaseChars[value % BaseChars.size()]);
    value /= BaseChars.size();
  } while (value != 0);
  return digits;
}

uint64_t BaseToLong(std::string_view digits) {
  uint64_t value = 0;
  for (const char c : digits) {
    const size_t digit = BaseChars.find(c);
    // Testing before the multiplication keeps it from wrapping; the product is a multiple of 32,
    // so adding a digit up to 31 still fits.
    if (digit == BaseChars.npos || value > UINT64_MAX / BaseChars.size())
      throw std::invalid_argument("Not a player id");
    value = value * BaseChars.size() + digit;
  }
  return value;
}

std::string ConvertEasyIdentify(std::string_view text) { return Translate(text, kConfusable, kEasy); }
std::string ConvertOrigin32Base(std::string_view text) { return Translate(text, kEasy, kConfusable); }
std::string ConvertBase32Cid(uint64_t playerId) { return ConvertEasyIdentify(LongToBase(playerId)); }
uint64_t ConvertCid(std::string_view shown) { return BaseToLong(ConvertOrigin32Base(shown)); }

int StrLength(std::string_view text) {
  int length = 0;
  for (const char16_t unit : ToUtf16(text)) length += unit < 0x80 && unit != u'?' ? 1 : 2;
  return length;
}

}  // namespace kestrow::LogicUtil

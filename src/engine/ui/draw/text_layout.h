#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace kestrow {

/// One character of a text with its markup resolved. Lengths are in ems, so they hold at any size and resolution.
struct Letter {
  char32_t code = 0;
  float advance = 0;
  std::optional<Color> color;
  int link = -1;  ///< Index into `MarkedText::links`, or -1.
};

struct MarkedText {
  std::vector<Letter> letters;
  std::vector<std::string> links;
};

/// The letters [first, last) that stand on one line, and their width without trailing spaces.
struct LetterRun {
  size_t first = 0;
  size_t last = 0;
  float width = 0;
  bool splitsWord = false;  ///< The line had to end inside a word that is wider than the box.
};

/// Decodes UTF-8 and, with `markup`, resolves `<color=#rrggbb>` (quoted or not) and `<a href=key>`. Anything else
/// between angle brackets stays text. Advances are left at 0.
MarkedText ParseText(std::string_view text, bool markup);

/// Whether a character is one of Chinese text: an ideograph, a full-width mark, or a quotation mark or an ellipsis.
bool IsChinese(char32_t code);

/// Breaks at line feeds, and where `maxWidth` demands it after spaces and hyphens and between CJK characters.
std::vector<LetterRun> BreakLines(const std::vector<Letter>& letters, float maxWidth);

}  // namespace kestrow

/*
 * Turns a string into letters with colours and links, then wraps letters into lines. `ParseText`
 * measures nothing, so the advances must be filled in before `BreakLines` adds them up. Lines are
 * index ranges into the letters, with the end excluded, and so hold only as long as the letters
 * keep their places.
 */
#include "engine/ui/draw/text_layout.h"

#include <charconv>

#include "base/text/text.h"

namespace kestrow {
namespace {

constexpr Color kLinkColor{0xA3 / 255.f, 1.f, 0.f, 1.f};
// Lets a line that exactly fills the width still fit when adding its advances rounds slightly
// upwards.
constexpr float kWidthSlack = 1e-3f;
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
/// Marks that Chinese text shares with English.
constexpr std::u32string_view kSharedMarks = U"“”‘’…";
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff6a55"},    {"green", "#62dd6a"}, {"blue", "#49bfff"},
    {"grey", "#a9b4c6"},  {"yellow", "#ffd84a"}, {"orange", "#ffc247"}, {"purple", "#cf6bff"}};

// Needs the same quote at both ends; the length check keeps a lone quote from counting as a pair.
std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value[0];
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ReadColor(std::string_view value) {
  for (const auto& [name, hex] : kNamedColors)
    if (value == name) value = hex;
  // Seven characters are `#rrggbb`, nine add the opacity.
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // The digits must be read to the very end, so `#12345g` is refused.
  if (std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16).ptr != value.data() + value.size())
    return std::nullopt;
  // Six digits get full opacity: `ff6a55` becomes `ff6a55ff`, which puts red at shift 24 in both
  // forms.
  if (value.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

// Colours nest on a stack, while a link is a single index into `mText.links`, or -1 outside links.
// A closing tag with nothing open is refused.
class MarkupReader {
 public:
  /// Applies the text between a pair of angle brackets; false when it is no tag of ours.
  bool ReadTag(std::string_view tag) {
    constexpr std::string_view kColor = "color=", kLink = "a href=";
    if (tag.starts_with(kColor)) {
      const auto color = ReadColor(Unquoted(tag.substr(kColor.size())));
      if (color) mColors.push_back(*color);
      return color.has_value();
    }
    if (tag.starts_with(kLink)) {
      // Taken before the target is appended, so the size is the index it will get.
      mLink = static_cast<int>(mText.links.size());
      mText.links.emplace_back(Unquoted(tag.substr(kLink.size())));
    } else if (tag == "/color" && !mColors.empty()) {
      mColors.pop_back();
    } else if (tag == "/a" && mLink >= 0) {
      mLink = -1;
    } else {
      return false;
    }
    return true;
  }

  void Add(char32_t code) {
    Letter letter{code, 0, std::nullopt, mLink};
    if (!mColors.empty()) letter.color = mColors.back();
    // Set last, so a link's colour wins over any colour tag around it.
    if (mLink >= 0) letter.color = kLinkColor;
    mText.letters.push_back(letter);
  }

  MarkedText Take() { return std::move(mText); }

 private:
  MarkedText mText;
  std::vector<Color> mColors;
  int mLink = -1;
};

// A broad test by code alone: kana, full-width forms and emoji pass as well.
bool IsIdeographic(char32_t code) { return code >= 0x2E80; }

// The forbidden places are checked first and outrank the rest. A hyphen allows a break after it
// unless a digit follows, so "well-known" may part but "3-4" stays whole.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
    return false;
  const bool endsHyphenatedPart = before == '-' && (after < '0' || after > '9');
  return before == ' ' || endsHyphenatedPart || IsIdeographic(before) || IsIdeographic(after);
}

// The run keeps its trailing spaces, but its width leaves them out.
LetterRun MakeRun(const std::vector<Letter>& letters, size_t first, size_t last, bool splitsWord = false) {
  LetterRun run{first, last, 0, splitsWord};
  while (last > first && letters[last - 1].code == ' ') --last;
  for (size_t i = first; i < last; ++i) run.width += letters[i].advance;
  return run;
}

/// Chinese typesetting never ends a paragraph that wraps on a single character: the line before it hands down its
/// last characters, as few as the rules for the start and the end of a line allow and no more than fit.
void KeepLastLineCompany(const std::vector<Letter>& letters, std::vector<LetterRun>& lines, size_t paragraph,
                         float maxWidth) {
  // `paragraph` is the index of the paragraph's first line; one that didn't wrap has no line to
  // take from.
  if (lines.size() < paragraph + 2) return;
  LetterRun& before = lines[lines.size() - 2];
  LetterRun& last = lines.back();
  size_t end = last.last;
  while (end > last.first && letters[end - 1].code == ' ') --end;
  if (end != last.first + 1 || !IsChinese(letters[last.first].code)) return;
  // Walks back to the nearest allowed break, leaving at least one letter above: 今天天气 / 好 becomes
  // 今天天 / 气好.
  for (size_t start = last.first - 1; start > before.first && IsChinese(letters[start].code); --start) {
    if (!MayBreakBetween(letters[start - 1].code, letters[start].code)) continue;
    const LetterRun carried = MakeRun(letters, start, last.last);
    // Starting still earlier would only make the line wider, so the search ends.
    if (carried.width > maxWidth + kWidthSlack) return;
    before = MakeRun(letters, before.first, start, before.splitsWord);
    last = carried;
    return;
  }
}

}  // namespace

bool IsChinese(char32_t code) { return IsIdeographic(code) || kSharedMarks.find(code) != kSharedMarks.npos; }

MarkedText ParseText(std::string_view text, bool markup) {
  const std::u32string codes = ToUtf32(text);
  MarkupReader reader;
  for (size_t i = 0; i < codes.size(); ++i) {
    // A refused tag leaves its `<` as text and reading goes on with the next character. In `a < b
    // <color=red>` the first `<` is thus shown and the real tag still works.
    const size_t close = markup && codes[i] == '<' ? codes.find('>', i) : codes.npos;
    if (close != codes.npos && reader.ReadTag(ToUtf8(codes.substr(i + 1, close - i - 1)))) {
      i = close;
    } else if (codes[i] != '\r') {
      reader.Add(codes[i] == '\t' ? U' ' : codes[i]);
    }
  }
  return reader.Take();
}

// Takes as many letters as fit, then goes back to the last allowed break. `first` starts the
// current line and `lastBreak` is the latest place where a new one may start.
std::vector<LetterRun> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
  std::vector<LetterRun> lines;
  size_t first = 0, lastBreak = 0, paragraph = 0;
  float width = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    if (code == '\n') {
      lines.push_back(MakeRun(letters, first, i));
      // Passes the finished paragraph's first line and at once notes where the next paragraph's
      // lines begin.
      KeepLastLineCompany(letters, lines, std::exchange(paragraph, lines.size()), maxWidth);
      first = i + 1;
      width = 0;
      continue;
    }
    if (i > first && MayBreakBetween(letters[i - 1].code, code)) lastBreak = i;
    width += letters[i].advance;
    // Spaces may hang over the edge, and a line's first letter is accepted at any width, or a
    // narrow limit would yield empty lines without end.
    if (width <= maxWidth + kWidthSlack || code == ' ' || i == first) continue;
    // An old `lastBreak` at or before `first` is no use to this line, so the word is split here.
    const bool splitsWord = lastBreak <= first;
    const size_t next = splitsWord ? i : lastBreak;
    lines.push_back(MakeRun(letters, first, next, splitsWord));
    first = next;
    // Letters after the break are already on the new line. With advances of 1 and a limit of 4,
    // "ab cde" overflows at "d", breaks before "c" and goes on with width 2.
    width = MakeRun(letters, first, i + 1).width;
  }
  // Text that ends in a newline gets a last, empty line; empty text gets none.
  if (!letters.empty()) {
    lines.push_back(MakeRun(letters, first, letters.size()));
    KeepLastLineCompany(letters, lines, paragraph, maxWidth);
  }
  return lines;
}

}  // namespace kestrow

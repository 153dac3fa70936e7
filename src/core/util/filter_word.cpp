/*
 * Masks listed words in a text, comparing UTF-16 units. The list is sorted into groups by first
 * character once, on the first call. Each call walks a plain copy of the text to find matches and
 * writes the mask into a second copy that keeps the original forms.
 */
#include "core/util/filter_word.h"

#include "base/text/text.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

/// Turns full-width forms into their plain ones.
std::u16string ToDBC(std::u16string text) {
  // One unit replaces one unit, so positions in both copies agree, as `Filter` needs. 0xFF21
  // becomes 0x41, a plain `A`.
  for (char16_t& unit : text) {
    if (unit == 0x3000) unit = u' ';
    if (unit >= 0xFF01 && unit <= 0xFF5E) unit = static_cast<char16_t>(unit - 0xFEE0);
  }
  return text;
}

bool IsAlphabet(char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); }

bool ContinuesWith(std::u16string_view text, std::u16string_view rest) {
  if (!text.starts_with(rest)) return false;
  // `rest` is the word without its first character. For the word `hell` in `hello`, `l` is
  // followed by `o`, so it does not match; in `hell!` it does.
  return rest.empty() || text.size() == rest.size() || !IsAlphabet(rest.back()) || !IsAlphabet(text[rest.size()]);
}

}  // namespace

void FilterWord::BuildGroups() {
  mIsBuilt = true;
  // Empty lines are skipped because `front` needs at least one character.
  for (const std::string& line : Split(ReplaceAll(AllFilterWord, "\r", ""), '\n', EmptyFields::Skip)) {
    const std::u16string word = ToDBC(ToUtf16(line));
    mGroups[word.front()].insert(word.substr(1));
  }
}

std::string FilterWord::Filter(std::string_view sourceText, char16_t replaceChar) {
  if (!mIsBuilt) BuildGroups();
  std::u16string masked = ToUtf16(sourceText);
  const std::u16string plain = ToDBC(masked);
  for (size_t cursor = 0; cursor < plain.size(); ++cursor) {
    const auto group = mGroups.find(plain[cursor]);
    if (group == mGroups.end()) continue;
    for (const std::u16string& rest : group->second) {
      if (!ContinuesWith(std::u16string_view(plain).substr(cursor + 1), rest)) continue;
      const size_t length = rest.size() + 1;
      IllegalWords.push_back(ToUtf8(masked.substr(cursor, length)));
      masked.replace(cursor, length, length, replaceChar);
      cursor += rest.size();
    }
  }
  return ToUtf8(masked);
}

FilterWord& FilterWordUtil::filterWord() { return Service<FilterWord>(); }

}  // namespace kestrow

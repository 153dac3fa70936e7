#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

/// Masks forbidden words in what the player types. Full-width forms count as their plain ones and case matters. A word
/// of several characters that ends in a Latin letter matches only where no such letter follows.
class FilterWord {
 public:
  std::string Filter(std::string_view sourceText, char16_t replaceChar);

  /// One word a line. It is read at the first `Filter`.
  std::string AllFilterWord;
  /// Every span that was masked so far.
  std::vector<std::string> IllegalWords;

 private:
  /// The words that share a first character, without it, ascending.
  using WordGroup = std::set<std::u16string>;

  void BuildGroups();

  std::map<char16_t, WordGroup> mGroups;
  bool mIsBuilt = false;
};

/// The filter that the game shares.
struct FilterWordUtil {
  static FilterWord& filterWord();
  static std::string Filter(std::string_view str) { return filterWord().Filter(str, u'*'); }
  static bool IsInvaild(std::string_view str) { return Filter(str) != str; }
};

}  // namespace kestrow

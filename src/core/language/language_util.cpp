/*
 * Answers texts in the stored language, from the language table or from a text that holds its
 * translations side by side. Without a language source, lookups still work: the language counts as
 * Chinese and a key is answered as it is.
 */
#include "core/language/language_util.h"

#include "base/seam.h"
#include "base/text/text.h"
#include "core/events/event_manager.h"

namespace kestrow {

LanguageUtil::LanguageType LanguageUtil::CurSystemLanguageType() {
  const LanguageSource* source = Seam<LanguageSource>::Find();
  const auto stored = static_cast<LanguageType>(source ? source->StoredLanguage() : 0);
  return stored > LanguageType::None && stored < LanguageType::Total ? stored : LanguageType::Chinese;
}

std::string LanguageUtil::GetLanguage(std::string_view key, LanguageType type) {
  const LanguageSource* source = Seam<LanguageSource>::Find();
  const std::string* text = source ? source->FindText(key, type) : nullptr;
  return text ? *text : std::string(key);
}

std::string LanguageUtil::GetStartWinLanguage(std::string_view value) {
  // Empty pieces are skipped and later ones move up, so "A||C" gives two pieces and English reads
  // "C".
  const std::vector<std::string> pieces = Split(value, '|', EmptyFields::Skip);
  if (pieces.empty() || value == "0") return {};
  // Languages count from 1 and pieces from 0, so English, 2, takes piece 1. In "A|B" traditional
  // Chinese looks for piece 2 and falls back to "A".
  const size_t index = static_cast<size_t>(CurSystemLanguageType()) - 1;
  return pieces[index < pieces.size() ? index : 0];
}

std::string LanguageUtil::GetLayoutText(std::string_view key) {
  return Contains(key, "|") ? GetStartWinLanguage(key) : GetLanguage(key);
}

void LanguageUtil::ChangeLanuage(LanguageType type) {
  LanguageSource& source = Seam<LanguageSource>::Get();
  source.StoreLanguage(static_cast<int>(type));
  // The language is stored first, so that a handler which looks up a text gets the new one.
  Events().Trigger(EventName::EVENT_CHANGE_LANGUAGE);
  source.ReloadGame();
}

}  // namespace kestrow

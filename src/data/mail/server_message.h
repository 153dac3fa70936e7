#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json/json.h"
#include "core/language/language_util.h"

namespace kestrow {

/// The texts of a mail or a notice in each language it was written in, in the order they came. A message shows the
/// text of the player's language, or else the first one it has. A traditional Chinese text also serves Chinese.
class MessageTexts {
 public:
  using LanguageType = LanguageUtil::LanguageType;
  struct Body {
    std::string title, content, url;
  };

  void Push(LanguageType language, Body body);
  bool IsEmpty() const { return mBodies.empty(); }
  /// Empty while there is no text at all.
  const Body& Current() const;

 private:
  std::vector<std::pair<LanguageType, Body>> mBodies;
};

/// Reads what the game server sends with its mails and notices. A reply is outside input: each reader answers nothing
/// for a value of the wrong kind or out of range, rather than throwing.
namespace ServerMessage {

/// The reply's code is "200".
bool IsOk(const Json& reply);
/// The code as a text, "999" when there is none to show.
std::string CodeText(const Json& reply);

/// A whole number that fits an int.
std::optional<int> ReadInt(const Json& value);
/// Seconds since 1970 that the clock can show as a date.
std::optional<double> ReadTime(const Json& value);
/// A JSON array written as a text, each of its entries {"languageId", "title", "content"}. Nothing when the text is
/// no such array or holds no body.
struct RawBody {
  LanguageUtil::LanguageType language;
  std::string title, content;
};
std::optional<std::vector<RawBody>> ReadBodies(const Json& value);

}  // namespace ServerMessage
}  // namespace kestrow

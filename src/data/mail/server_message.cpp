/*
 * Turns loosely typed JSON from the server into values that the mail and notice code can hold,
 * with an empty optional for what does not fit. ReadBodies checks its entries through ReadInt and
 * ReadText, and IsOk compares what CodeText makes of the code. MessageTexts keeps one body for
 * each language and chooses among them at every call of Current, so a change of language shows
 * without a new fetch.
 */
#include "data/mail/server_message.h"

#include <cmath>

namespace kestrow {
namespace {

/// The range of `DateTime`: the years 1 to 9999.
constexpr double kFirstSecond = -62135596800.0, kLastSecond = 253402300799.0;

// Static, because Current returns a reference that has to outlive the call.
const MessageTexts::Body& NoBody() {
  static const MessageTexts::Body none;
  return none;
}

std::optional<std::string> ReadText(const Json& value) {
  if (!value.IsString()) return std::nullopt;
  return value.AsString();
}

}  // namespace

void MessageTexts::Push(LanguageType language, Body body) {
  // A language that is already held is overwritten in place, so the first entry, which Current
  // falls back on, keeps its position.
  const auto store = [this](LanguageType at, const Body& text) {
    for (auto& [kept, stored] : mBodies) {
      if (kept == at) return void(stored = text);
    }
    mBodies.emplace_back(at, text);
  };
  store(language, body);
  // The later push wins: a traditional text replaces a Chinese one pushed before it, and a Chinese
  // one pushed afterwards replaces this copy.
  if (language == LanguageType::TraditionalChinese) store(LanguageType::Chinese, body);
}

const MessageTexts::Body& MessageTexts::Current() const {
  const LanguageType language = LanguageUtil::CurSystemLanguageType();
  for (const auto& [kept, body] : mBodies) {
    if (kept == language) return body;
  }
  return mBodies.empty() ? NoBody() : mBodies.front().second;
}

bool ServerMessage::IsOk(const Json& reply) { return CodeText(reply) == "200"; }

std::string ServerMessage::CodeText(const Json& reply) {
  const Json& code = reply["code"];
  // Both a number and a text are accepted, since the code may come as either; another kind ends as
  // "999", just as an empty text does.
  const std::string text = code.IsNumber() || code.IsString() ? code.ToText() : "";
  return text.empty() ? "999" : text;
}

std::optional<int> ServerMessage::ReadInt(const Json& value) {
  if (!value.IsNumber() && !value.IsString()) return std::nullopt;
  try {
    const double number = value.AsDouble();
    // 2.0 passes and 2.5 does not. The test comes before AsInt, so a fraction is refused here
    // whatever AsInt would make of it.
    if (!std::isfinite(number) || number != std::trunc(number)) return std::nullopt;
    return value.AsInt();
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::optional<double> ServerMessage::ReadTime(const Json& value) {
  if (!value.IsNumber()) return std::nullopt;
  try {
    const double seconds = value.AsDouble();
    // Both ends of the range are allowed. Unlike ReadInt, this reader takes no number written as a
    // text.
    if (!std::isfinite(seconds) || seconds < kFirstSecond || seconds > kLastSecond) return std::nullopt;
    return seconds;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::optional<std::vector<ServerMessage::RawBody>> ServerMessage::ReadBodies(const Json& value) {
  if (!value.IsString()) return std::nullopt;
  const std::optional<Json> list = Json::TryParse(value.AsString());
  if (!list || !list->IsArray() || list->Items().empty()) return std::nullopt;
  std::vector<RawBody> bodies;
  for (const Json& body : list->Items()) {
    const std::optional<int> language = ReadInt(body["languageId"]);
    const std::optional<std::string> title = ReadText(body["title"]), content = ReadText(body["content"]);
    // One bad entry refuses the whole list, so a message is never built from part of its
    // languages.
    if (!language || !title || !content) return std::nullopt;
    bodies.push_back({static_cast<LanguageUtil::LanguageType>(*language), *title, *content});
  }
  return bodies;
}

}  // namespace kestrow

/*
 * Requests a JSON document over HTTP and parses the body before handing it to the success action.
 */
#include "core/config/config_loader.h"

#include "core/log.h"
#include "engine/net/http_client.h"

namespace kestrow {
namespace {

std::optional<Json> ParseDocument(const std::string& text) {
  try {
    Json document = Json::Parse(text);
    // Thrown inside the `try` so that a valid array or number ends like a syntax error: logged and
    // returned as `nullopt`.
    if (!document.IsObject()) throw JsonError("The document is no object");
    Log::Info("load config success.");
    return document;
  } catch (const JsonError& error) {
    Log::Error("load config error: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void ConfigLoader::LoadConfig(std::string url, bool isSecureOnly, DocumentAction onSuccess, FailAction onFail) {
  HttpClient::Instance().Send(
      {.url = std::move(url), .isSecureOnly = isSecureOnly},
      [onSuccess](const std::string& body) { onSuccess(ParseDocument(body)); }, std::move(onFail));
}

}  // namespace kestrow

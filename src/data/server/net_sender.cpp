#include "data/server/net_sender.h"

#include <cmath>

#include "base/json/record.h"
#include "core/config/client_config.h"
#include "core/log.h"
#include "data/server/encryption.h"
#include "engine/net/http_client.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

Json MakeEnvelope(OpName op, Json data, const NetSender::Credentials& credentials) {
  data.Set("token", ToJson(credentials.token));
  data.Set("session", ToJson(credentials.session));
  data.Set("vpc", Json::Object({{"v", PlatformDef::GetAppVersion()},
                                {"p", "android"},
                                {"c", std::to_string(static_cast<int>(ClientConfig::Channel))}}));
  // Signed as the server will read it, which differs where a text is not well formed.
  data = Json::Parse(data.Dump());
  const std::string timestamp = std::to_string(std::llround(Time::WallClock()));
  const std::string signature = Encryption::Sign(ClientConfig::SigningKey, EnumName(op), data, timestamp);
  return Json::Object({{"op", EnumName(op)}, {"data", data}, {"timestamp", timestamp}, {"signature", signature}});
}

}  // namespace

void NetSender::SendToServer(OpName op, Json data, const Credentials& credentials, ReplyAction onReply,
                             FailAction onFail) {
  const auto fail = [onFail](const std::string& error) {
    Log::Error(error);
    onFail(ServerCode::HttpError);
  };
  const auto decode = [onReply, onFail](const std::string& body) {
    const Json reply = Json::TryParse(body).value_or(Json());
    const bool hasCode = reply["code"].IsNumber() || reply["code"].IsString();
    // Outside input: a bad reply is the server's fault, and the game goes on as if there had been none.
    if (!hasCode) Log::Warning("The server's reply is malformed");
    hasCode ? onReply(reply) : onFail(ServerCode::HttpError);
  };
  const std::string envelope = MakeEnvelope(op, std::move(data), credentials).Dump();
  HttpClient::Instance().Send({ServerDef::ServerURL(), envelope, {"Content-Type: application/json"}}, decode, fail);
}

}  // namespace kestrow

/*
 * Checks a login reply before the game acts on it, and later reconciles the server's copy of the
 * record with the local one.
 */
#include "data/server/server_data.h"

#include "base/text/text.h"
#include "core/log.h"

namespace kestrow {
namespace {

/// The end of the year 9000: every date that the game works out from an earlier time exists.
constexpr double kLatestTime = 221876928000;

uint32_t ReadPositive(const Json& data, std::string_view name) {
  // Unparsable text becomes 0, so it ends in the same exception as a real zero.
  const uint32_t value = ParseOr<uint32_t>(data[name].ToText(), 0);
  if (value == 0) throw JsonError(fmt::format("{} is no positive number", name));
  return value;
}

}  // namespace

ServerData ServerData::LoadFromServer(const Json& data) {
  ServerData server;
  server.Uid = ReadPositive(data, "Uid");
  ReadJson(data["token"], server.Session);
  ReadJson(data["serverTime"], server.ServerTime);
  // Negated as a whole so that NaN, which fails both comparisons, is refused too.
  if (const double time = server.ServerTime.value_or(0); !(time >= 0 && time < kLatestTime)) {
    throw JsonError("serverTime is out of range");
  }
  // Without a level there is no record: SimpleData stays empty, which JudgeServerData takes for a
  // new player.
  if (!data.Has("CharLevel")) return server;

  ReadPositive(data, "CharLevel");
  server.SimpleData = FromJson<PlayerSimpleData>(data);
  server.IsNotOK = data["isDataOk"].ToText() == "false";
  if (data["openidArr"].IsArray()) {
    server.IsBound = data["openidArr"].Size() > 0;
  } else {
    Log::Error("The login reply has no list of bound accounts");
  }
  return server;
}

void ServerData::Merge(PlayerSimpleData& client) {
  Log::Debug("[ServerData] Merge()");
  // A copy, because emplace below overwrites the original that keepLarger still compares with.
  const PlayerSimpleData server = SimpleData.value();
  client.IsJumpGuide = server.IsJumpGuide;
  client.VipExpiry = server.VipExpiry;

  PlayerSimpleData& merged = SimpleData.emplace(client);
  // Only the server's copy is raised: client 5 and server 7 leave 7 there and 5 in the client's
  // record.
  const auto keepLarger = [&](auto field) { merged.*field = std::max(merged.*field, server.*field); };
  keepLarger(&PlayerSimpleData::CharLevel);
  keepLarger(&PlayerSimpleData::TotalGem);
  keepLarger(&PlayerSimpleData::EquipValidUid);
  keepLarger(&PlayerSimpleData::MiniStageIndex);
  keepLarger(&PlayerSimpleData::AutoSkillEndTime);
}

}  // namespace kestrow

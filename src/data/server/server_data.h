#pragma once

#include <optional>
#include <string>

#include "data/save/player_simple_data.h"

namespace kestrow {

/// What a successful login has told: the session, and the server's copy of the player record.
struct ServerData {
  /// From the reply's "data". Throws `JsonError` when anything in it that the game would act on is malformed.
  static ServerData LoadFromServer(const Json& data);

  /// Brings the server's copy up to date. The client's values win, except that the five which only grow keep the
  /// larger, and that `IsJumpGuide` and `VipExpiry`, which the server owns, go the other way.
  void Merge(PlayerSimpleData& client);

  uint32_t Uid = 0;
  std::optional<std::string> Session;
  /// Seconds since 1970.
  std::optional<double> ServerTime;
  /// Empty while the server has no record.
  std::optional<PlayerSimpleData> SimpleData;
  /// Whether the account has a second way to sign in; empty when the reply does not say.
  std::optional<bool> IsBound;
  /// The server says that its record is the one to keep.
  bool IsNotOK = false;
};

}  // namespace kestrow

#pragma once

#include <string>

#include "support/game/player_data_test.h"

namespace kestrow {

/// A player-data test whose clock starts an hour before a local midnight (23:00 on 2026-01-31), in the time zone of
/// its parameter: the zone's offset east of UTC, in seconds. Instantiate it with `kThreeZones` and `ZoneName`.
class BeforeMidnightTest : public PlayerDataTest, public ::testing::WithParamInterface<int> {
 protected:
  BeforeMidnightTest() {
    EngineConfig config = DefaultConfig();
    config.zoneOffset = GetParam();
    config.startTime = kUtcMidnight - GetParam() - 3600;
    StartGame(config);
  }

  static constexpr double kUtcMidnight = 1769904000;  // 2026-02-01 00:00 UTC
};

/// UTC, eight hours east and five hours west of it.
constexpr int kThreeZones[] = {0, 8 * 3600, -5 * 3600};

inline std::string ZoneName(const ::testing::TestParamInfo<int>& info) {
  return info.param == 0 ? "UTC" : info.param > 0 ? "East8" : "West5";
}

}  // namespace kestrow

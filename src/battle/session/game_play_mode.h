#pragma once

namespace kestrow {

/// How a stage is played: the `gamePlay` column of its row.
enum class GamePlayMode {
  None,
  RoomNormal,        ///< From cover.
  VehicleNormal,     ///< From the transport vehicle, against enemy vehicles.
  RoomLimitTime,     ///< From cover, the enemy steps coming on a clock.
  VehicleLimitTime,  ///< From the transport vehicle, the enemy steps coming on a clock.
  ActivityYear,      ///< An event stage with a countdown and airdrops.
  Zombie,            ///< An event stage with a weapon and hit points of its own.
};

enum class GamePlayTargetKind { Enemy, Vehicle };

enum class StageType { None, Normal, Boss };

struct GamePlayModeUtil {
  static constexpr GamePlayTargetKind GetTargetKind(GamePlayMode mode) {
    return mode == GamePlayMode::VehicleNormal || mode == GamePlayMode::VehicleLimitTime ? GamePlayTargetKind::Vehicle
                                                                                         : GamePlayTargetKind::Enemy;
  }
  static constexpr bool IsTimeLimit(GamePlayMode mode) {
    return mode == GamePlayMode::RoomLimitTime || mode == GamePlayMode::VehicleLimitTime;
  }
  static constexpr bool IsActivity(GamePlayMode mode) {
    return mode == GamePlayMode::ActivityYear || mode == GamePlayMode::Zombie;
  }
};

constexpr int kStepsPerChapter = 1000;

/// A stage's id in the chapter-stage table.
constexpr int MakeStageId(int chapterId, int stepId) { return chapterId * kStepsPerChapter + stepId; }

}  // namespace kestrow

#pragma once

#include <string_view>
#include <vector>

namespace kestrow {

struct EnemyGroupData;

/// Enemy ids, one for each individual, by their kind.
struct EnemyStepData {
  std::vector<int> EnemyList;
  std::vector<int> VehicleList;
};

/// One timed wave of a boss stage, and the persons that its vehicles may carry.
struct EnemyFixedData : EnemyStepData {
  /// 0 when there is none.
  int RandomOneEnemyOnVehicle() const;

  std::vector<int> EnemyOnVehicleList;
};

/// Who comes in a stage.
struct EnemyPlan {
  /// Each is shuffled.
  std::vector<EnemyStepData> steps;
  EnemyFixedData fixed;
  std::vector<int> bonus;
};

/// Reads the enemy library and its groups.
struct EnemyStepLoader {
  /// The plan of one of the library's groups, drawn at random. It is empty when a row is missing.
  static EnemyPlan Load(int libId);
  /// The library's group ids. A list that is not in braces logs an error and has none.
  static std::vector<int> LoadLib(int libId);
  static EnemyPlan LoadGroup(const EnemyGroupData& group);

  /// "{id,count}|{id,count}" as that many of each id. A piece that is no such pair is skipped.
  static std::vector<int> ParseItems(std::string_view text);
};

}  // namespace kestrow

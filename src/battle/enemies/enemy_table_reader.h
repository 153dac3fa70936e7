#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/session/actors/hurt_types.h"

namespace kestrow {

class Human;
struct EnemyData;
struct VehicleData;

enum class EnemyKind { Person, Vehicle };

struct EnemyUtil {
  /// Persons and vehicles share one range of ids; the vehicles' lie below this.
  static constexpr int kFirstPersonId = 10000;
  static EnemyKind ParseEnemyType(int id) { return id < kFirstPersonId ? EnemyKind::Vehicle : EnemyKind::Person; }

  /// Ids separated by semicolons. One that can't be read is 0.
  static std::vector<int> ParseIds(std::string_view text);
  /// The first flying bomb robot among the ids; 0 when there is none.
  static int FindWallE(const std::vector<int>& ids);
  static std::vector<int> RemoveWallE(std::vector<int> ids);
};

/// The row of an enemy id, in whichever table it belongs to. What the row lacks reads as 0, false or empty.
class EnemyTableReader {
 public:
  /// An id without a row logs an error.
  explicit EnemyTableReader(int id);
  /// The soldier, like no fighter at all, has no row.
  explicit EnemyTableReader(const Human* fighter);
  explicit EnemyTableReader(const Human& fighter) : EnemyTableReader(&fighter) {}

  bool Valid() const { return mEnemyData || mVehicleData; }
  bool IsPerson() const { return mEnemyData != nullptr; }
  int createType() const;
  EnemyType enemyType() const;
  std::string enemyModel() const;
  std::string AIType() const;
  float baseDef() const;
  float unheadshotReduce() const;
  float baseDamage() const;
  bool Freezable() const;

 private:
  void LoadFromId(int id);

  const EnemyData* mEnemyData = nullptr;
  const VehicleData* mVehicleData = nullptr;
};

}  // namespace kestrow

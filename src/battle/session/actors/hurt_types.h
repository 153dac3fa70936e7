#pragma once

namespace kestrow {

/// How a hit is shown: picks the style of its floating number.
enum class EBehurtType { body, head, boom, freeze, poison, burn, elect, ko, suicide };

/// What dealt a hit: picks its damage formula.
enum class EHurtType {
  defaultType,
  boomType,
  oilExploderType,
  electronicType,
  erosionType,
  boomEnemy,
};

/// An enemy's rank, from its table row.
enum class EnemyType { None = 0, Normal = 1, Boss = 2, Elite = 3, Vehicle = 9, GiftBox = 10000 };

}  // namespace kestrow

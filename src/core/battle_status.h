#pragma once

namespace kestrow {

/// What the layers beneath the battle may ask about it.
class BattleStatus {
 public:
  virtual ~BattleStatus() = default;

  /// From the start of a battle until the return to the hall. False while no player data is loaded.
  virtual bool IsInBattle() const = 0;
  virtual bool IsStagePaused() const = 0;
  /// A stage has been cleared and the next has not begun.
  virtual bool IsBetweenStages() const = 0;
};

}  // namespace kestrow

#pragma once

#include <vector>

#include "data/data_interface.h"

namespace kestrow {

/// The hall's view of the run skills: which chapter brings which, and whether the player has yet to look at the newest.
/// Raises `EVENT_SKILLPOOL_STATECHANGE` when that may have changed.
class PlayerSkillPoolProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// The chapters that bring skills, ascending.
  static std::vector<int> GetTotalChapter();
  /// The skills that a chapter brings, in the table's order.
  static std::vector<int> GetCurIds(int chapterId);
  /// Whether runs of the player's can offer that chapter's skills.
  static bool IsReached(int chapterId);

  bool IsShowRedPoint() const;
  /// The player has looked at the pool.
  void IsReadLockChapter();

 private:
  void IsLockAllChapter();
};

}  // namespace kestrow

#pragma once

#include "data/data_interface.h"

namespace kestrow {

/// What a strengthen level is short of. Each has its own daily allowance.
enum class FreeLevelUpKind { Gold, Stuff };

/// Counts the strengthen levels that the player takes for a video instead of paying, by local day.
class PlayerFreeLevelUpProxy : public DataInterface {
 public:
  int GetFreeUsedCount(FreeLevelUpKind kind) const;
  int GetFreeCanUseCount(FreeLevelUpKind kind) const;
  bool FreeCountCanUse(FreeLevelUpKind kind) const { return GetFreeCanUseCount(kind) > 0; }
  void UseFreeCount(FreeLevelUpKind kind);
};

}  // namespace kestrow

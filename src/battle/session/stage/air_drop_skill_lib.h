#pragma once

#include <map>
#include <optional>
#include <vector>

#include "battle/session/game_play_mode.h"

namespace kestrow {

/// The skills that crates and gift boxes can still give in one stage.
class AirDropSkillLib {
 public:
  struct SkillItem {
    int SkillId = 0;
    int BuffId = 0;
    int Weight = 0;
    int MaxCount = 0;
  };

  /// Adds the skills whose rows list this mode.
  void Load(GamePlayMode mode);
  /// Picks by weight. A skill leaves the pool when it has been picked as often as its row allows.
  std::optional<SkillItem> RandomOne();
  int GetAvailableCount() const;

 private:
  std::vector<SkillItem> mSkillList;
  std::map<int, int> mCountDic;
};

}  // namespace kestrow

#pragma once

#include "base/delegate.h"

namespace kestrow {

/// The idle battle as the idle skills see it: a skill that shows in the battle asks it first.
class IdleBattle {
 public:
  virtual ~IdleBattle() = default;
  /// Answers true when the battle can carry the skill out now, at once or later, and exactly once.
  virtual void UseSkill(int skillId, Delegate<void(bool)> okCB) = 0;
};

}  // namespace kestrow

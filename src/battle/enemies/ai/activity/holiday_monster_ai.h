#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

/// The monster of the festival stage. It runs from where it appears to the scene's target point and escapes there,
/// scoring for the event only if it is shot on the way. While any is about, the soldier's guns need no ammunition and
/// his aim is not helped.
class AIHolidayMonster : public EnemyPersonAI {
 public:
  void AIInit(Action done, int defaultState) override;

 private:
  bt::NodePtr FireAIN() override;
  void FindTarget() override;
  void Dead() override;
  void Run2End();

  /// One for all monsters, until its scene goes.
  static inline Ref<Node> sTargetPoint;
};

}  // namespace kestrow

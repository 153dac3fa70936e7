#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

/// The box that the bonus steps of an event stage drop over a free landing point. It never acts: its clip sinks it
/// from ten metres up, through the field "sinkHeight", and it is gone once it reaches the ground. Shot down before
/// then, it gives the soldier a skill of the air drops.
class AIGiftBox : public EnemyPersonAI {
 public:
  void Describe(Fields& f) override;
  void OnFieldsChanged() override;
  void AIInit(Action done, int defaultState) override;

 private:
  bt::NodePtr CreateBehaviourTree() override;
  void UpdateEnemyState() override;
  void Dead() override;
  void DeadByHit();

  float mSinkHeight = 10;
};

}  // namespace kestrow

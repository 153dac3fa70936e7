#pragma once

#include "battle/bosses/boss_ai.h"

namespace kestrow {

/// The flying boss. It hovers in place with a gun under each wing, and now and then slips out of the soldier's sights.
/// Once its pilot is exposed, its hull can be hurt too.
class AIPlane : public BossAI {
 public:
  AIPlane() : BossAI("Open", "Close") {}

  void AIInit(Action done, int defaultState) override;

 private:
  void Init() override;
  std::vector<Mount> FindMounts() const override;
  bt::NodePtr CreateBehaviourTree() override;
  void UpdateEnemyState() override;
  void Dodge() override;
  void OnCoreExposed() override;
  Routine Perish() override;

  void BeFired(bool isOnTarget, int targetGuid);
  void SetHullLayer(int layer) const;
  void Disintegration() const;

  bool mCanDodge = true;
  int mTicksSpentDodging = 0;
};

}  // namespace kestrow

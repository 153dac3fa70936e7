#pragma once

#include "battle/enemies/ai/cover_ai.h"

namespace kestrow {

/// The medical doctor: a grenadier who never fires and throws a healing flask at an ally, a hurt one first. With no
/// ally about, it waits out another reload. It keeps to where it stands until it has chosen a point of its own.
class AIMedicalDoctor : public AIGrenade {
 public:
  /// The first ally that is hurt, or else the first at all, among the enemies that the camera follows: no drone, and
  /// not the doctor itself.
  static Ref<Node> FindBeHurtEnemy(const EnemyPersonAI& ai);
  /// The first such ally that is not raging.
  static Ref<Node> FindAnyEnemy(const EnemyPersonAI& ai);
  /// Has the doctor's body wave one more ally of the chapter's into the fight, who keeps the full HP its body gives it.
  static void CallOne(Enemy& enemy);

 protected:
  void ToThrow() override;
  void ThrowFlask(const Ref<Node>& target, bool isCure);

 private:
  void ToIdleN() override { CoverAI::ToIdleN(); }
  void OnCoverLost() override;
};

/// The mad doctor, whose flask enrages an ally that is not raging yet.
class AIMadDoctor : public AIMedicalDoctor {
  void ToThrow() override;
};

/// The ghost doctor, who calls one more ally into the fight while few are about and the soldier lives.
class AIGhostDoctor : public AIMedicalDoctor {
  void ToThrow() override;
};

/// The crazy doctor: with few about it calls, with many it throws, half healing and half rage, and in between it does
/// any of the three. It takes up the fight where it stands when that is in its zone.
class AICrazyDoctor : public AIMedicalDoctor {
  void Init() override;
  bool AIStart(Delegate<void(Enemy&)> onDead) override;
  bt::NodePtr CreateBehaviourTree() override;
  void ToThrow() override;
};

}  // namespace kestrow

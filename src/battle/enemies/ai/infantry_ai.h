#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

/// The plain soldier, and the plain drone.
using AINormal = EnemyPersonAI;
using AIEnemyBaseDrone = EnemyPersonAI;

/// After each magazine it mostly runs to another place.
class AIOrdinaryMoving : public EnemyPersonAI {
 protected:
  void SelectEnd() override;
};

/// Also falls by its death clip and not as a ragdoll; as a boss, it starts to fight where it appears.
class AIShield : public AIOrdinaryMoving {
 protected:
  void Init() override;
  void Dead() override;
};

/// Also steps aside when the soldier aims at it before it has raised its weapon.
class AIDodge : public AIShield {
 protected:
  void Init() override;
  bt::NodePtr CreateBehaviourTree() override;

 private:
  void BeFired(bool isOnTarget, int targetGuid);
  void Dodge() override;
};

/// The same in the air, where it always looks for a place first and dies as drones do.
class AIEnemyDodgeDrone : public AIDodge {
  void Init() override;
  bt::NodePtr CreateBehaviourTree() override;
  void Dead() override { EnemyPersonAI::Dead(); }
};

/// Each round of its magazine is a long burst: aimed, or sweeping the whole front. Then it rests, and mostly moves on.
class AIGatling : public EnemyPersonAI {
  void Init() override;
  bt::NodePtr CreateBehaviourTree() override;
  void OnStagger() override;
  void ToFireN() override;
  void SelectEnd() override { SaveState(kRest); }
  void Dead() override;

  void Rest();
  Routine DelayFire();
  Routine DelayFireRotate();

  RoutineHandle mBurst;
};

}  // namespace kestrow

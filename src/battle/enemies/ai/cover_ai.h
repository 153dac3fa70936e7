#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

/// Reserves one of the stage's stop points, walks there, and waits out each reload crouching, peering or standing;
/// then it attacks once. With no point left it takes its stand in the open.
class CoverAI : public EnemyPersonAI {
 protected:
  /// The step of the fire cycle at which the attack begins. Those before it are the wait.
  static constexpr int kAttack = 4;

  /// The steps from `kAttack` on, the last of which leads back to the wait.
  virtual std::vector<bt::NodePtr> AttackSteps() = 0;
  virtual void OnNoFreePoint() {}
  /// Runs once for each point that it has chosen, when it is fighting and finds that it has no cover.
  virtual void OnCoverLost() {}
  bool HasCover() const;
  /// It has reserved a point at least once.
  bool HasChosen() const { return mHasChosen; }

  void ToIdleN() override;
  void UpdateEnemyState() override;

  Ref<AIStopPoint> mSelected;

 private:
  bt::NodePtr FireAIN() override;
  void FindTarget() override;
  void MoveTo() override;
  void TakePose();

  bool mHasChosen = false;
  bool mHasLostCover = false;
  bool mHasPosed = false;
};

/// One whose attack is a single true shot, which a laser announces.
class MarksmanAI : public CoverAI {
 public:
  void OnLateFrame() override;

 protected:
  /// Four steps: it aims, waits, fires and waits.
  void AppendShot(std::vector<bt::NodePtr>& steps, int first);
  void ShowLaser(bool show);

 private:
  void ToAimN() override;
  void ToFireN() override;
  void BeHurtted() override;
  void Dead() override;

  /// Made at the first aim, below its own node.
  Ref<Node> mLaser;
  bool mIsAiming = false;
};

/// The sniper. He rises for each shot, and looks for other cover when his own breaks.
class AIHide : public MarksmanAI {
  bt::NodePtr CreateBehaviourTree() override;
  std::vector<bt::NodePtr> AttackSteps() override;
  void OnNoFreePoint() override { mSelected = nullptr; }
  void OnCoverLost() override;
  void ToPutupWeapon() override;
  void SelectEnd() override;
};

/// The sniper drone, which never leaves its point.
class AIEnemyDodgeHide : public MarksmanAI {
  std::vector<bt::NodePtr> AttackSteps() override;
};

/// The grenadier. He leaves at once when his cover breaks.
class AIGrenade : public CoverAI {
 protected:
  virtual void ToThrow();

 private:
  std::vector<bt::NodePtr> AttackSteps() override;
  void OnCoverLost() override { SaveState(kFind); }
  void ToIdleN() override;
};

/// The robot thrower: a grenadier whose throw is a flying bomb robot.
class AIBuynlarge : public AIGrenade {
  void ToThrow() override;
};

}  // namespace kestrow

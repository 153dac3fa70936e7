#pragma once

#include <vector>

#include "battle/bosses/boss_ai.h"

namespace kestrow {

/// The frame of the bosses that carry soldiers: the transport ship and the hovercraft. Every few volleys it stops
/// firing to summon soldiers onto its seats, runs them on, and lets them go to fight. Its blackboard counts the mount
/// choices in "fireIndex": below 3 the fire cycle runs, above 2 the summon cycle.
///
/// The template has a seat (`AISpawnPointOnCar` with a type above 0, and an `AIStopPoint`) for each soldier, facing
/// −z, and the body's clips "zhaohuan01" and "zhaohuan03" time the summon's first and last steps.
class ShipBossAI : public BossAI {
 public:
  void OnFrame() override;

 protected:
  /// How its soldiers leave it.
  enum class Crew {
    /// They run at the soldier, and each goes to fight once within reach of him. Every summon calls more.
    StormTheSoldier,
    /// They run to its "simpleRunPos", and all go to fight as soon as one is there. It calls more only once the last
    /// of them is dead.
    Gather,
  };

  ShipBossAI(const char* raiseClip, const char* lowerClip, Crew crew) : BossAI(raiseClip, lowerClip), mCrew(crew) {}

  void Init() override;
  bt::NodePtr FireAIN() override;
  /// Counts a mount choice towards the next summon.
  void CountChoice();
  /// Every soldier that it still leads dies.
  void KillCrew();

  /// Each mount choice counts only while the camera has at most this many targets.
  bool mThrottledByTargets = false;

 private:
  void ToCall();
  void OnSummoned(const std::vector<Ref<Node>>& soldiers);
  void CalledRun();
  void CalleOver();
  void FinishCall();
  void RunCrew();
  /// Moves a soldier on, in its own axes, away from `from`, and keeps it on the ground.
  void RunOn(const Ref<Node>& soldier, Vec3 from) const;
  void Release(const Ref<Node>& soldier);
  void CallDead(Enemy& soldier);
  /// Drops soldiers who have died or gone.
  void PruneCrew();

  const Crew mCrew;
  Ref<Animator> mDoor;
  Ref<Node> mRunPos;
  std::vector<Ref<Node>> mCalled;
  bool mIsRun = false;
  bool mIsCalled = false;
  Vec3 mCallPos{0.f};
};

}  // namespace kestrow

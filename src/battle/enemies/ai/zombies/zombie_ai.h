#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

/// The zombies do not look for a place to fight from: they walk up to the soldier's cover along one approach, which
/// each kind tunes by a row of `Approach`. A zombie that stands farther out than its row says edges toward the middle
/// of the field after every search, by half a metre more each time, and a frozen one starts its attack over.
class ZombieAI : public EnemyPersonAI {
 public:
  struct Approach {
    /// It fights where it is from nearer than this, and from higher up than `fightsAbove`.
    float fightsWithin;
    float fightsAbove;
    float halfWidth;
    /// The z of the point that it walks to is drawn from this range.
    float nearest, farthest;
    /// From farther out than this a search ends with a sidestep.
    float sidestepsBeyond;
  };

 protected:
  explicit ZombieAI(const Approach& approach) : mApproach(approach) {}

  bt::NodePtr CreateBehaviourTree() override;
  void FindTarget() override;
  /// Announces its kill for the points of the event stages.
  void Dead() override;
  /// Whether the stage lets it attack; if not the cycle goes back to its start. Its pose is reset either way.
  bool ReadyToStrike();
  bool IsStanding() const;

 private:
  Vec3 DrawPoint() const;
  void Sidestep();

  const Approach& mApproach;
  int mSidesteps = 0;
};

/// The walker: it strikes the soldier's cover, one live part a blow, and the soldier once no part stands.
class AIZombie01 : public ZombieAI {
 public:
  AIZombie01();

 private:
  void ToIdleN() override { ReadyToStrike(); }
  void ToFireN() override;
  void OnMissionContinue() override;
};

/// The thrower: it keeps six to ten metres off and lobs one zombie grenade a cycle. Put on a roof, it stays there.
class AIZombieThrow : public ZombieAI {
 public:
  AIZombieThrow();
  void AIInit(Action done, int defaultState) override;

 private:
  void ToIdleN() override { ReadyToStrike(); }
  void ToFireN() override;
  void OnMissionContinue() override;
};

/// The bomber: it walks up to the cover and blows itself up there, or where it is shot down. It never fires, and
/// sidesteps the soldier's aim now and then while it stands.
class AIZombieBoom : public ZombieAI {
 public:
  AIZombieBoom();
  void AIInit(Action done, int defaultState) override;
  void OnFrame() override;

 private:
  void Init() override;
  bt::NodePtr CreateBehaviourTree() override;
  void UpdateEnemyState() override {}
  void Dead() override;
  void OnMissionContinue() override;

  void BeFired(bool isOnTarget, int targetGuid);
  void BeHitted();
  void BoomOK(bool useSound);

  bool mIsPlayerShooted = false;
  bool mIsBoomOK = false;
};

}  // namespace kestrow

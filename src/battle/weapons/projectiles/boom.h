#pragma once

#include <string>

#include "battle/session/actors/actor.h"
#include "battle/weapons/projectiles/parabola.h"
#include "core/events/event_manager.h"

namespace kestrow {

class Human;

struct BoomThrow {
  Vec3 fromPos{0.f};
  Vec3 targetPos{0.f};
  /// For an enemy's grenade: above 0 it hops once towards the soldier, below 0 it explodes as it lands.
  int jumpNum = 0;
  float flyTime = 1.f;
  float ySpeed = 0.f;
  /// How many more grenades the blast of the soldier's releases.
  int splitNum = 0;
  /// An enemy's grenade carries a warning sign.
  bool isHaveNotice = false;
};

/// A grenade. One on the soldier's side explodes at its first touch. An enemy's can be shot in flight; once it has
/// landed it can be tapped and thrown back until its fuse has burnt down.
class Boom : public Actor {
 public:
  /// Makes a grenade in its thrower's hand, when the model has loaded. `spicalRes` replaces an enemy's model.
  static void CreateBoom(Ref<Human> owner, bool isBelong2Player, Vec3 pos, Delegate<void(Boom&)> created,
                         const std::string& spicalRes = {});

  /// Freeze and resume the fuses of all enemy grenades, for the tutorial.
  static void StopAllBoom();
  static void SetAllBoomGoOn();

  void Initialize() override;

  void StartThrow(const BoomThrow& how);

  /// The soldier's side has hit it, which sets off an enemy's grenade on his behalf.
  void BeHitted();
  /// Explodes, once.
  void BoomOK(bool useSound = true);
  /// Explodes in silence, so that all that an explosion needs is loaded.
  void DelayDetonate();

  void SetZombieBoom() { mIsZombieBoom = true; }
  /// The battle screen's sign follows it now.
  void SetSignFollow() { mIsSignFollow = true; }
  void EndFollowBoom();

  Ref<Human> Instigator;

 protected:
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  static constexpr float kFuseSeconds = 2.f;

  EventTable Handlers();
  void OnStageOver();
  bool HasEnemyThrower() const;
  void TakeInHand();
  void MakeShootable(bool withSign);
  void ShowTrail(bool show);
  bool TouchesSomething() const;
  void OnContact();
  void Announce();
  void EndAnnouncing();
  void Land();
  Routine BurnFuse();
  void OnTapped();
  void SetBoomStop();
  void SetBoomGoOn();
  void Hurt(Vec3 point) const;

  Parabola mParabola;
  int mJumpNum = 0;
  int mSplitNum = 0;
  bool mIsThrow = false;
  bool mIsAim = false;
  bool mIsSignFollow = false;
  bool mIsPlayerShooted = false;
  bool mIsZombieBoom = false;
  bool mIsBoomOK = false;

  RoutineHandle mFuse;
  bool mHasLanded = false;
  bool mIsStoped = false;
  float mFuseEndTime = 0.f;
  float mFuseLeft = kFuseSeconds;
};

}  // namespace kestrow

#pragma once

#include "battle/enemies/ai/enemy_person_ai.h"
#include "battle/weapons/projectiles/parabola.h"

namespace kestrow {

class Animator;
class Player;

/// The flying bomb robot that the robot thrower tosses. It hovers, announces itself and flies straight at the
/// soldier's body, to blow up within a metre of it. Shot down, it blows up where it is, and its blast hurts the enemies
/// about it instead of him.
class AIWallE : public EnemyPersonAI {
 public:
  /// Starts the toss at `target` from `pos` after `waitTime`. `fixPos` is the thrower's end offset, which the robot has
  /// no use for.
  void StartBeThrow(Ref<Enemy> owner, Ref<Player> target, float waitTime, Vec3 pos, Vec3 fixPos, float flyTime,
                    float upSpeed);
  void OnFixedStep() override;

 protected:
  void Init() override;
  bt::NodePtr CreateBehaviourTree() override;
  void UpdateEnemyState() override {}
  void Dead() override;

 private:
  void BeFired(bool isOnTarget, int targetGuid);
  void DoNothing();
  void ChangeState();
  void FlyTo();
  void BeHitted();
  void BoomOK(bool useSound);
  void SetCanBeHit();
  bool IsOwnerLost() const;
  /// The middle of the soldier's body.
  Vec3 PlayerCenterPos() const;
  Routine DelayBeTrow(float waitTime, Vec3 pos, float flyTime, float upSpeed);
  Routine DelayFly(float waitTime);

  Parabola mParabola;
  Ref<Animator> mAni;
  Ref<Enemy> mOwner;
  Ref<Player> mTarget;
  /// Where the straight flight aims, and which way it goes.
  Vec3 mAimedAt{0.f};
  Vec3 mSpeed{0.f};
  bool mIsStreetFly = false;
  bool mIsTossOver = false;
  bool mIsPlayerShooted = false;
  bool mIsBoomOK = false;
  bool mIsDead = false;
};

}  // namespace kestrow

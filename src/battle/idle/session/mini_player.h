#pragma once

#include <vector>

#include "battle/idle/session/mini_enemy.h"
#include "core/events/event_manager.h"
#include "core/pools/effect_cache.h"

namespace kestrow {

class Animator;
class MiniBullet;

/// The idle battle's player: an unseen carrier that walks in, aims and fires at the enemy, and runs on between two.
/// What shows is the hall's own figure, lent while the strip shows. The running idle skills make its hits head shots,
/// its shots special, or its throws grenades, and add damage and fire speed.
class MiniPlayer : public Actor {
 public:
  static constexpr Vec3 kStandPos{99, 4, -10};

  /// The hall hands on each build of its figure; a new session takes the latest.
  static void ReInitRole(Ref<Node> role);
  static Ref<Node> Role();

  void SetGameObj(Ref<Node> role);
  void StartLogic();
  void SetSpeed(float speed);
  void ShowInMini();
  void HideInMini();
  /// Whether a shooting skill can start: only with an enemy ready to be shot.
  bool CanShoot() const;
  void StopDelayAim();
  void DoVirtualRunStart();
  void DoVirtualRunEnd();
  void StartFight();
  void GoOn() { _playerState = PlayerState::run2Next; }
  PlayerState State() const { return _playerState; }
  void OnSkillChange();

 private:
  struct Shot {
    Ref<MiniBullet> bullet;
    int use = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  EventTable Handlers();
  void OnRoleInited(Ref<Node> role);

  void Shoot(bool isShown);
  void Fire(bool isSpicial);
  void SimpleThrowBoom();
  Routine DelayThrow();
  void MoveBullets();
  void Explode(Vec3 at);
  bool IsShownWithModel() const;
  bool IsHeavy() const;
  Ref<Node> Weapon() const;
  void SetAnimation(int normal, int heavy);
  void CheckRunAni() { SetAnimation(1, 24); }
  void CheckHeavyAimAni() { SetAnimation(2, 31); }
  void CheckHeavyFireAni() { SetAnimation(30, 29); }
  bool GetSkillRunning(int skillId) const;
  void StartRun();

  PlayerState _playerState = PlayerState::loading;
  float _bulletSpeed = 0.25f;
  Ref<EffectBase> _sem;
  bool _isNextHitHead = false;
  float _nextHitPercent = 1;
  float _nextBoomPercent = 1;
  bool _isSpicialFire = false;
  float _lastFireTime = 0;
  std::vector<Shot> _bulletList;
  RoutineHandle mDelayAim;
  /// The grenade in the air, while it flies.
  Ref<Node> _tempBoom;
  Vec3 mBoomFrom{0};
  float mBoomTime = -1;
  bool mIsRoleWaited = false;
};

}  // namespace kestrow

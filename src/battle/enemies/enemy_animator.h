#pragma once

#include <string_view>

#include "base/ref.h"

namespace kestrow {

class Animator;

/// The numbers by which an enemy's controller picks its states.
enum class EnemyState {
  Idle0 = 0,
  Run = 1,
  RunSlip = 2,
  Aim = 3,
  StandFire = 4,
  Squat = 5,
  SquatLook = 6,
  BeFire = 13,
  BeLighting = 14,
  SquatReload = 15,
  ReloadStand = 16,
  MissL = 17,
  MissR = 18,
  Idle3 = 20,
  MissL2 = 21,
  MissR2 = 22,
  Idle1 = 25,
  Idle2 = 26,
  PutupWeapon = 27,
  PutdownWeapon = 28,
  Stand2Squat = 29,
  Be25Hurt = 30,
  SquatBeHit = 31,
  TrunkBeHit = 32,
  HeadBeHit = 33,
  RShoulderBeHit = 34,
  LShoulderBeHit = 35,
  LLegBeHit = 36,
  RLegBeHit = 37,
  Squat2Stand = 38,
  Throw = 39,
  Call = 40,
  Special1 = 94,
  Special2 = 95,
  Special3 = 96,
  Rest = 97,
  Fire2 = 98,
  DEAD = 99,
};

/// Speaks to an enemy's controller. "state" picks the state of the body's layer, "stateU" that of the firing layer and
/// "stateB" that of the flinching layer; the trigger "shot" marks each shot. A controller may lack any of these, and
/// the body may lack a controller.
class EnemyAnimator {
 public:
  explicit EnemyAnimator(Ref<Animator> animator = nullptr) : mAni(animator) {}

  const Ref<Animator>& ani() const { return mAni; }
  int GetLayerCount() const;

  void SetEnemyState(EnemyState state) { Show(state, false); }
  EnemyState GetEnemyState() const;
  void Fire();
  void Fire2() { SetEnemyState(EnemyState::Fire2); }
  void PlayDead() { SetSpecialAni(static_cast<int>(EnemyState::DEAD)); }
  /// Writes "state" alone.
  void SetSpecialAni(int state);

  /// Shows the flinching layer with the reaction of that number.
  void SetTempState(int reaction);
  void ReturnLayer2Default();
  /// Shows the body's layer alone.
  void ReturnDefault();

  void SetAniSpeed(float speed);
  /// Makes the legs keep up with that speed over the ground, whatever the speed of the rest.
  void SetPace(float metresPerSecond);
  /// Freezes the pose for good.
  void SetDead();

 private:
  void Show(EnemyState state, bool isFiring);

  Ref<Animator> mAni;
};

}  // namespace kestrow

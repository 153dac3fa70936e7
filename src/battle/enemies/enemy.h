#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/enemies/ai/enemy_person_ai.h"
#include "battle/enemies/enemy_animator.h"
#include "battle/enemies/enemy_fighter.h"
#include "battle/weapons/weapon_property.h"
#include "engine/nav/nav_mesh.h"

namespace kestrow {

class Boom;
class Pharmacy;
class NavAgent;

/// The body of every enemy on foot or in the air, bosses included. Its AI decides and the body does: it animates,
/// moves, fires, takes hits, dies and drops its loot. It starts itself in its first frame, and its AI once the stage
/// has begun. Each group of calls below has a source file of its own.
class Enemy : public EnemyFighter {
 public:
  /// How long a struck part of a vehicle or a boss flashes.
  static constexpr float WHITE_TIME = 0.1f;

  // Life (enemy.cpp).
  void Initialize() override;
  bool IsDead() const override { return mIsDead; }
  AIBase* GetAI() const override { return ai.Get(); }
  void InitBlood(int hp);
  void InitSpeed(float factor) { mRunSpeed = factor; }
  void InitAnimator(const std::string& controllerAddress, Action done);
  /// A summoned enemy drops nothing, and starts to fight where it appears.
  void SetSummon();
  bool IsSummon() const { return mIsSummon; }
  void Pause() { SetPaused(true); }
  void Continue() { SetPaused(false); }
  void StopAI();
  /// The volume that the soldier's aim ray looks for.
  Ref<Node> GetAimBody() const { return mAimBody; }
  Ref<NavAgent> Agent() const { return mAgent; }
  /// The pelvis; none for a machine.
  Ref<Node> GetBody() const;
  Ref<Node> GetBoomHand() const;
  /// The middle of this body, or of the figure at `root`.
  Vec3 GetRootPos() const { return GetRootPos(GetNode()); }
  static Vec3 GetRootPos(const Ref<Node>& root);

  // Poses (enemy_poses.cpp).
  EnemyState State() const { return mAnimator.GetEnemyState(); }
  void Idle();
  void Aim();
  void PutupWeapon();
  void PutdownWeapon() { mAnimator.SetEnemyState(EnemyState::PutdownWeapon); }
  void Call() { mAnimator.SetEnemyState(EnemyState::Call); }
  void Rest() { mAnimator.SetEnemyState(EnemyState::Rest); }
  void DoSpecialAni(EnemyState state) { mAnimator.SetEnemyState(state); }
  void SetSpecialAni(int state) { mAnimator.SetSpecialAni(state); }
  void Fire2Ani();
  void Reload(bool isStanding, Action done);
  /// Crouch, and crouch peering over the cover.
  void Hide();
  void HideLook();
  /// How long a clip takes at the present speed; half a second for one that is missing.
  float GetAniTime(std::string_view clip) const;
  /// These are 0 for a missing clip.
  float GetRestTime() const { return ClipTime("Rest"); }
  float GetPutupTime() const { return ClipTime("PutupWeapon"); }
  float GetPutdownTime() const { return ClipTime("PutdownWeapon"); }

  // Weapons (enemy_weapons.cpp). A weapon that is not mounted yet does not fire.
  /// Mounts the row's model in the hand, or at "firePos". `done` runs also when there is no row or no model.
  void InitWeapon(const EnemyWeaponData* weapon, Action done, int index = 0);
  void SetCurrentWeapon(int index) { mCurrentWeaponIndex = index; }
  /// Puts a weapon at the origin of another node.
  void MoveWeapon(int index, Ref<Node> socket);
  /// An aimed shot with the weapon's spread.
  void Fire();
  /// A shot at the camera, which hurts nobody.
  void FireMiss();
  /// A straight shot at the soldier's body.
  void FireNoMiss();
  /// One bullet for each direction but the last, which is where the flash points; a single one serves as both.
  void FireNoLookAt(std::span<const Vec3> directions);
  std::vector<Vec3> GetLookPlayerDirect(float degree, int count) const;
  struct AimLine {
    Vec3 from, to, direction;
  };
  /// From the muzzle toward the soldier's body, as far as the first obstacle.
  AimLine GetLookPlayerCenterDirect() const;
  Vec3 GetWeaponDirect() const;
  /// The address of the impact effect of its bullets on that surface; may be empty.
  std::string GetCurrentHitFX(MaterialType surface) const;
  /// Throws a grenade from `offset` off its feet, unless it dies during the wind-up.
  void PersonThrow(Vec3 offset, float upSpeed, int jumpNum, const std::string& specialRes = {});
  /// Summons a flying bomb robot and tosses it from `offset` off its right hand.
  void ThrowWallE(Vec3 offset, Vec3 endOffset, float upSpeed);
  /// Takes a flask in hand and throws it from `from` at where `target` stood when the flask was ready, unless it dies
  /// during the wind-up.
  void ThrowPharmacy(Ref<Node> target, bool isCure, Vec3 from, float upSpeed);
  /// Has the stage bring in one ally from the chapter's pool, beside it.
  void SummonAlly();

  // Movement (enemy_movement.cpp).
  void LookAtPos(Vec3 point);
  /// Faces the world's origin, where the soldier's cover is. A walker or a boat never turns.
  void LookAtPlayer(int extraYaw = 0);
  void LookAtTarget(const Node& target) { LookAtPos(target.Position()); }
  /// Runs to a point; one that `canInterrupt` also ends where it gets stuck. A run that finds no way, or ends out of
  /// the field, asks the AI for another instead of calling `arrived`.
  void MoveTo(Vec3 point, Action arrived, Action eachFrame, bool canInterrupt);
  /// Runs to a point and ends exactly on it, or where the way there ends.
  void MoveClipTo(Vec3 point, Action arrived);
  void StopMove() { EndRun(); }
  bool IsMoving() const { return mRun.has_value(); }
  NavPathStatus CanGoTo(Vec3 point) const;
  void Warp(Vec3 point);
  /// Sidesteps toward the middle. Asked again too soon, it calls the `done` of its last dodge at once instead.
  void Dodge(Action done, float distance);

  // Hits and states (enemy_hits.cpp).
  /// True when the strike kills, or is wasted on an enemy that is dying or may not be fought yet.
  bool BeHitted(const Strike& strike);
  void TakeDamage(EBehurtType type, int amount) override;
  /// The one number of a slow is its factor; those of a freeze and of blindness say whether it begins or ends.
  void TakeEffect(EffectType type, std::span<const float> args) override;
  void UpdateBloodBar(EBehurtType type, int damage) const;
  /// Staggers. `done` is not called when it staggers already, or dies meanwhile.
  void BeHurtted(Action done);
  void BeEllectric();
  void OffEllectric();
  void BeEllectricAni();
  bool IsRage() const { return mRunSpeedPercent > 1; }

  // Death (enemy_death.cpp).
  /// Dies in the way of its `Type`, once.
  void Dead();
  /// Plays the death clip; only `withEffect` does that count as the death.
  void PlayDead(bool withEffect);
  void SetSuicide();
  /// Removes the body and what its death left behind.
  void ClearAll();
  /// No longer counts among the living, though it is still there; for one that is about to leave without a death.
  void MarkGone() { mIsDead = true; }

  void OnStart() override;
  void OnFrame() override;
  void OnMessage(const Message& message) override;
  void OnDestroy() override;

  Ref<EnemyPersonAI> ai;
  bool IsEllectric = false;
  /// The push that its ragdoll gets from the strike that kills it.
  float DeadForceScare = 75;

 private:
  struct Gun {
    Ref<Node> model;
    Ref<Node> muzzle;
    Ref<Node> port;
  };
  struct Run {
    Vec3 target;
    Action arrived;
    Action eachFrame;
    bool canInterrupt = false;
  };
  struct Slide {
    Vec3 target;
    bool isLong = false;
  };

  static constexpr int kFramesBetweenViewChecks = 10;

  EnemyType Rank() const;
  void StartGate() { StartRoutine(DelayStart()); }
  Routine DelayStart();
  void SetPaused(bool paused);

  float ClipTime(std::string_view clip) const;
  void Say(const char* line) const;
  void UpdateAniSpeed(float factor = 1);
  void SnapToCover();

  Vec3 MuzzlePosition() const;
  bool MissesBlindly();
  void FireStraightAt(Vec3 target);
  Routine Lob(Ref<Boom> grenade, Vec3 offset, float upSpeed, int jumpNum);
  Routine LobFlask(Ref<Pharmacy> flask, Vec3 from, Vec3 target, float upSpeed);

  bool HasLiveAgent() const;
  void StopAgent();
  void DelayLookAtPlayer();
  void StartRun(Vec3 point);
  void ShowRun();
  void EndRun();
  /// False when the run was given up.
  bool UpdateRun();
  void UpdateClipMove();
  void UpdateSlide();
  void EndDodge();

  void OnSurvived(const Strike& strike);
  void OnKilled(const Blow& blow);
  void EndStagger();
  void Flinch(std::string_view colliderName);
  Routine DelayLayerDefault(float seconds);
  void SetFrozen(bool frozen);
  void SetRage(bool raging);

  void TellVehicle() const;
  void BecomeRagdoll(Ref<Node> ragdoll);
  void FallAsWreck();
  void CheckLastEnemySlow() const;
  void RaiseKillEnemy() const;
  void DelayDeathEffect(float seconds);
  void ShowDeathEffect();
  void EnemyDrop();
  void HandOutDrop() const;

  EnemyAnimator mAnimator;
  Ref<NavAgent> mAgent;
  Ref<Node> mAimBody;
  int mFrameCheckFOV = kFramesBetweenViewChecks;
  bool mIsSummon = false;
  bool mIsAIStart = false;
  bool mIsPause = false;
  float mContinueTime = 0;

  /// The factors of its row, of rage and of a slow.
  float mRunSpeed = 1;
  float mRunSpeedPercent = 1;
  float mSlowPercent = 1;
  float mRunSpeedBeforeStun = 1;

  Ref<Node> mGunSocket;
  std::array<Gun, 3> mGuns;
  int mCurrentWeaponIndex = 0;
  float mFireTime = 0;
  float mCurrentDegree = 0;

  std::optional<Run> mRun;
  std::optional<Run> mClipMove;
  /// Where its last move ended, if that was a move by clip.
  std::optional<Vec3> mCoverSpot;
  Vec3 mLastRunPos{0.f};
  int mRunFrames = 0;
  std::optional<Slide> mSlide;
  std::optional<float> mDodgeTime;
  Action mDodgeEnd;
  RoutineHandle mDodge;

  bool mIsStaggering = false;
  /// What the stagger under way calls at its end; `mEndStagger`, made once, is what ends it.
  Action mStaggerDone;
  Action mEndStagger{this, [this] { EndStagger(); }};
  bool mIsFreeze = false;
  bool mIsBlind = false;

  Ref<Node> mRagdoll;
  Ref<Node> mDeadEffect;
};

}  // namespace kestrow

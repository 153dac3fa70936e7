#pragma once

#include <vector>

#include "battle/enemies/ai/enemy_person_ai.h"

namespace kestrow {

class Animator;
class GamePlay;
class Player;
enum class EnemyState;

/// The frame of every boss. Its mounts take turns to fire, and their armour is all of it that can be hurt. When the
/// last one is shot off, or its HP falls below a fifth, its pilot is exposed and fights on with the first weapon of
/// its row. The camera is offered one point to aim at: the mount in use, and later the pilot.
///
/// The template has a "role" (the pilot) with "fp" below it, "tishi" (a marker) below each mount's point, and
/// "dying" and "die", which show while it goes down and once it has.
class BossAI : public EnemyPersonAI {
 public:
  void AIInit(Action done, int defaultState) override;
  /// The tree starts a little later, when the boss has made its entrance.
  bool AIStart(Delegate<void(Enemy&)> onDead) override;
  const EnemyWeaponData* GetWeaponData() const override;
  bool BeHitted(const Strike& strike) override;
  void SetBroken(const std::string& name, Ref<Node> dropObj) override;
  int GetStageNum() const override { return mIsCoreExposed; }

 protected:
  struct Mount {
    /// The name of its armour.
    std::string part;
    /// Where its weapon sits, and where the camera aims.
    Ref<Node> point;
    Ref<Animator> animator;
    /// Which of the row's weapons it fires. The mounts of one weapon share one model of it.
    int weapon = 1;
    bool isBroken = false;
  };

  /// The values of "state" in a mount's controller.
  enum class MountPose { Idle, Raise, Lower, Fire, Broken };

  /// The step that follows the lowering of the weapons.
  static constexpr int kVolleyOver = 11;

  /// `raiseClip` and `lowerClip` are clips of the first mount, and time those steps.
  BossAI(const char* raiseClip, const char* lowerClip) : mRaiseClip(raiseClip), mLowerClip(lowerClip) {}

  /// Fights from where it stands once it has found the soldier: the tree of the bosses with no moves of their own.
  bt::NodePtr CreateBehaviourTree() override;
  virtual std::vector<Mount> FindMounts() const = 0;
  /// The share of its HP that its armour stands for.
  virtual float ArmourShare() const;
  /// The value of a mount's "state" for a pose; below 0 leaves the mounts as they are.
  virtual int PoseValue(MountPose pose) const { return static_cast<int>(pose); }
  /// A shot of the mount in use, or of the pilot. By default the weapon hops to its other mount first.
  virtual void Shoot();
  virtual void OnVolleyOver() { ChangeWeaponTrans(); }
  /// Sheds whatever shields the pilot.
  virtual void OnCoreExposed() = 0;
  /// Goes down, the tree having stopped. It must lead to the body's death.
  virtual Routine Perish() = 0;

  void Init() override;
  bt::NodePtr FireAIN() override;
  void ToIdleN() override;
  void UpdateEnemyState() override;

  /// Starts the fire cycle afresh on any mount that is whole; with none left, the pilot is exposed.
  virtual void ChangeWeaponTrans();
  /// Where the camera looks at each tick: the next shot's place.
  virtual Ref<Node> FocusPoint() const;
  const Mount& ActiveMount() const { return mMounts[mActive]; }
  const std::vector<Mount>& Mounts() const { return mMounts; }
  void UseMount(size_t index);
  /// Exposes the pilot, once.
  void StageNumAdd();
  /// Passes the weapon in use to its other mount, if that is whole.
  void Alternate();
  /// Lets a shield fly off.
  static void KnockOff(Node& shield);
  // The camera's targets: one is offered, others are withdrawn, and the one in use is announced.
  static void Offer(const Ref<Node>& point);
  static void Withdraw(const Ref<Node>& point);
  static void Announce(const Ref<Node>& point);
  /// Throws the pilot out, as a ragdoll.
  void DropPilot();
  /// The stage that it fights on, and the soldier that it fights; none between stages.
  static GamePlay* CurrentStage();
  static Player* Opponent();

  Ref<Animator> mPilot;
  /// The aim point of the pilot, below "role".
  Ref<Node> mCore;
  bool mIsCoreExposed = false;
  /// Its mounts go without a bang when they are shot off.
  bool mBreaksSilently = false;
  /// The entrance is over.
  bool mIsReady = false;
  bool mIsDying = false;

 private:
  void ToPutupWeapon() override;
  void ToAimN() override;
  void ToFireN() override;
  void ToPutdownWeapon() override;
  void Dead() override;

  /// Loads the weapons from `index` down, then the controller, and then chooses the first mount.
  void LoadFrom(int index);
  void PoseMounts(MountPose pose) const;
  void PosePilot(EnemyState state) const;
  float MountClipTime(const char* clip) const;
  void RetireMounts();
  /// Strikes the body once more, as from the soldier and in the way of the last hit, so that it falls to him.
  void FinalHit() const;
  void Eject(Ref<Node> ragdoll);

  const char* const mRaiseClip;
  const char* const mLowerClip;
  std::vector<Mount> mMounts;
  size_t mActive = 0;
  Ref<Node> mRole;
  Vec3 mLastBulletForward{0.f};
};

}  // namespace kestrow

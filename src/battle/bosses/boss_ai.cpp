/*
 * Runs a boss with several gun mounts, armour parts and a pilot who is exposed late in the fight.
 * Init finds the mounts and the pilot, AIInit spreads hit points over the armour and loads the
 * guns, and AIStart lets the boss act after its entrance. The behaviour tree then repeats the fire
 * cycle, choosing a mount again after each volley. Broken mounts or low health lead to
 * StageNumAdd, which moves the fight to the pilot for good, and Dead stops the tree and hands over
 * to Perish. `mActive`, `mIsCoreExposed`, `mIsReady` and `mIsDying` steer these steps.
 */
#include "battle/bosses/boss_ai.h"

#include <algorithm>

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effects/ragdoll.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "core/util/random_util.h"
#include "data/tables/enemy_rows.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

constexpr float kArmourShare = 0.8f;
// With 1000 hit points the core is exposed below 200, not at 200 itself.
constexpr float kExposedBelow = 0.2f;
constexpr float kEntranceTime = 1.5f;
/// The values of the body's "state" during the entrance and after it.
constexpr int kEntering = -1, kEntered = 0;
constexpr EnemyState kPilotIdles[] = {EnemyState::Idle0, EnemyState::Idle1, EnemyState::Idle2};
const Vec3 kShieldImpulse = Vec3(1, 1, -1) * 4.f;
/// The pilot's velocity as he is thrown out, and what each metre of his height adds to it.
const Vec3 kEjection{0, 8, -1.5f}, kEjectionTumble{-2.5f, 0, 0};

}  // namespace

// This and the next two helpers ignore a null point, so callers may pass on nodes that were not
// found.
void BossAI::Offer(const Ref<Node>& point) {
  if (point) Events().Trigger(EventName::EVENT_CREATE_ENEMY, point);
}

void BossAI::Withdraw(const Ref<Node>& point) {
  if (point) Events().Trigger(EventName::EVENT_PASS_ENEMY, point, -1, EBehurtType::body, EnemyType::None);
}

void BossAI::Announce(const Ref<Node>& point) {
  if (point) Events().Trigger(EventName::EVENT_ENEMY_DIS, point, 1.f);
}

float BossAI::ArmourShare() const { return kArmourShare; }

// The interrupts come ahead of the fight. A boss in kFind does no searching: `engage` puts it
// straight into kFight with the fire cycle at reload.
bt::NodePtr BossAI::CreateBehaviourTree() {
  using enum Interrupt;
  const auto engage = [this] {
    SaveState(kFight);
    SetFireState(kReload);
  };
  return Prioritize({Freeze, Death, Hurt},
                    bt::Selector(When(kEnemyState, kFind, Hold(engage)), When(kEnemyState, kFight, FireAIN())));
}

void BossAI::Init() {
  EnemyPersonAI::Init();
  mMounts = FindMounts();
  mRole = GetNode()->FindDescendant("role");
  // Without a "role" node the pilot and the core stay null.
  if (!mRole) return;
  mPilot = mRole->GetComponent<Animator>();
  mCore = mRole->FindDescendant("fp");
}

void BossAI::AIInit(Action done, int) {
  EquipBody();
  SoundManager::Instance().Preload(enemy_sound::kRupture);
  const auto armour = MachineParts::ArmourOf(*GetNode());
  for (const auto& part : armour) {
    part->SetInVehicle(*this, MachineParts::HpOfEach(mEnemy->MaxHp, ArmourShare(), armour.size()),
                       part->GetNode()->Name());
  }
  // Loading starts at the highest gun number in use and counts down. There must be at least one
  // mount, as the maximum of an empty range is undefined.
  LoadFrom(std::ranges::max(mMounts, {}, &Mount::weapon).weapon);
  mEnemy->SetSpecialAni(kEntering);
  done();
}

// Each gun's callback loads the one below it. Starting from 1, it loads gun 1, then gun 0, and at
// -1 sets up the animator, whose callback chooses the first mount. Gun 0 is therefore loaded even
// if no mount carries it, which the exposed core relies on.
void BossAI::LoadFrom(int index) {
  if (index < 0) return mEnemy->InitAnimator(mEnemyData->enemyAnimation, {this, &BossAI::ChangeWeaponTrans});
  mEnemy->InitWeapon(mWeapons.at(index), {this, [=, this] { LoadFrom(index - 1); }}, index);
}

bool BossAI::AIStart(Delegate<void(Enemy&)>) {
  After(Seconds(kEntranceTime), [this] {
    // A boss killed during its entrance must not be woken again.
    if (mIsDying) return;
    // ToPutupWeapon does nothing while this is false, so it is set before the tree restarts.
    mIsReady = true;
    mEnemy->SetSpecialAni(kEntered);
    RestartTree();
  });
  return true;
}

const EnemyWeaponData* BossAI::GetWeaponData() const { return mWeapons.at(mIsCoreExposed ? 0 : ActiveMount().weapon); }

void BossAI::UpdateEnemyState() {
  EnemyPersonAI::UpdateEnemyState();
  Announce(FocusPoint());
  // This stays true on later updates, but StageNumAdd acts only the first time.
  if (static_cast<float>(mCurrentBlood) < kExposedBelow * static_cast<float>(mMaxBlood)) StageNumAdd();
}

Ref<Node> BossAI::FocusPoint() const { return mIsCoreExposed ? mCore : ActiveMount().point; }

// Picks at random among the whole mounts, possibly the same one again, and starts reloading at
// once. With none left, the core is exposed instead.
void BossAI::ChangeWeaponTrans() {
  if (mIsDying) return;
  if (mIsCoreExposed) {
    SaveState(kFight);
    return SetFireState(kReload);
  }

  std::vector<size_t> whole;
  for (size_t index = 0; index < mMounts.size(); ++index) {
    if (!mMounts[index].isBroken) whole.push_back(index);
  }
  if (whole.empty()) return StageNumAdd();

  const size_t chosen = RandomUtil::Pick(whole);
  // PoseMounts affects only mounts with the active gun, so the old gun's mounts must be lowered
  // before UseMount switches over.
  if (mMounts[chosen].weapon != ActiveMount().weapon) PoseMounts(MountPose::Idle);
  UseMount(chosen);
  for (const Mount& mount : mMounts) {
    if (&mount != &ActiveMount()) Withdraw(mount.point);
  }
  Withdraw(GetNode());
  Offer(ActiveMount().point);
  Announce(ActiveMount().point);
  SetFireState(kReload);
}

// `mActive` changes first because ActiveMount reads it. Moving the gun to the mount's point is
// what lets several mounts share one gun.
void BossAI::UseMount(size_t index) {
  mActive = index;
  mEnemy->SetCurrentWeapon(ActiveMount().weapon);
  mEnemy->MoveWeapon(ActiveMount().weapon, ActiveMount().point);
}

// Moves the gun to the first other whole mount that shares it. Mounts 0 and 1 with the same gun
// swap on every call; without such a partner the active mount stays.
void BossAI::Alternate() {
  for (size_t index = 0; index < mMounts.size(); ++index) {
    const Mount& other = mMounts[index];
    if (index != mActive && !other.isBroken && other.weapon == ActiveMount().weapon) return UseMount(index);
  }
}

// Poses all whole mounts that share the active gun, so that the gun can hop to a partner that is
// already in the same pose. A negative value means there is nothing to set for this pose.
void BossAI::PoseMounts(MountPose pose) const {
  const int value = PoseValue(pose);
  if (value < 0) return;
  for (const Mount& mount : mMounts) {
    if (mount.isBroken || !mount.animator || mount.weapon != ActiveMount().weapon) continue;
    mount.animator->SetInteger("state", value);
  }
}

void BossAI::PosePilot(EnemyState state) const { EnemyAnimator(mPilot).SetSpecialAni(static_cast<int>(state)); }

// The first mount's clip stands for those of all mounts. Without an animator the time is 0.
float BossAI::MountClipTime(const char* clip) const {
  return mMounts.front().animator ? Utils::GetAniTime(mMounts.front().animator, clip) : 0;
}

bt::NodePtr BossAI::FireAIN() {
  std::vector<bt::NodePtr> steps = FireCycle(kVolleyOver);
  // This extra step handles the state after the volley, where OnVolleyOver can choose the next
  // gun.
  steps.push_back(When(kFireState, kVolleyOver, bt::Do([this] { OnVolleyOver(); })));
  return bt::Selector(std::move(steps));
}

void BossAI::ToIdleN() {
  if (!CheckCanAttack()) return;
  mEnemy->Idle();
  PosePilot(RandomUtil::Pick(kPilotIdles));
  PoseMounts(MountPose::Idle);
  StartReload();
}

void BossAI::ToPutupWeapon() {
  if (!mIsReady) return;
  PoseMounts(MountPose::Raise);
  mIsCoreExposed ? PosePilot(EnemyState::PutupWeapon) : mEnemy->PutupWeapon();
  Set(kPutupTime, MountClipTime(mRaiseClip));
  TellVehicle(true);
}

void BossAI::ToAimN() {
  mIsCoreExposed ? PosePilot(EnemyState::Aim) : mEnemy->Aim();
  StartAimTime();
}

void BossAI::ToFireN() {
  // The order matters: a boss that may not attack spends no round.
  if (!CheckCanAttack() || !SpendRound()) return;
  PoseMounts(MountPose::Fire);
  if (mIsCoreExposed) EnemyAnimator(mPilot).Fire();
  Shoot();
}

// Since the gun hops first, the opening shot comes from the partner of the chosen mount, if a
// whole one exists.
void BossAI::Shoot() {
  Alternate();
  FireByView();
}

void BossAI::ToPutdownWeapon() {
  PoseMounts(MountPose::Lower);
  mIsCoreExposed ? PosePilot(EnemyState::PutdownWeapon) : mEnemy->PutdownWeapon();
  Set(kPutdownTime, MountClipTime(mLowerClip));
  TellVehicle(false);
}

bool BossAI::BeHitted(const Strike& strike) {
  mLastBulletForward = strike.forward;
  Strike passedOn = strike;
  passedOn.specialHit = false;
  // The wrapper holds `strike` by reference, so it may be called only while this call is running.
  // It flashes the parts and then passes the damage on to the original callback.
  passedOn.onDamage = [this, &strike](int damage) {
    MachineParts::Flash(*this, strike);
    strike.onDamage(damage);
  };
  return mEnemy->BeHitted(passedOn);
}

// A name that belongs to no mount still leads to a new choice of gun. The explosion is placed at
// `dropObj`, else at the mount, else at the boss.
void BossAI::SetBroken(const std::string& name, Ref<Node> dropObj) {
  if (const auto mount = std::ranges::find(mMounts, name, &Mount::part); mount != mMounts.end()) {
    // Set before ChangeWeaponTrans, which would otherwise be able to pick this mount again.
    mount->isBroken = true;
    if (mount->animator) mount->animator->SetInteger("state", static_cast<int>(MountPose::Broken));
    MachineParts::Show(mount->point, "tishi", false);
    const Ref<Node> place = dropObj ? dropObj : mount->point;
    if (!mBreaksSilently) BattleSounds::PlayExplosion((place ? place : GetNode())->Position());
  }
  ChangeWeaponTrans();
}

void BossAI::RetireMounts() {
  for (Mount& mount : mMounts) {
    mount.isBroken = true;
    Withdraw(mount.point);
    MachineParts::Show(mount.point, "tishi", false);
  }
}

void BossAI::StageNumAdd() {
  // The flag is raised before any other step, so a call that leads back here returns at once and
  // the change happens a single time.
  if (std::exchange(mIsCoreExposed, true)) return;
  mEnemy->SetCurrentWeapon(0);
  // The pilot is offered first, so that the camera goes straight on to him.
  Offer(mCore);
  RetireMounts();
  Withdraw(GetNode());
  // Armour that is still whole breaks now, with an explosion for each part whose SetBroken returns
  // true.
  for (const auto& part : GetNode()->GetComponentsInChildren<ShlterBeShoot>()) {
    if (part->SetBroken()) BattleSounds::PlayExplosion(part->GetNode()->Position());
  }
  Utils::SetRoleBeHitted(GetNode(), BattleLayers::Enemy);
  MachineParts::Show(mCore, "tishi", true);
  if (mPilot) mPilot->SetEnabled(true);
  OnCoreExposed();
}

void BossAI::KnockOff(Node& shield) { shield.GetOrAddComponent<RigidBody>()->AddImpulse(kShieldImpulse); }

// Stops the tree before anything else. `mIsDying` then keeps ChangeWeaponTrans from choosing a gun
// while Perish plays out.
void BossAI::Dead() {
  StopBehaviorTree();
  FinalHit();
  mIsDying = true;
  RetireMounts();
  Withdraw(mCore);
  MachineParts::Show(GetNode(), "dying", true);
  BattleSounds::Play(ESoundGroup::Boom, mEnemy->Position(), enemy_sound::kRupture);
  StartRoutine(Perish());
}

void BossAI::FinalHit() const {
  // A body whose HP has run out already takes no notice of it.
  Player* const soldier = Opponent();
  if (!soldier) return;
  // The blow is dealt in the player's name, along the direction of the last bullet that BeHitted
  // recorded.
  mEnemy->BeHitted({.owner = soldier,
                    .collider = mEnemy->GetNode()->GetComponentInChildren<Collider>(),
                    .forward = mLastBulletForward,
                    .sounds = BattleSounds::Impacts()});
}

GamePlay* BossAI::CurrentStage() { return Game::Stage(); }

Player* BossAI::Opponent() { return Game::Soldier(); }

void BossAI::DropPilot() {
  if (mRole) Utils::CreateRagdoll(mRole, {this, &BossAI::Eject});
}

void BossAI::Eject(Ref<Node> ragdoll) {
  // The pilot stays visible until his ragdoll exists, then gives way to it.
  mRole->SetActive(false);
  for (const auto& limb : ragdoll->GetComponentsInChildren<RigidBody>()) {
    const float height = limb->GetNode()->Position().y - ragdoll->Position().y;
    // Higher limbs get more speed along negative x, which makes the body tumble: one metre up
    // gives (-2.5, 8, -1.5), two metres (-5, 8, -1.5).
    limb->SetVelocity(kEjection + kEjectionTumble * height);
  }
  if (Game::IsVehicleStage()) ragdoll->AddComponent<RigidBodyScript>();
}

}  // namespace kestrow

// The soldier's weapons: building them, changing, reloading and throwing.

#include <algorithm>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "battle/session/layers.h"
#include "battle/session/player/generate_character_com.h"
#include "battle/session/player/person_control.h"
#include "battle/session/player/player.h"
#include "battle/session/player/player_controller.h"
#include "battle/session/result_waiter.h"
#include "battle/weapons/guns/drone.h"
#include "battle/weapons/guns/near_weapon_com.h"
#include "battle/weapons/guns/weapon_com.h"
#include "battle/weapons/projectiles/boom.h"
#include "core/log.h"
#include "engine/anim/animator.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

// Builds the soldier's weapons from their loaded models and runs what he does with them. Changes
// of weapon end in `DoChange`, which selects the weapon, announces it and starts a reload when its
// magazine is empty. Changing, reloading and throwing each run as a timed routine kept in
// `mChange`, `mReload` or `mThrow`, and these handles also tell other methods what is going on.
// Most methods find the gun through `mWeaponIndex` and `GetNearWeaponCom`, so the weapons must be
// built before he is given orders.
constexpr size_t kDroneSlot = 2;
constexpr float kChangeTime = 0.6f;
/// The controller needs to be asked for a change only this long.
constexpr float kChangeCue = 0.1f;
// At normal speed the reload clip is taken to last this long; `DoReloadAnimal` divides it by the
// weapon's reload time to fit the animation.
constexpr float kReloadClipLength = 3.f;
constexpr float kThrowInterval = 1.f;
constexpr float kWindUp = 0.5f;
constexpr float kFollowThrough = 0.333f;
constexpr float kThrowHeight = 1.5f;
constexpr float kThrowFlightTime = 0.5f;
constexpr float kThrowRise = 6.f;
/// The states of the controller in which both hands hold the weapon, and how fast the left one gets there.
constexpr std::string_view kTwoHandedStates[] = {"Crouch", "Aim", "Slide", "breath2"};
// In full grips per second: the left hand goes from free to holding in 1 / 8 = 0.125 seconds.
constexpr float kGripSpeed = 8.f;

/// What a grenade is thrown at; none when there is nothing to hit.
Ref<Node> ThrowTarget() {
  const CameraManager& camera = *CameraManager::Instance();
  const Ref<Node> target = camera.Target();
  if (!target) return nullptr;
  // An enemy whose body has a pilot is hit at the pilot: the node "role" if there is one,
  // otherwise the first child.
  if (const Ref<Enemy> enemy = target->GetComponent<Enemy>(); enemy && BodyKindOf(enemy->Type).hasPilot) {
    const Ref<Node> pilot = target->FindDescendant("role");
    return pilot ? pilot : target->Child(0);
  }
  // In zombie mode the camera's nearest enemy is taken instead of the node it is aimed at.
  return Game::Stage()->PlayMode() == GamePlayMode::Zombie ? camera.FindNearlestEnemyRole() : target;
}

/// Harmless for a weapon that is away already.
void PutAway(NearWeaponCom& weapon) {
  weapon.ClearInfo();
  weapon.In();
}

}  // namespace

// Works as a chain of callbacks: the slots are set up, the meshes loaded, the guns built, then the
// drone, and `done` comes last. The lambdas copy `weapons` and `done`, because the references may
// be gone by the time a load finishes.
void PersonControl::InitWeapon(const WeaponSlots& weapons, int currentIndex, Action done) {
  const auto build = [=, this](const std::vector<Ref<Node>>& models) {
    mWeaponIndex = currentIndex;
    Hud().ChangeSelectWeapon(currentIndex, true);
    mWeapon->SelectCurrentWeapon(currentIndex, true, false);
    // The property comes from `GetCurrentWP` here, since `WeaponInHand` has nothing to return
    // until `BuildNearWeapons` has run.
    Events().Trigger(EventName::EVENT_CHANGE_WEAPON, GetCurrentWP());
    BuildNearWeapons(models, {this, [=, this] { BuildDrone(weapons[kDroneSlot], done); }});
  };
  const auto loadAgain = [this, build](const std::vector<std::string>& addresses) {
    GenerateCharacterCom::LoadWeaponMesh(addresses, BattleLayers::ArmGun, {this, build});
  };
  mWeapon->InitWeapon(weapons, {this, loadAgain});
}

void PersonControl::BuildNearWeapons(const std::vector<Ref<Node>>& models, Action done) {
  ResultWaiter waiter;
  // One entry for each model, null where a mesh is absent, so that an index into `mNearWeapons` is
  // still the model's index.
  mNearWeapons.assign(models.size(), nullptr);
  for (size_t i = 0; i < models.size(); ++i) {
    const Ref<Node>& model = models[i];
    if (!model) continue;
    const auto& weapon = mWeapon->PropertyOfModel(static_cast<int>(i));
    model->SetParent(CameraManager::Instance()->GetWeaponRoot(), Keep::LocalPose);
    model->SetActive(false);
    mNearWeapons[i] = NearWeaponCom::AddTo(*model, weapon->WeaponType);
    mNearWeapons[i]->Init(weapon, *mPlayer, static_cast<int>(i), waiter.AddItem());
  }
  // Handed over only after the loop, when every weapon has its item in the waiter.
  waiter.Wait(std::move(done));
}

void PersonControl::BuildDrone(std::shared_ptr<WeaponProperty> weapon, Action done) {
  // Without a drone the chain must still go on, so `done` runs at once; a drone whose model is
  // absent calls it too.
  if (!weapon) return done();
  const auto launch = [this, weapon, done](const std::vector<Ref<Node>>& models) {
    if (models.front()) models.front()->AddComponent<Drone>()->Init(weapon, *mPlayer);
    done();
  };
  GenerateCharacterCom::LoadWeaponMesh({weapon->WeaponModel}, BattleLayers::Player, {this, launch});
}

const std::shared_ptr<WeaponProperty>& PersonControl::GetCurrentWP() const { return mWeapon->GetCurrentWP(); }

// Slots and models are numbered apart: if slot 1 holds model 3, this returns `mNearWeapons[3]`.
// Gives null before the weapons are built, for any slot but 0 and 1, and for a model that was not
// loaded.
NearWeaponCom* PersonControl::GetNearWeaponCom(int slot) const {
  if (mNearWeapons.empty() || (slot != 0 && slot != 1)) return nullptr;
  return mNearWeapons.at(static_cast<size_t>(mWeapon->ModelIndexOf(slot))).Get();
}

NearWeaponCom& PersonControl::WeaponInHand() const { return *Ref(GetNearWeaponCom(mWeaponIndex)); }

bool PersonControl::IsWeaponReloading() const { return Time::Now() < WeaponInHand().GetReloadEndTime(); }

// Works on all carried weapons, not just those in the two slots, so one that has been swapped out
// of its slot is put away too.
void PersonControl::ChangeNearWeapon() {
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (weapon && weapon != &WeaponInHand()) PutAway(*weapon);
  }
  WeaponInHand().GetNode()->SetActive(true);
}

void PersonControl::PutNearWeaponAway() {
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (weapon) PutAway(*weapon);
  }
}

// Hangs the current model from the right hand again. The local pose is reset because a throw has
// had it under the left hand.
void PersonControl::BindWeapon() {
  const Ref<Node> model = mWeapon->GetCurrentWeapom();
  if (!model) return;
  model->SetParent(mRightHand);
  model->SetLocalPose(kZero, kNoRotation, kOne);
}

void PersonControl::PlaceLeftHand() {
  const bool grips = !mThrow && std::ranges::count(kTwoHandedStates, mAnimator->StateName()) > 0;
  // A throw frees the left hand at once; otherwise the grip moves gradually, so that the hand does
  // not jump when the animator changes state.
  mGrip = mThrow ? 0.f : MoveTowards(mGrip, grips ? 1.f : 0.f, kGripSpeed * Time::Delta());
  mAnimator->SetHandGoal(Hand::Left, mWeapon->GetIK(), mGrip);
}

// Changes at once, with no animation. A change still under way is stopped first, or its routine
// would later select its own weapon over this one.
void PersonControl::SelectWeapon(int index) {
  if (!GetNearWeaponCom(index)) return;
  StopRoutine(std::exchange(mChange, nullptr));
  Hud().ChangeSelectWeapon(index, true);
  DoChange(index, true);
}

void PersonControl::ChangeWeaponInfo(int toIndex, int changeIndexNum) {
  const auto& weapon = mWeapon->PropertyOfModel(changeIndexNum);
  if (!weapon) return;
  mWeapon->ChangeWeaponInfo(toIndex, changeIndexNum);
  // The slot in hand may have just been given another model, so the same index is selected again,
  // by force, after the slots have changed.
  DoChange(mWeaponIndex, true);
  Hud().ChangeWeapon(weapon, toIndex, changeIndexNum);
  Hud().UpdateCapacity(weapon->CartridgeCapacity(), toIndex);
}

// The animated change: everything that occupies his hands is ended here, and `ChangeWOver` selects
// the weapon 0.6 seconds later. Until then `mWeaponIndex` still names the old one.
void PersonControl::ChangeWeapon(int index) {
  if (IsAiming()) LostHold();
  BuffEventCenter::Trigger(BuffEvent::EVENT_CHANGE_WEAPON);
  CancelThrow();
  mState = PersonState::ChangeG;
  mDelayHideTime = kChangeTime;
  mChangeEndTime = Time::Now() + kChangeTime;
  Hud().HideReload();
  // A reload may have left the animator faster or slower than normal.
  mAnimator->SetSpeed(1.f);
  SetPose(Pose::Change);
  SetUpperBodyReloading(false);
  mChange = StartRoutine(ChangeWOver(index));
}

Routine PersonControl::ChangeWOver(int index) {
  co_await Seconds(kChangeCue);
  RestPose();
  // The cue is part of the change, not added to it: 0.1 + 0.5 = 0.6 seconds, which matches
  // `mChangeEndTime`.
  co_await Seconds(kChangeTime - kChangeCue);
  // Dropped before `DoChange`, so that whatever runs from there finds no pending change in the
  // handle.
  mChange = nullptr;
  DoChange(index, false);
}

void PersonControl::DoChange(int index, bool forcibly) {
  // Must come first: `WeaponInHand`, used below for the event and the reload, looks the gun up by
  // this index.
  mWeaponIndex = index;
  mWeapon->SelectCurrentWeapon(index, !IsAiming(), forcibly);
  Events().Trigger(EventName::EVENT_CHANGE_WEAPON, WeaponInHand().Property());
  // After a forced change in mid-aim the new gun has to be raised in place of the old one.
  if (forcibly && IsAiming()) {
    ShowThird(false);
    RaiseWeapon();
  }
  AutoReload();
}

void PersonControl::AutoReload() {
  if (IsCanControl() && WeaponInHand().GetCapacity() <= 0) ReloadWeapon();
}

// The polite way in, which does nothing during a change or with a full magazine. `DoReloadAnimal`
// makes neither check itself.
void PersonControl::ReloadWeapon() {
  if (!IsChangingWeapon() && !WeaponInHand().IsFull()) DoReloadAnimal();
}

void PersonControl::DoReloadAnimal() {
  if (mIsWin || IsWeaponReloading()) return;
  LostHold();
  // Ducking with an empty magazine has started the reload already.
  if (mReload) return;

  Hud().ShowOrHideReloadNotice(false);
  BuffEventCenter::Trigger(BuffEvent::EVENT_RELOAD_AMMO);
  const float duration = WeaponInHand().GetReloadTime();
  Hud().ShowReload(duration);
  Events().Trigger(EventName::EVENT_WEAPON_RELOAD_START);
  // Fits the clip to the reload: for one of 1.5 seconds it plays at 3 / 1.5 = 2 times normal
  // speed. A duration of zero leaves the speed alone, as it cannot be divided by.
  if (duration > 0.f) mAnimator->SetSpeed(kReloadClipLength / duration);
  WeaponInHand().SetStartReload();
  SetUpperBodyReloading(true);
  SetPose(Pose::Reload);
  // The routine holds on to the weapon it began with, so if he changes meanwhile, that gun is
  // filled and not the one then in his hands.
  mReload = After(Seconds(duration), [this, weapon = Ref(&WeaponInHand())] { ReloadOver(*weapon); });
}

void PersonControl::ReloadOver(NearWeaponCom& weapon) {
  mReload = nullptr;
  RestPose();
  weapon.StopReload();
  weapon.RoadWeapon();
  Hud().ShowOrHideReloadNotice(false);
  Events().Trigger(EventName::EVENT_WEAPON_RELOAD_END);
  Hud().HideReload();

  // Taken back up before this reload was over, the gun ran dry in his hands and was lowered, its own reload left to
  // this one: now that it is full he fires it again.
  if (IsAiming() && &weapon == &WeaponInHand() && weapon.GetNode()->IsActive()) weapon.CanFire();
  PlayerController& controller = *PlayerController::Instance();
  // With the button still held down and no aim taken, the hold is announced again, so he need not
  // release and press to go on firing.
  if (!controller.MouseDown || IsAiming()) return;
  controller.InHold = true;
  Events().Trigger(EventName::EVENT_C_IN_HOLD);
}

// True means the throw has begun, not that the grenade has left his hand; `Player::ThrowBoom`
// takes one from the stock on that answer. It is refused while he is out of cover, changing,
// reloading or throwing, without a target, or within a second of the last throw.
bool PersonControl::ThrowBoom(bool isUseSelfBoom, Human* boomOwner) {
  if (mThrow || Time::Now() - mLastThrowTime < kThrowInterval || IsChangingWeapon() || mReload) return false;
  if (mState != PersonState::Hide || !CameraManager::Instance()->Target()) return false;

  mLastThrowTime = Time::Now();
  // Remembered for `CancelThrow`, which returns only a grenade from his own stock.
  mIsUseSelfBoom = isUseSelfBoom;
  const auto windUp = [this](Boom& grenade) {
    mTempBoom = &grenade;
    mThrow = StartRoutine(DelayThrow());
  };
  Boom::CreateBoom(boomOwner ? boomOwner : mPlayer.Get(), true, GetNode()->Position(), {this, windUp});
  Events().Trigger(EventName::EVENT_THROW_BOOM);
  BuffEventCenter::Trigger(BuffEvent::EVENT_THROW_GRENADE);
  return true;
}

Routine PersonControl::DelayThrow() {
  mAnimator->SetHandGoal(Hand::Left, nullptr);
  // The gun goes to the left hand for the throw and stays there until `BindWeapon` takes it back.
  mWeapon->GetCurrentWeapom()->SetParent(GetNode()->Find(leftHandBone));
  SetPose(Pose::Throw);
  SetUpperBodyReloading(false);
  co_await Seconds(kWindUp);

  RestPose();
  // `mTempBoom` is emptied as the grenade leaves, so a cancel during the follow-through neither
  // destroys it nor returns it to the stock.
  if (const Ref<Boom> grenade = std::exchange(mTempBoom, nullptr)) {
    // The target is looked up at the release, half a second after the start, because the first one
    // may be gone by then.
    if (const Ref<Node> target = ThrowTarget()) {
      grenade->StartThrow({.fromPos = GetNode()->Position() + kUp * kThrowHeight,
                           .targetPos = target->Position(),
                           .flyTime = kThrowFlightTime,
                           .ySpeed = kThrowRise,
                           .splitNum = mPlayer->Property.BombFissionAbilityCount(),
                           .isHaveNotice = true});
    } else {
      grenade->Destroy();
    }
  }
  co_await Seconds(kFollowThrough);
  BindWeapon();
}

/// A grenade of his own that has not left his hand goes back to his stock.
void PersonControl::CancelThrow() {
  StopRoutine(std::exchange(mThrow, nullptr));
  // Stopping the routine skips its own last step, so the gun is brought back to the right hand
  // here.
  BindWeapon();
  const Ref<Boom> grenade = std::exchange(mTempBoom, nullptr);
  if (!grenade) return;
  if (mIsUseSelfBoom) mPlayer->AddBoom(1);
  grenade->Destroy();
}

bool PersonControl::CheckIsFull(int slot) const { return GetNearWeaponCom(slot) && GetNearWeaponCom(slot)->IsFull(); }

// Fills only the weapons in the two slots; others he carries are left as they are.
void PersonControl::SetFull() {
  for (const int slot : {0, 1}) {
    if (NearWeaponCom* weapon = GetNearWeaponCom(slot)) weapon->SetFull();
  }
}

void PersonControl::SetHarfCapacity(int slot) {
  if (NearWeaponCom* weapon = GetNearWeaponCom(slot)) weapon->SetHarfCapacity();
}

void PersonControl::SetAllWeaponUnless5(bool on) {
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (weapon) weapon->SetUnless5(on);
  }
}

void PersonControl::SetAllWeaponUnless66(bool on) {
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (weapon) weapon->SetUnless66(on);
  }
}

// Run when a buff changes the magazine size: every carried weapon recalculates its capacity and
// takes the bullet colour that the current stats call for.
void PersonControl::ChangeCapacity() {
  Log::Info("=============== onCapacity");
  for (const Ref<NearWeaponCom>& weapon : mNearWeapons) {
    if (!weapon) continue;
    weapon->UpdateCartridgeCapacity();
    weapon->ChangeColor(mPlayer->Property.IsNewBulletEffect());
  }
}

}  // namespace kestrow

/*
 * Drives a boss that chooses between two side turrets sharing one gun and a middle gun behind a
 * door. ChangeWeaponTrans makes the choice, SelectSide or SelectMFire moves the poses and target
 * points over to it, and DelayFire starts the reload once the chosen gun's clip has had time to
 * play. After a volley the fire cycle is parked until that happens. Breaking both turrets, or the
 * base class exposing the core, leaves the middle gun alone.
 */
#include "battle/bosses/boat_ai.h"

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/session/actors/engine_sounds.h"
#include "battle/session/layers.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

/// No step of the fire cycle answers to it: the cycle waits there for the chosen gun.
constexpr int kWaitingForTheGun = 99;
// These are indexes into the list from FindMounts and must match its order. A Selection is no such
// index: kRight is 2, but the right mount is 1.
constexpr size_t kLeftMount = 0, kRightMount = 1;
/// The mount gun, and the gun behind the door.
constexpr int kMountGun = 1, kMiddleGun = 0;

}  // namespace

void AIBoatBOSS::Init() {
  BossAI::Init();
  mAni = GetNode()->GetComponent<Animator>();
  if (const Ref<Node> hull = GetNode()->Find("zhengti/jiti")) hull->SetLayerInTree(BattleLayers::Default);
}

void AIBoatBOSS::AIInit(Action done, int defaultState) {
  NpcSoundUtil::PlaySound(*mEnemy, NpcSoundType::Idle, NpcVecicleType::Boat);
  BossAI::AIInit(done, defaultState);
}

// Both entries are added even when their nodes are missing, so indexes 0 and 1 stay valid.
// BossAI::Init calls this before `mAni` is set.
std::vector<BossAI::Mount> AIBoatBOSS::FindMounts() const {
  std::vector<Mount> sides;
  for (const std::string side : {"L", "R"}) {
    const Ref<Node> mount = GetNode()->FindDescendant(side);
    sides.push_back({side == "L" ? "wl" : "wr", GetNode()->FindDescendant("boat_weapon_" + side),
                     mount ? mount->GetComponent<Animator>() : nullptr, kMountGun});
  }
  return sides;
}

const EnemyWeaponData* AIBoatBOSS::GetWeaponData() const {
  return mWeapons.at(mIsCoreExposed || mFireSelectNum == kMiddle ? kMiddleGun : kMountGun);
}

void AIBoatBOSS::ChangeWeaponTrans() {
  if (mIsDying) return;
  if (mIsCoreExposed) {
    SaveState(kFight);
    SetFireState(kReload);
    return SelectMFire();
  }
  const bool hasLeft = !Mounts()[kLeftMount].isBroken, hasRight = !Mounts()[kRightMount].isBroken;
  if (!hasLeft && !hasRight) return StageNumAdd();
  if (hasLeft && hasRight) {
    constexpr Selection kChoices[] = {kLeft, kRight, kMiddle};
    // The upper bound has to be exclusive, as `kChoices` has only the indexes 0 to 2.
    const Selection chosen = kChoices[Utils::RandomRange(0, 3)];
    chosen == kMiddle ? SelectMFire() : SelectSide(chosen);
  } else {
    Utils::RandomRange(0, 2) == 1 ? SelectMFire() : SelectSide(hasLeft ? kLeft : kRight);
  }
}

// Reads `mFireSelectNum` as the previous choice, so it must run before the new one is stored.
void AIBoatBOSS::InitWeaponState() const {
  if (mFireSelectNum == kMiddle) {
    if (mAni) mAni->SetTrigger("doorC");
    return;
  }
  for (const Mount& mount : Mounts()) {
    if (mount.animator) mount.animator->SetInteger("state", static_cast<int>(MountPose::Idle));
  }
}

void AIBoatBOSS::SelectSide(Selection side) {
  InitWeaponState();
  if (mAni) mAni->SetTrigger("idle");
  const size_t index = side == kLeft ? kLeftMount : kRightMount;
  UseMount(index);
  mFireSelectNum = side;
  const Mount& chosen = Mounts()[index];
  // The hull, the other turret and the core are withdrawn before the chosen turret is offered,
  // leaving one target point.
  Withdraw(GetNode());
  Withdraw(Mounts()[1 - index].point);
  Withdraw(mCore);
  Offer(chosen.point);
  Announce(chosen.point);
  StartDelayFire(chosen.animator ? Utils::GetAniTime(chosen.animator, "IdletoAim") : 0);
}

void AIBoatBOSS::SelectMFire() {
  // If the middle gun is already in use, its door is open and must not be triggered again. The
  // delay still runs.
  const bool wasMiddle = mFireSelectNum == kMiddle;
  if (!wasMiddle) {
    for (const Mount& mount : Mounts()) {
      if (!mount.isBroken && mount.animator) mount.animator->SetInteger("state", static_cast<int>(MountPose::Idle));
    }
  }
  mEnemy->SetCurrentWeapon(kMiddleGun);
  if (!wasMiddle && mAni) mAni->SetTrigger("doorO");
  mFireSelectNum = kMiddle;
  Withdraw(GetNode());
  for (const Mount& mount : Mounts()) Withdraw(mount.point);
  Offer(mCore);
  Announce(mCore);
  StartDelayFire(mAni ? Utils::GetAniTime(mAni, "DoorOpen") : 0);
}

void AIBoatBOSS::StartDelayFire(float seconds) {
  // Only the latest choice may start the cycle; an older timer left running could fire before the
  // new gun is ready.
  StopRoutine(mDelayFire);
  mDelayFire = StartRoutine(DelayFire(seconds));
}

Routine AIBoatBOSS::DelayFire(float seconds) {
  // Even a wait of nothing lets the step that chose the gun write its own step first.
  co_await NextFrame();
  co_await Seconds(seconds);
  // The boss may have died during the wait.
  if (!IsDead() && !mIsDying) SetFireState(kReload);
}

Ref<Node> AIBoatBOSS::FocusPoint() const {
  if (mIsCoreExposed || mFireSelectNum == kMiddle) return mCore;
  // The gun hops to the other side before it fires.
  return Mounts()[mFireSelectNum == kLeft ? kRightMount : kLeftMount].point;
}

// Alternate moves the gun to the other turret before the shot, so a choice of left fires first
// from the right, then from the left. With one turret broken the gun stays put. The selection is
// then read back from the active mount to keep the two in step.
void AIBoatBOSS::Shoot() {
  if (!mIsCoreExposed && mFireSelectNum != kMiddle) {
    Alternate();
    mFireSelectNum = &ActiveMount() == &Mounts()[kLeftMount] ? kLeft : kRight;
  }
  // Always aimed, on screen or off.
  mEnemy->Fire();
}

void AIBoatBOSS::OnVolleyOver() {
  ChangeWeaponTrans();
  // Written after the choice, because ChangeWeaponTrans sets kReload once the core is exposed and
  // that would start the next volley without the delay. DelayFire ends this wait.
  SetFireState(kWaitingForTheGun);
}

// StageNumAdd calls this once, after the turrets are retired. The hull, on the default layer since
// Init, now moves to the enemy layer.
void AIBoatBOSS::OnCoreExposed() {
  if (const Ref<Node> hull = GetNode()->Find("zhengti/jiti")) hull->SetLayerInTree(BattleLayers::Enemy);
  for (const char* name : {"dunpai01", "dunpai02"}) {
    if (const Ref<Node> shield = GetNode()->FindDescendant(name)) KnockOff(*shield);
  }
  SaveState(kFight);
  SetFireState(kReload);
  SelectMFire();
}

// The charred look, the explosion and the hiding of "AimBody" wait until the death clip's time has
// passed.
Routine AIBoatBOSS::Perish() {
  NpcSoundUtil::PlaySound(*mEnemy, NpcSoundType::Crash, NpcVecicleType::Boat);
  if (mAni) mAni->SetTrigger("dead");
  mEnemy->PlayDead(/*withEffect=*/false);
  DropPilot();
  co_await Seconds(mEnemy->GetAniTime("Death"));

  const Ref<Node> node = GetNode();
  MachineParts::Char(*node);
  MachineParts::Show(node, "die", true);
  mEnemy->Dead();
  BattleSounds::PlayExplosion(node->Position());
  MachineParts::Show(node, "AimBody", false);
}

}  // namespace kestrow

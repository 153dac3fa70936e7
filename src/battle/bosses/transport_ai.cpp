#include "battle/bosses/transport_ai.h"

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/weapons/battle_sounds.h"
#include "core/events/event_name.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

/// The weapon that each pair shows, and the row that it fires.
constexpr int kPodModel = 1, kGunModel = 2;
constexpr int kPodRow = 2, kGunRow = 1;
/// The mounts' "state" while lowering; they hold their raised pose while they fire.
constexpr int kLowering = 3;
constexpr float kShellLife = 3;

struct MountName {
  const char* node;
  const char* part;
  int weapon;
};
constexpr MountName kMountNames[] = {{"L", "daodan_L", kPodModel},
                                     {"R", "daodan_R", kPodModel},
                                     {"L2", "qiang_L", kGunModel},
                                     {"R2", "qiang_R", kGunModel}};

}  // namespace

void AITransportShip::Init() {
  ShipBossAI::Init();
  Listen(EventName::EVENT_MISSION_START, {this, &AITransportShip::OnMissionStart});
}

void AITransportShip::OnMissionStart() {
  if (const Ref<Node> birth = GetNode()->Find("birth")) {
    GetNode()->SetPosition(birth->Position());
    GetNode()->SetRotation(birth->Rotation());
  }
}

std::vector<BossAI::Mount> AITransportShip::FindMounts() const {
  std::vector<Mount> mounts;
  for (const MountName& name : kMountNames) {
    const Ref<Node> mount = GetNode()->FindDescendant(name.node);
    mounts.push_back({name.part, mount ? mount->FindDescendant("fp") : nullptr,
                      mount ? mount->GetComponent<Animator>() : nullptr, name.weapon});
  }
  return mounts;
}

const EnemyWeaponData* AITransportShip::GetWeaponData() const {
  if (mIsCoreExposed) return mWeapons.at(0);
  return mWeapons.at(ActiveMount().weapon == kPodModel ? kPodRow : kGunRow);
}

void AITransportShip::ChangeWeaponTrans() {
  BossAI::ChangeWeaponTrans();
  CountChoice();
}

int AITransportShip::PoseValue(MountPose pose) const {
  switch (pose) {
    case MountPose::Fire: return -1;
    case MountPose::Lower: return kLowering;
    default: return BossAI::PoseValue(pose);
  }
}

void AITransportShip::Shoot() {
  if (!mIsCoreExposed) Alternate();
  mEnemy->Fire();
}

void AITransportShip::SetBroken(const std::string& name, Ref<Node> dropObj) {
  for (const MountName& mount : kMountNames) {
    if (name != mount.part) continue;
    if (const Ref<Node> node = GetNode()->FindDescendant(mount.node)) node->SetActive(false);
  }
  BossAI::SetBroken(name, dropObj);
}

void AITransportShip::OnCoreExposed() {
  for (const MountName& mount : kMountNames) {
    if (const Ref<Node> node = GetNode()->FindDescendant(mount.node)) node->SetActive(false);
  }
  // The shell flies clear of the ship, so that nothing stands between the pilot and the soldier, and is gone soon.
  if (const Ref<Node> shell = GetNode()->FindDescendant("ke")) {
    shell->SetParent(nullptr);
    KnockOff(*shell);
    After(Seconds(kShellLife), [shell] {
      if (shell) shell->Destroy();
    });
  }
  SetFireState(kReload);
  mEnemy->PutupWeapon();
}

Routine AITransportShip::Perish() {
  KillCrew();
  mEnemy->PlayDead(/*withEffect=*/false);
  DropPilot();
  const Ref<Node> node = GetNode();
  BattleSounds::PlayExplosion(node->Position());
  co_await Seconds(mEnemy->GetAniTime("Death"));

  MachineParts::Char(*node);
  MachineParts::Show(node, "die", true);
  mEnemy->Dead();
  // The pilot counts as a kill of his own.
  if (mCore) Events().Trigger(EventName::EVENT_KILL_ENEMY, mCore, -1, EBehurtType{}, EnemyType::None);
  MachineParts::Show(node, "AimBody", false);
  // The wreck stays on the pad; the soldier's way on to the end of the stage leads through it.
  for (const auto& collider : node->GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
}

}  // namespace kestrow

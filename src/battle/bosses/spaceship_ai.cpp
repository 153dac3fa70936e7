/*
 * Fires four mounts in two pairs, then the pilot's gun once the core is exposed. FindMounts gives
 * each mount the number of its gun, and GetWeaponData turns the active mount's number into a row
 * of mWeapons. OnCoreExposed knocks the shell off and restarts the fire cycle at reload, from
 * where row 0 is used.
 */
#include "battle/bosses/spaceship_ai.h"

#include "battle/bosses/machine_parts.h"
#include "battle/enemies/enemy.h"
#include "battle/session/layers.h"
#include "battle/weapons/utils.h"
#include "core/events/event_name.h"
#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace kestrow {
namespace {

using namespace ai_key;

/// The body weapons of the two pairs, and the rows that they fire with.
constexpr int kFirstPairGun = 1, kSecondPairGun = 2;
constexpr int kFirstPairRow = 2, kSecondPairRow = 1;
constexpr float kDieShowsAfter = 1.3f;
constexpr int kPilotLayer = 0, kPilotArmsLayer = 1;

// `name` finds the mount's node, while `armour` is the name the mount is listed under; "L" is thus
// known to BossAI as "LSBS".
struct MountRow {
  const char* name;
  const char* armour;
  int gun;
};
constexpr MountRow kMounts[] = {{"L", "LSBS", kFirstPairGun},
                                {"R", "RSBS", kFirstPairGun},
                                {"L2", "L2SBS", kSecondPairGun},
                                {"R2", "R2SBS", kSecondPairGun}};

}  // namespace

void AISpaceShip::Init() {
  BossAI::Init();
  if (const Ref<Node> hull = GetNode()->Find("Body/total")) {
    // Each piece is moved with its whole subtree, but the "Body/total" node itself keeps its
    // layer.
    for (const Ref<Node>& piece : hull->Children()) piece->SetLayerInTree(BattleLayers::Default);
  }
}

std::vector<BossAI::Mount> AISpaceShip::FindMounts() const {
  std::vector<Mount> mounts;
  for (const MountRow& row : kMounts) {
    const Ref<Node> mount = GetNode()->FindDescendant(row.name);
    mounts.push_back({row.armour, mount ? mount->FindDescendant("fp") : nullptr,
                      mount ? mount->GetComponent<Animator>() : nullptr, row.gun});
  }
  return mounts;
}

// The exposed core is tested first, so the active mount no longer matters then. Before that, "L"
// with gun 1 reads row 2, and "L2" with gun 2 reads row 1; `at` throws if the row is absent.
const EnemyWeaponData* AISpaceShip::GetWeaponData() const {
  if (mIsCoreExposed) return mWeapons[0];
  return mWeapons.at(ActiveMount().weapon == kFirstPairGun ? kFirstPairRow : kSecondPairRow);
}

void AISpaceShip::OnFrame() {
  // It goes on turning after its death, as its wreck hangs there.
  if (mIsReady && mEnemy && !IsBattlePaused()) mEnemy->LookAtPlayer();
}

void AISpaceShip::Shoot() {
  // The change comes before the shot, so that it leaves from the twin. Both twins carry the same
  // gun number, so the weapon row stays the same.
  Alternate();
  mEnemy->Fire();
}

void AISpaceShip::OnCoreExposed() {
  if (mPilot) {
    mPilot->SetLayerWeight(kPilotLayer, 1);
    mPilot->SetLayerWeight(kPilotArmsLayer, 0);
  }
  // The dome falls away, and with it what stood between the soldier and the pilot.
  if (const Ref<Node> shell = GetNode()->Find("Body/total/part/ke")) {
    Utils::CheckBindGround(shell, true);
    KnockOff(*shell);
  }
  SaveState(kFight);
  SetFireState(kReload);
  mEnemy->PutupWeapon();
}

Routine AISpaceShip::Perish() {
  mEnemy->PlayDead(/*withEffect=*/true);
  DropPilot();
  // The pilot's kill is raised before the wait, so it doesn't depend on the 1.3 seconds that hold
  // back "die".
  Events().Trigger(EventName::EVENT_KILL_ENEMY, mCore, -1, EBehurtType::body, EnemyType::None);
  co_await Seconds(kDieShowsAfter);
  MachineParts::Show(GetNode(), "die", true);
}

}  // namespace kestrow

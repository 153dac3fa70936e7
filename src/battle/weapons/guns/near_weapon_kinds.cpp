/*
 * Adjusts the common first-person weapon where two kinds of gun differ, and passes clip messages
 * on to it. Counting, reloading and launching bullets stay in NearWeaponCom; the overrides choose
 * what is spent, shown or fired. The launcher's visible round goes when a shot is paid for and
 * returns with the refill.
 */
#include "battle/weapons/guns/near_weapon_kinds.h"

#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/utils.h"
#include "engine/scene/node.h"

namespace kestrow {

KESTROW_COMPONENT(WeaponEvent);

void NearWeaponShotgun::AddAmmo() {
  BattleSounds::Play(ESoundGroup::WeapMechanic, GetNode()->Position(), "r:sounds/weapon/spas12/Pump",
                     /*varyPitch=*/true);
}

void NearWeaponShotgun::UseCapacity() {
  Utils::Shake(false);
  SpendRounds(1);
}

void NearWeaponRPG::ShowRefilled() {
  ShowRound(true);
  NearWeaponCom::ShowRefilled();
}

void NearWeaponRPG::UseCapacity() {
  ShowRound(false);
  NearWeaponCom::UseCapacity();
}

void NearWeaponRPG::onHit(const std::vector<Vec3>& directions) {
  // No statistics entry is made and no DelayStatistics started, so a launcher shot sends no
  // EVENT_SHOOT from here.
  constexpr int kUnreportedShot = 0;
  FireAround(directions.at(0), directions.back(), kUnreportedShot);
  ShowMuzzleFlash(Property()->MuzzleFX, directions.front());
}

void NearWeaponRPG::ShowRound(bool show) {
  const Ref<Node> gun = GetNode()->Child(0);
  // A gun model with fewer than two children has no separate round to show.
  if (gun->ChildCount() > 1) gun->Child(1)->SetActive(show);
}

void WeaponEvent::OnMessage(const Message& message) {
  const Ref<NearWeaponCom> weapon = GetComponent<NearWeaponCom>();
  if (weapon && message.name == "OnEject") weapon->OnWeaponEject();
  if (weapon && message.name == "AddAmmo") weapon->AddAmmo();
}

}  // namespace kestrow

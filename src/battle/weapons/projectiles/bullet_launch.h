#pragma once

#include "base/math.h"
#include "base/ref.h"
#include "battle/weapons/weapon_property.h"

namespace kestrow {

class Human;
class NearWeaponCom;
class Node;

/// All that a bullet needs to know when it is fired.
struct BulletLaunch {
  /// A shot of `weapon`, with the rest still to be filled in.
  static BulletLaunch Of(const WeaponProperty& weapon);

  /// The grenade launcher fires rounds that drop and explode; every other type, plain bullets.
  WeaponType type = WeaponType::AssaultRifle;
  Ref<Human> owner;
  /// Where it is seen to start, and where its hit tests do: the muzzle and the eye. They may be the same.
  Vec3 startPos{0.f};
  Vec3 vStartPos{0.f};
  Vec3 direct{0.f};
  float speed = 0.f;
  /// What a hit takes from cover and other shootable parts.
  int blindageAttack = 0;
  /// For a launcher's round: the radius of its blast, and how far it has sunk after a second.
  float explosionRange = 0.f;
  float dropG = 0.f;

  // Only for the soldier's side.
  Ref<NearWeaponCom> weapon = nullptr;
  /// The weapon's number for the shot, under which hits are reported to it.
  int shot = 0;
  bool armorPiercer = false;
  int splitNum = 0;
  /// Is not hit.
  Ref<Node> safe = nullptr;
  bool isDrone = false;
};

}  // namespace kestrow

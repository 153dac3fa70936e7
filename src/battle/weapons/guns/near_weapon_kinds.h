#pragma once

#include "battle/weapons/guns/near_weapon_com.h"

namespace kestrow {

/// Shotguns and sniper rifles: one round a shot however many pellets it has, and an action to work.
class NearWeaponShotgun : public NearWeaponCom {
 public:
  void AddAmmo() override;

 protected:
  void UseCapacity() override;
};

/// The grenade launcher: one round along the first direction, which can be seen on the weapon until it is fired.
class NearWeaponRPG : public NearWeaponCom {
 protected:
  void UseCapacity() override;
  void ShowRefilled() override;
  void onHit(const std::vector<Vec3>& directions) override;

 private:
  void ShowRound(bool show);
};

/// Hands the events of a weapon model's clips to its first-person weapon.
class WeaponEvent : public Component {
 protected:
  void OnMessage(const Message& message) override;
};

}  // namespace kestrow

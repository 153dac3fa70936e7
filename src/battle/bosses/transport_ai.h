#pragma once

#include "battle/bosses/ship_ai.h"

namespace kestrow {

/// The transport ship. It comes down onto its landing place as the stage begins, and fires from two pairs of mounts,
/// the rocket pods "L" and "R" and the guns "L2" and "R2", each pair by turns. After every three choices of a mount its
/// ramp lets down soldiers, who storm the soldier's cover. Once the mounts are gone or it is badly hurt, its shell
/// "ke" flies off and its pilot fights on in the open.
///
/// The weapons of the pairs are crossed: the pods show the row's second weapon and fire its third; the guns show the
/// third and fire the second.
class AITransportShip : public ShipBossAI {
 public:
  AITransportShip() : ShipBossAI("IdletoAim", "AimtoIdle", Crew::StormTheSoldier) {
    mThrottledByTargets = true;
    mBreaksSilently = true;
  }

  const EnemyWeaponData* GetWeaponData() const override;
  void SetBroken(const std::string& name, Ref<Node> dropObj) override;

 private:
  void Init() override;
  std::vector<Mount> FindMounts() const override;
  void ChangeWeaponTrans() override;
  int PoseValue(MountPose pose) const override;
  void Shoot() override;
  void OnCoreExposed() override;
  Routine Perish() override;

  void OnMissionStart();
};

}  // namespace kestrow

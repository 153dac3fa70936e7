#pragma once

#include "battle/bosses/boss_ai.h"

namespace kestrow {

/// The boss that hangs over the road. It has four gun mounts in two pairs, "L" and "R" sharing one gun and "L2" and
/// "R2" the other; the gun of the chosen pair hops to its twin before every shot, and each volley ends with a new
/// choice among the mounts that are whole. It keeps turning to face the soldier, never dodges and never wastes a
/// shot. Once the pilot is exposed, its shell drops away and the pilot's own gun fires.
///
/// The pairs fire crossed: "L" and "R" carry the model of the row's second weapon with the figures of its third,
/// "L2" and "R2" the model of the third with the figures of the second.
class AISpaceShip : public BossAI {
 public:
  AISpaceShip() : BossAI("IdletoAim", "AimtoIdle") { mBreaksSilently = true; }

  const EnemyWeaponData* GetWeaponData() const override;
  void OnFrame() override;

 private:
  void Init() override;
  std::vector<Mount> FindMounts() const override;
  void Shoot() override;
  void OnCoreExposed() override;
  Routine Perish() override;
};

}  // namespace kestrow

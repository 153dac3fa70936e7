#pragma once

#include "battle/bosses/ship_ai.h"

namespace kestrow {

/// The hovercraft, in five kinds that differ only in their mounts: a pair of guns "l_02" and "r_02" that fire by
/// turns, a left thrower "l_01" that lobs a grenade, and a right thrower "r_01" that tosses two bomb robots. After
/// every three choices of a mount its door lets out soldiers, who gather at its "simpleRunPos" and fight from there; it
/// calls more only once they are all dead. Without a mount left it goes down.
///
/// The mount objects carry the armour of their name and have an "fp" for the weapon; the animator is that of the
/// mount's parent, or its own. The door's animator is on "zhengti".
class AIHovercraft : public ShipBossAI {
 public:
  AIHovercraft() : ShipBossAI("IdletoAim", "AimtoIdle", Crew::Gather) {}

  const EnemyWeaponData* GetWeaponData() const override;

 private:
  struct Variant;
  enum class Kind { Gun, LeftThrower, RightThrower };

  const Variant& GetVariant() const;
  static Kind KindOf(const Mount& mount);
  /// Which of the row's weapons that kind of mount fires, on this variant.
  int RowOf(Kind kind) const;
  int ModelOf(Kind kind) const;

  void Init() override;
  std::vector<Mount> FindMounts() const override;
  float ArmourShare() const override { return 1; }
  bt::NodePtr CreateBehaviourTree() override;
  void ChangeWeaponTrans() override;
  void UpdateEnemyState() override;
  void Shoot() override;
  void OnCoreExposed() override {}
  Routine Perish() override;

  void FireGuns();
  void ThrowGrenade();
  void ThrowRobots();

  Ref<Animator> mAni;
};

}  // namespace kestrow

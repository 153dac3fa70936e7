#pragma once

#include "battle/bosses/boss_ai.h"

namespace kestrow {

/// The boss on the water. Its two beam turrets share one gun, which hops from side to side before every shot, and a
/// third gun waits behind a door in its bow. After each volley it chooses again among them, and fires again only once
/// the chosen one has come to bear. Once its pilot is exposed, the bow gun is all it has.
class AIBoatBOSS : public BossAI {
 public:
  AIBoatBOSS() : BossAI("IdleToAim", "AimtoIdle") {}

  void AIInit(Action done, int defaultState) override;
  const EnemyWeaponData* GetWeaponData() const override;

 private:
  /// What `mFireSelectNum` holds: the side or the middle gun in use.
  enum Selection { kLeft = 0, kMiddle = 1, kRight = 2 };

  void Init() override;
  std::vector<Mount> FindMounts() const override;
  void ChangeWeaponTrans() override;
  Ref<Node> FocusPoint() const override;
  void Shoot() override;
  void OnVolleyOver() override;
  void OnCoreExposed() override;
  Routine Perish() override;

  void SelectSide(Selection side);
  void SelectMFire();
  /// Undoes the pose of the last selection.
  void InitWeaponState() const;
  void StartDelayFire(float seconds);
  Routine DelayFire(float seconds);

  Ref<Animator> mAni;
  Selection mFireSelectNum = kLeft;
  RoutineHandle mDelayFire;
};

}  // namespace kestrow

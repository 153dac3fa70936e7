#pragma once

#include <optional>
#include <vector>

#include "battle/bosses/enemy_vehicle_ai.h"
#include "battle/enemies/enemy_fighter.h"
#include "engine/nav/nav_mesh.h"

namespace kestrow {

class Animator;
class NavAgent;
enum class NpcSoundType;

/// An enemy vehicle. It drives where its AI sends it, while the enemies on its seats do the shooting. It is wrecked
/// when its HP runs out, which kills them, or when they are all dead.
///
/// Its template has the direct children "lun" (wheels, the weak spot) and "broken", a "smoke", armour parts, and its
/// debris as the children of its first child's first child.
class Vehicle : public EnemyFighter {
 public:
  void Initialize() override;
  bool IsDead() const override { return CurHp <= 0 || mIsDead; }
  bool CanFight() const override { return !IsDead() && !mIsAbandoned; }
  AIBase* GetAI() const override { return ai.Get(); }

  void InitBlood(int hp) { CurHp = MaxHp = hp; }
  void InitSpeed(float factor) { mRunSpeed = factor; }

  /// Replaces the present drive. It keeps trying for a target that it can't reach.
  void MoveTo(Vec3 target, Action arrived);
  /// The gap between two vehicles at those places; below 1 they overlap.
  static float RoomBetween(Vec3 a, Vec3 b);
  NavPathStatus CanGoTo(Vec3 target) const;
  void TurnLeft() { Trigger("left"); }
  void TurnRight() { Trigger("right"); }

  /// A passenger raises and lowers his weapon, for which an armoured car opens and shuts its doors.
  void InEnemyFireStart() { WorkDoors("doorO"); }
  void InEnemyFireEnd() { WorkDoors("doorC"); }

  /// True when the strike kills, or is wasted on a dead vehicle.
  bool BeHitted(const Strike& strike);
  void OnPersonDead();
  void Dead();

  void OnStart() override;
  void OnFrame() override;

  Ref<EnemyVehicleAI> ai;

 private:
  struct Drive {
    Vec3 target;
    Action arrived;
  };

  Routine DelayStart();
  void SetRunning(bool running);
  void Trigger(std::string_view name) const;
  void WorkDoors(std::string_view trigger) const;
  void PlayEngine(NpcSoundType sound);
  void StartRun();
  void UpdateDrive();
  void GiveWay();
  void DeadHide();
  void Disintegration();

  Ref<NavAgent> mAgent;
  Ref<Animator> mAnimator;
  std::vector<Ref<Node>> mWheels;
  std::optional<Drive> mDrive;
  Ref<Node> mBoomEffect;
  float mRunSpeed = 1;
  bool mHasPath = false;
  bool mIsAbandoned = false;
  bool mIsBoom = false;
};

}  // namespace kestrow

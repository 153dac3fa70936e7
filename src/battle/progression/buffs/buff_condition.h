#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace kestrow {

class BuffItem;
class EventArgs;

/// When a buff takes effect. The numbers are those of the buff table. From 1001 on a condition never starts its buff:
/// it keeps one of the counts in `BuffProperty` up to date.
enum class BuffConditionType {
  WorkNow = 1,
  KillCount,
  ContinuousHitTarget,
  ContinuousHitTargetHead,
  BeHit,
  HPSmallerEqualToPercent,
  HPMoreEqualToPercent,
  AimToOneTargetForAWhile,
  HitTargetAndHaveAChance,
  SwitchWeapon = 10,
  ReloadAmmo,
  AmmonInCartridgeLeftTo,
  CauseCritHit,
  ShelterBeHitCount,
  ShelterBeHitPercent,
  ShelterBeBroken,
  EnterNewStage,
  MakeFirstDamage,
  HitTargetWhenTargeHpSmallerEqualToPercent,
  MultiKillByOneShot = 20,
  SlotMachineRandomSkill,
  KillTargetAndHaveAChance,
  TriggerPerSeconds,
  TriggerPerSecondsInShelter,
  PlayerDead,
  FinishStage,
  EnemyCount,
  EnterShootStateBeforeTime,
  EnterShootStateAfterTime,
  NoInjury = 30,
  HitTargetCountWhenAiming = 1001,
  ShootingTime,
  ThrowGrenadeTimestamp,
  CritHitTimestamp,
  PlayerIsInShelter,
};

/// Decides when the effect of one buff starts.
class IBuffCondition {
 public:
  explicit IBuffCondition(BuffItem& buff) : Buff(buff) {}
  virtual ~IBuffCondition() = default;

  /// May start the effect at once.
  virtual void Init() {}
  /// The buff has gained a stack while it was idle.
  virtual void Restart() {}
  /// Hears the buff events that its type is registered for, and no others.
  virtual void Trigger(std::string_view /*event*/, const EventArgs&) {}
  /// Every frame, on game time.
  virtual void Tick(float /*deltaTime*/) {}

 protected:
  BuffItem& Buff;
};

/// The catalogue of conditions.
struct BuffConditionDef {
  /// Null for an unknown type.
  static std::unique_ptr<IBuffCondition> Make(BuffConditionType type, BuffItem& buff);
  /// In the order in which they are served.
  static std::span<const BuffConditionType> TypesThatHear(std::string_view event);
};

}  // namespace kestrow

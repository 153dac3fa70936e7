#pragma once

#include <span>

#include "base/signal.h"
#include "battle/session/actors/actor.h"
#include "battle/session/actors/hurt_types.h"

namespace kestrow {

class SoundBase;

enum class EHumanType {
  none,
  player,
  enemy,
  vehicle,
  plane,
  droneE,
  boatBoss,
  spaceShip,
  robot,
  wallE,
  boatSpicialBoss,
  boatSpicial,
  giftBox,
};

/// A status effect handed to `Human::TakeEffect`.
enum class EffectType { Freeze, Blindness, Slow };

/// Something with hit points: a fighter or a shootable part.
class IAliveEntity {
 public:
  virtual bool IsDead() const = 0;
  virtual void TakeDamage(EBehurtType /*type*/, int /*amount*/) {}

  int CurHp = 0;
  int MaxHp = 0;

 protected:
  ~IAliveEntity() = default;
};

/// The base of every fighter: the soldier, enemies, vehicles and bosses.
class Human : public Actor, public IAliveEntity {
 public:
  bool IsDead() const override { return CurHp == 0; }
  virtual Vec3 GetViewDirection() const { return Vec3(0.f); }
  /// `args` are the effect's own numbers, such as its duration and strength.
  virtual void TakeEffect(EffectType /*type*/, std::span<const float> /*args*/) {}
  /// Ends the fighter's sound and tells the subscribers of `eventOnDead`, who are then dropped.
  virtual void OnDead();
  void Destroy() override;

  /// Hands the fighter's current sound back to its pool.
  void FreeSound();

  EHumanType Type = EHumanType::none;
  bool IsPlayer = false;
  bool IsVehicle = false;
  Ref<kestrow::SoundBase> SoundBase;
  Signal<> eventOnDead;
};

}  // namespace kestrow

#pragma once

#include "battle/enemies/strike.h"
#include "battle/session/actors/human.h"
#include "battle/weapons/damage_calculator.h"

namespace kestrow {

class AIBase;

/// What the bodies of enemies and of their vehicles share: the way from a strike to its events and the loss of HP.
/// A body never dies of a strike by itself; its AI sees the HP run out and then calls for the death.
class EnemyFighter : public Human {
 public:
  /// Null only while the spawner is still putting it together.
  virtual AIBase* GetAI() const = 0;
  /// False once it is dead, or a vehicle that has lost its last passenger.
  virtual bool CanFight() const { return !IsDead(); }

  void OnMessage(const Message& message) override;

  /// It came with a boss stage's timed wave.
  bool IsFixedTimeAI = false;

 protected:
  struct Blow {
    DamageResult result;
    /// It landed on the head or a weak spot.
    bool isHead = false;
  };

  /// The entries of a shooter's sounds that confirm a hit and a kill.
  enum class Confirmation { Hit = 5, Kill = 6, HeadKill = 7 };

  static bool IsSoldierDead();
  /// Plays one for the last strike that came with sounds.
  void Confirm(Confirmation what) const;
  /// Notes the strike, and answers its fixed damage or what the formula of `type` makes of it.
  Blow Weigh(const Strike& strike, EHurtType type, const HitDetails& hit);
  /// Announces the blow and applies it. A vehicle also announces the damage that the drone does.
  void Suffer(const Strike& strike, const Blow& blow);
  /// Lowers the HP, and tells the buffs, the health bar and the AI.
  void ApplyDamage(Vec3 direction, Ref<Node> anchor, int damage, EBehurtType type);
  void ReportHp(Ref<Node> anchor, EBehurtType type, int damage) const;
  /// Tells the buffs and the step clocks of a kill.
  void RaiseKill() const;
  /// A footstep's sound and dust.
  void OnStep();

  bool mIsDead = false;
  bool mLastHitIsDrone = false;
  EBehurtType mLastHurtType = EBehurtType::body;
  Vec3 mLastBulletForward{0.f};
  Ref<Node> mBeHitTrans;
  std::shared_ptr<SoundListObj> mLastSounds;
};

}  // namespace kestrow

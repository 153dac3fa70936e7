#pragma once

#include "battle/session/actors/human.h"
#include "battle/session/player/stats/buff_effect_type.h"

namespace kestrow {

class EffectFire;

/// An element's hold on one enemy. It lives on the enemy's node from the first such hit, and lets go at the message
/// "OnDead". It reaches the enemy through `TakeDamage`, and through `TakeEffect` with one number: a factor, or 1 for
/// on and 0 for off.
class Debuff : public Component {
 public:
  /// An element hit. A bullet has a `triggerCount` of 1 and a grenade of 5.
  void StartEffect(float mainAttack, bool enableBurst, bool enableElementSettle, float dmgFactor, int triggerCount);
  bool IsWorking() const { return mIsWorking; }

  void OnMessage(const Message& message) override;

 protected:
  explicit Debuff(ElementType element) : mElement(element) {}

  virtual void OnWorkStart() {}
  virtual void OnHit(int triggerCount) = 0;
  virtual void OnWorkFinish() {}
  void Finish();

  /// For fire and freeze: every five triggers raise the layer, up to three, or with the burst up to four.
  bool RaiseLayer(int triggerCount);
  /// The last hit's attack times `share`, rounded up.
  int ShareOfAttack(float share) const;
  void TakeDamage(EBehurtType type, int damage);
  void TakeEffect(EffectType type, float value);
  /// Lets the visual play out by itself.
  void DetachEffect();

  static constexpr int kBurstLayer = 4;
  static constexpr float kBurstShare = 5;
  /// Seconds after the last hit.
  static constexpr int kLasts = 3;

  Ref<EffectFire> mEffect;
  bool mEnableBurst = false;
  int mLayer = 1;
  int mTriggerCount = 0;

 private:
  const ElementType mElement;
  bool mIsWorking = false;
  bool mEnableElementSettle = false;
  float mMainAttack = 0;
  float mDamageFactor = 1;
};

/// Burns once a second, harder with each layer. The burst layer explodes and puts the fire out.
class DebuffFire : public Debuff {
 public:
  DebuffFire() : Debuff(ElementType::Fire) {}
  void OnFrame() override;

 private:
  void OnWorkStart() override;
  void OnHit(int triggerCount) override;

  float mTime = 0;
  int mTicks = 0;
};

/// Slows more with each layer. The burst layer freezes solid for a second.
class DebuffFreeze : public Debuff {
 public:
  DebuffFreeze() : Debuff(ElementType::Freeze) {}
  void OnFrame() override;

 private:
  void OnWorkStart() override;
  void OnHit(int triggerCount) override;
  void OnWorkFinish() override;
  void ApplyLayer();

  float mTimeLeft = 0;
};

/// Shocks at every hit, and with the burst strikes hard at every tenth.
class DebuffThunderbolt : public Debuff {
 public:
  DebuffThunderbolt() : Debuff(ElementType::Thunderbolt) {}

 private:
  void OnHit(int triggerCount) override;
};

/// Blinds.
class DebuffDark : public Debuff {
 public:
  DebuffDark() : Debuff(ElementType::Dark) {}
  void OnFrame() override;

  /// While true, bullets hurt the enemy more.
  bool IsDarkBurst() const { return IsWorking() && mEnableBurst; }

 private:
  void OnWorkStart() override;
  void OnHit(int) override { mTimeLeft = kLasts; }
  void OnWorkFinish() override;

  float mTimeLeft = 0;
};

}  // namespace kestrow

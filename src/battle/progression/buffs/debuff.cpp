/*
 * Keeps up to one running hold per element component on an enemy. Each hit enters through
 * `StartEffect`, which stores the newest attack figures, starts the hold if none is running, and
 * then passes the triggers to the element's `OnHit`. From there, layers, visuals, damage and
 * status effects follow, while `OnFrame` counts down the elements that expire. `Finish` is the one
 * way out, whether by time, burst or death, and `OnWorkFinish` then undoes what the element
 * switched on.
 */
#include "battle/progression/buffs/debuff.h"

#include <climits>

#include "base/rounding.h"
#include "battle/progression/buffs/element_effects.h"
#include "battle/progression/buffs/happen_generatror.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr int kTriggersPerLayer = 5;
constexpr int kTriggersPerStrike = 10;
constexpr float kBurnShare = 0.5f;
constexpr float kShockShare = 0.3f;
constexpr float kSlowPerLayer = 0.2f;
constexpr float kFrozenTime = 1;
constexpr float kSettleChance = 0.05f;
constexpr float kBurstShowTime = 3;

}  // namespace

void Debuff::StartEffect(float mainAttack, bool enableBurst, bool enableElementSettle, float dmgFactor,
                         int triggerCount) {
  // An earlier element of the same hit may have killed, and nothing would end a debuff that began now.
  if (const Ref<Human> enemy = GetComponent<Human>(); enemy && enemy->IsDead()) return;
  mMainAttack = mainAttack;
  mEnableBurst = enableBurst;
  mEnableElementSettle = enableElementSettle;
  mDamageFactor = dmgFactor;
  // The layer must be set before `OnWorkStart`, which shows and applies it. A hit on a running
  // hold skips this block, so its layer and triggers carry over.
  if (!std::exchange(mIsWorking, true)) {
    mLayer = 1;
    mTriggerCount = 0;
    mEffect = DebuffEffectCache::Instance().Spawn(*GetNode(), mElement);
    OnWorkStart();
  }
  OnHit(triggerCount);
}

void Debuff::OnMessage(const Message& message) {
  if (message.name == "OnDead") Finish();
}

void Debuff::Finish() {
  // Clearing the flag first makes a second call do nothing, as when the burst's own damage kills
  // and "OnDead" arrives afterwards.
  if (!std::exchange(mIsWorking, false)) return;
  if (const Ref<EffectFire> effect = std::exchange(mEffect, nullptr)) effect->Free();
  OnWorkFinish();
}

bool Debuff::RaiseLayer(int triggerCount) {
  mTriggerCount += triggerCount;
  if (mTriggerCount < kTriggersPerLayer) return false;
  // The remainder carries over: 4 triggers plus a grenade's 5 make 9, which raises one layer and
  // leaves 4. At the cap the five are spent all the same, so no backlog waits for a later hit that
  // has the burst.
  mTriggerCount -= kTriggersPerLayer;
  if (mLayer >= (mEnableBurst ? kBurstLayer : kBurstLayer - 1)) return false;
  ++mLayer;
  return true;
}

int Debuff::ShareOfAttack(float share) const { return CeilToInt(share * mMainAttack); }

void Debuff::TakeDamage(EBehurtType type, int damage) {
  // The roll is made only when settling is enabled. Its running chance sits on the enemy's node
  // under one name, so all elements on that enemy build it up together.
  const bool settles = mEnableElementSettle &&
                       GetNode()->GetOrAddComponent<HappenGeneratror>()->IsHappen("ElementSettle", kSettleChance);
  if (const Ref<Human> enemy = GetComponent<Human>()) {
    enemy->TakeDamage(type, settles ? INT_MAX : CeilToInt(mDamageFactor * static_cast<float>(damage)));
  }
}

void Debuff::TakeEffect(EffectType type, float value) {
  if (const Ref<Human> enemy = GetComponent<Human>()) enemy->TakeEffect(type, {&value, 1});
}

void Debuff::DetachEffect() {
  const Ref<EffectFire> effect = std::exchange(mEffect, nullptr);
  if (effect) CoroutineUtil::StartDelayExec(kBurstShowTime, {effect, &EffectFire::FreeObj});
}

void DebuffFire::OnWorkStart() {
  mTime = 0;
  if (mEffect) mEffect->PlayByLevel(mLayer);
}

void DebuffFire::OnHit(int triggerCount) {
  // The rhythm of the ticks goes on; only their number starts again.
  mTime -= std::floor(mTime);
  mTicks = 0;
  if (!RaiseLayer(triggerCount)) return;
  if (mEffect) mEffect->PlayByLevel(mLayer);
  if (mLayer < kBurstLayer) return;
  // Detaching comes before `Finish`, which would otherwise free the visual at once and cut off the
  // explosion.
  DetachEffect();
  Finish();
  TakeDamage(EBehurtType::burn, ShareOfAttack(kBurstShare));
}

void DebuffFire::OnFrame() {
  if (!IsWorking()) return;
  mTime += Time::Delta();
  // At most one tick falls in a frame, so after a long frame the missed ones follow in the next
  // frames.
  if (FloorToInt(mTime) <= mTicks) return;
  TakeDamage(EBehurtType::burn, ShareOfAttack(kBurnShare) * mLayer);
  if (++mTicks == kLasts) Finish();
}

void DebuffFreeze::OnWorkStart() { ApplyLayer(); }

void DebuffFreeze::OnHit(int triggerCount) {
  // A frozen enemy ignores further hits, so they cannot stretch the freeze.
  if (mLayer == kBurstLayer) return;
  mTimeLeft = kLasts;
  if (RaiseLayer(triggerCount)) ApplyLayer();
}

void DebuffFreeze::ApplyLayer() {
  if (mEffect) mEffect->PlayByLevel(mLayer);
  // The factor is what remains of the speed: 0.8 at layer 1, 0.4 at layer 3.
  if (mLayer < kBurstLayer) return TakeEffect(EffectType::Slow, 1 - kSlowPerLayer * static_cast<float>(mLayer));
  // Replaces the three seconds that `OnHit` has just set.
  mTimeLeft = kFrozenTime;
  TakeEffect(EffectType::Freeze, 1);
  DetachEffect();
}

void DebuffFreeze::OnFrame() {
  if (IsWorking() && (mTimeLeft -= Time::Delta()) <= 0) Finish();
}

void DebuffFreeze::OnWorkFinish() {
  // In this order, because it is the thaw that sets the animation's speed anew.
  TakeEffect(EffectType::Slow, 1);
  TakeEffect(EffectType::Freeze, 0);
}

void DebuffThunderbolt::OnHit(int triggerCount) {
  // Without the burst nothing is counted. With it, 8 triggers plus 5 make 13: this hit strikes and
  // 3 remain.
  if (mEnableBurst) mTriggerCount += triggerCount;
  const bool strikes = mTriggerCount >= kTriggersPerStrike;
  if (strikes) mTriggerCount -= kTriggersPerStrike;
  if (mEffect) mEffect->PlayOnlyLevel(strikes ? 2 : 1);
  TakeDamage(EBehurtType::elect, ShareOfAttack(strikes ? kBurstShare : kShockShare));
}

void DebuffDark::OnWorkStart() { TakeEffect(EffectType::Blindness, 1); }

void DebuffDark::OnFrame() {
  if (IsWorking() && (mTimeLeft -= Time::Delta()) <= 0) Finish();
}

void DebuffDark::OnWorkFinish() { TakeEffect(EffectType::Blindness, 0); }

}  // namespace kestrow

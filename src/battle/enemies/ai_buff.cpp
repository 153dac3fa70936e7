/*
 * Shows the aura of a buff and applies what it does. The cure heals at once and shows its aura for
 * a fixed time, without ever counting as working. The rage is a switch: SetWorking calls the hooks
 * on a change alone, and these send OnBeginRage and OnEndRage to the node, where Enemy::OnMessage
 * picks them up.
 */
#include "battle/enemies/ai_buff.h"

#include <algorithm>

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_table_reader.h"
#include "battle/weapons/effect_pools.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kHealShowTime = 2;
constexpr int kBossHealShare = 10, kHealShare = 2;

}  // namespace

void AIBuff::SetWorking(bool working) {
  if (std::exchange(mIsWorking, working) == working) return;
  working ? OnWorkStart() : OnWorkFinish();
}

Ref<Node> AIBuff::Skeleton() const { return GetNode()->FindDescendant("Bip001"); }

void AIBuff::OnWorkStart() {
  if (mEffect) return;
  if (const Ref<Node> bone = Skeleton()) mEffect = AIBuffEffectCache::Instance().Spawn(mType, bone);
  // With no end time the aura lasts until DestroyEffect, which then frees it whatever the clock
  // says.
  mEffectEnd.reset();
}

void AIBuff::OnWorkFinish() { DestroyEffect(); }

void AIBuff::CreateEffect(float effectDuration) {
  DestroyEffect();
  const Ref<Node> bone = Skeleton();
  if (!bone) return;
  mEffect = AIBuffEffectCache::Instance().Spawn(mType, bone, effectDuration);
  // An aura shown at 10 for 2 seconds ends at 12: DestroyEffect frees it at 11, but from 12 on
  // just drops the reference.
  mEffectEnd = Time::Now() + effectDuration;
}

void AIBuff::DestroyEffect() {
  const Ref<EffectBase> effect = std::exchange(mEffect, nullptr);
  // A visual whose life has run out went back to its pool by itself, and may be shown elsewhere by now.
  const bool isOver = mEffectEnd && Time::Now() >= *mEffectEnd;
  if (effect && !isOver) effect->Free();
}

void AIBuffCure::StartEffect() {
  CreateEffect(kHealShowTime);
  const Ref<Human> fighter = GetComponent<Human>();
  if (!fighter) return;
  const Ref<Enemy> enemy = fighter.As<Enemy>();
  const bool isBoss = enemy && EnemyTableReader(*enemy).enemyType() == EnemyType::Boss;
  // With 1000 full HP a boss gains 100 and another fighter 500; a boss at 950 stops at 1000.
  fighter->CurHp = std::min(fighter->MaxHp, fighter->CurHp + fighter->MaxHp / (isBoss ? kBossHealShare : kHealShare));
  if (enemy) enemy->UpdateBloodBar(EBehurtType::body, 0);
}

void AIBuffCure::OnMessage(const Message& message) {
  if (message.name == "OnDead") DestroyEffect();
}

void AIBuffRage::StartEffect() {
  Timer = kLasts;
  // Does nothing while the rage is on, so a second flask just refills the timer and sends no
  // second OnBeginRage.
  SetWorking(true);
}

void AIBuffRage::OnFrame() {
  if (!IsWorking()) return;
  Timer -= Time::Delta();
  if (Timer > 0) return;
  Timer = 0;
  SetWorking(false);
}

void AIBuffRage::OnMessage(const Message& message) {
  if (message.name == "OnDead") SetWorking(false);
}

void AIBuffRage::OnWorkStart() {
  AIBuff::OnWorkStart();
  GetNode()->SendMessage("OnBeginRage");
}

void AIBuffRage::OnWorkFinish() {
  AIBuff::OnWorkFinish();
  GetNode()->SendMessage("OnEndRage");
}

}  // namespace kestrow

/*
 * Turns a strike into damage and tells the rest of the game about it. Weigh notes the strike and
 * works out the result without touching the HP, so a caller can react to the blow before Suffer
 * announces it and ApplyDamage takes the HP away. The direction, struck node, sounds and type of
 * the last hit stay in members, from which the confirming sounds, the kill events and the push of
 * a dying body are made afterwards.
 */
#include "battle/enemies/enemy_fighter.h"

#include "battle/enemies/ai/ai_base.h"
#include "battle/enemies/enemy_sounds.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "core/events/event_name.h"
#include "core/sound/sound_config.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/collider.h"

namespace kestrow {

void EnemyFighter::OnMessage(const Message& message) {
  if (message.name == "OnDead") OnDead();
  if (message.name == "OnStep") OnStep();
}

bool EnemyFighter::IsSoldierDead() { return Game::Soldier() && Game::Soldier()->Dead; }

void EnemyFighter::Confirm(Confirmation what) const {
  const auto entry = static_cast<size_t>(what);
  // A shooter's list may be shorter than the entry asked for: HeadKill is entry 7 and needs at
  // least 8 sounds.
  if (!mLastSounds || entry >= mLastSounds->sounds.size() || !Game::Soldier()) return;
  const ESoundGroup group = what == Confirmation::Hit ? ESoundGroup::HitIndication : ESoundGroup::KillConfirm;
  SoundManager::Instance().Play3DSound(group, nullptr, Game::Soldier()->Position(), mLastSounds->sounds[entry]);
}

EnemyFighter::Blow EnemyFighter::Weigh(const Strike& strike, EHurtType type, const HitDetails& hit) {
  mLastSounds = strike.sounds;
  mLastHitIsDrone = strike.isDrone;

  Blow blow{.result = {}, .isHead = hit.isHeadshot};
  // A fixed damage of 0 or more overrides the formulas, and a negative one leaves the choice to
  // them. They need an owner, so a strike with neither does max(-1, 0) = 0.
  if (strike.fixedDamage >= 0 || !strike.owner) {
    blow.result.Damage = std::max(strike.fixedDamage, 0);
  } else if (type == EHurtType::boomType) {
    blow.result = DamageCalculator::PlayerGrenadeDamage(*strike.owner, *this);
  } else if (type == EHurtType::defaultType || type == EHurtType::boomEnemy) {
    blow.result = DamageCalculator::HitEnemy(*strike.owner, *this, hit);
  } else {
    blow.result = DamageCalculator::ExploderDamage(*strike.owner, *this);
  }
  return blow;
}

void EnemyFighter::Suffer(const Strike& strike, const Blow& blow) {
  const DamageResult& result = blow.result;
  const Ref<Node> struck = strike.collider ? strike.collider->GetNode() : GetNode();
  if (!strike.isDrone) Events().Trigger(EventName::EVENT_BULLET_HIT, struck);
  if (result.IsCritcal) BuffEventCenter::Trigger(BuffEvent::EVENT_CAUSE_CRITICAL_DAMAGE);

  // Later tests win: a critical headshot shows as boom, and a KO shows as ko whatever else it was.
  EBehurtType shown = result.IsHeadshot || blow.isHead ? EBehurtType::head : EBehurtType::body;
  if (result.IsCritcal) shown = EBehurtType::boom;
  if (result.IsKO) shown = EBehurtType::ko;
  if (!strike.isDrone || IsVehicle) Events().Trigger(EventName::EVENT_HURT_ENEMY, result.Damage, shown);
  ApplyDamage(strike.forward, struck, result.Damage, shown);
}

void EnemyFighter::ApplyDamage(Vec3 direction, Ref<Node> anchor, int damage, EBehurtType type) {
  if (mIsDead) return;
  // Keeps the HP from falling below 0 and a negative damage from healing. The report still carries
  // the full number: 50 damage on 30 HP takes 30 and shows 50.
  const int applied = Clamp(damage, 0, CurHp);
  // The buffs hear of the change before it is made, so the new HP are worked out here rather than
  // read.
  BuffEventCenter::Trigger(BuffEvent::EVENT_TARGET_HP_CHANGED, CurHp, MaxHp, CurHp - applied, MaxHp);
  mLastHurtType = type;
  CurHp -= applied;
  ReportHp(anchor, type, damage);
  GetAI()->SetBlood(CurHp);
  mLastBulletForward = direction;
  mBeHitTrans = anchor;
}

void EnemyFighter::ReportHp(Ref<Node> anchor, EBehurtType type, int damage) const {
  // TakeDamage passes GetBody, which is null for a machine; the enemy's own node then serves as
  // the anchor.
  Events().Trigger(EventName::EVENT_UPDATE_HEALTH_BAR, GetAI()->GUID, EBehurtType::body, CurHp, MaxHp,
                   anchor ? anchor : GetNode(), type, damage);
}

void EnemyFighter::RaiseKill() const {
  BuffEventCenter::Trigger(BuffEvent::EVENT_KILL, static_cast<int>(mLastHitIsDrone), GetNode());
}

void EnemyFighter::OnStep() {
  BattleSounds::PlayStep(Position(), enemy_sound::kStep, /*isSoldier=*/false, /*varyPitch=*/IsVehicle);
  StepEffectCache::Instance().Spawn(nullptr, PlaceAt(Position(), Rotation()));
}

}  // namespace kestrow

/*
 * Turns one hit into a single explosion. OnStart gives the breakable part below the node a
 * reference to this object and stores the position; BoomOK then uses that position for the sound
 * and the blast. The type picks the effect and the kind of damage, and enemies are hurt before
 * OnDead runs.
 */
#include "battle/weapons/projectiles/exploder.h"

#include "battle/enemies/enemy.h"
#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/blast.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr float kRadius = 3.f;
constexpr float kEffectLife = 3.f;

struct Charge {
  const char* effect;
  EHurtType hurtType;
};

// The default covers both oil types and AirdropSkill; for the last only the effect counts, since
// BoomOK makes no blast for it.
Charge ChargeOf(ExploderType type) {
  switch (type) {
    case ExploderType::Electronic:
    case ExploderType::AirdropElectronic: return {"r:Effects/hitFXs/effectHitBoom05", EHurtType::electronicType};
    case ExploderType::Erosion:
    case ExploderType::AirdropErosion: return {"r:Effects/hitFXs/effectHitBoom04", EHurtType::erosionType};
    default: return {"r:Effects/hitFXs/effectHitBoom02", EHurtType::oilExploderType};
  }
}

}  // namespace

KESTROW_COMPONENT(Exploder);

void Exploder::Describe(Fields& f) { f("Type", Type); }

void Exploder::OnStart() {
  if (const auto part = GetNode()->GetComponentInChildren<ShlterBeShoot>()) part->SetExploder(*this);
  mPos = GetNode()->Position();
}

void Exploder::SetCanBeShoot(bool enable) {
  // Colliders on inactive nodes are switched too, so they are already right when their node
  // becomes active.
  for (const auto& collider : GetNode()->GetComponentsInChildren<Collider>(Search::InactiveToo))
    collider->SetEnabled(enable);
}

void Exploder::BoomOK() {
  // The flag is set before anything else happens, so a call that comes back here during the blast
  // or from OnDead returns at once.
  if (std::exchange(mHasExploded, true)) return;
  Utils::Shake(false);
  Events().Trigger(EventName::EVENT_HIT_EXPLODER);
  BattleSounds::PlayExplosion(mPos);

  const Charge charge = ChargeOf(Type);
  const bool isHarmless = Type == ExploderType::AirdropSkill;
  // An AirdropSkill crate shows its effect at its first child, so it must have one.
  BoomEffectCacheCache::Instance().Spawn(nullptr, charge.effect, kEffectLife,
                                         PlaceAt(isHarmless ? GetNode()->Child(0)->Position() : mPos));
  if (!isHarmless) {
    // It is the soldier's by its owner alone, so it sets off no grenade.
    const Blast blast{.point = mPos,
                      .radius = kRadius,
                      .owner = Game::Soldier(),
                      .type = charge.hurtType,
                      .blindageAttack = kBlastPartDamage,
                      .sparedLayer = BattleLayers::Player};
    Utils::BlastTargets targets = blast.Collect();
    // Only enemies stay in the list, and CheckHit then hurts each of them rather than the soldier.
    std::erase_if(targets, [](const Utils::CInfo& target) { return !target.person.As<Enemy>(); });
    Utils::CheckHit(/*isPlayer=*/false, blast.point, blast.owner, targets, blast.type);
  }
  OnDead();
}

}  // namespace kestrow

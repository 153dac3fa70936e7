/*
 * Places pooled effects in the world and keeps bullet holes on the surface that they hit. The
 * placers are callbacks that may run only after a template has loaded, so they hold copies of the
 * position and rotation.
 */
#include "battle/weapons/effect_pools.h"

#include "battle/enemies/ai_buff_type.h"
#include "battle/session/game.h"
#include "battle/weapons/utils.h"

namespace kestrow {

EffectPlacer PlaceAt(Vec3 position, Quat rotation) {
  return [=](Ref<EffectBase> effect) {
    effect->GetNode()->SetPosition(position);
    effect->GetNode()->SetRotation(rotation);
  };
}

EffectPlacer PlaceOnGround(Vec3 position) {
  return [=](Ref<EffectBase> effect) {
    effect->GetNode()->SetPosition(position);
    if (Game::IsVehicleStage()) Utils::CheckBindGroundNoRigid(effect->GetNode());
  };
}

void HittedEffect::StickTo(Ref<Node> surface, Vec3 point, Vec3 normal) {
  constexpr float kClearance = 0.015f;
  // A null surface is stored too: it replaces the one from an earlier use, and the next late frame
  // then frees the hole.
  mSurface = surface;
  if (!surface) return;
  // Point and normal are kept in the surface's own space, so that the late frame can follow it as
  // it moves and turns.
  mPoint = surface->InverseTransformPoint(point + normal * kClearance);
  mNormal = surface->InverseTransformDirection(normal);
}

void HittedEffect::OnLateFrame() {
  if (!mSurface || !mSurface->IsActiveInTree()) return Free();
  GetNode()->SetPosition(mSurface->TransformPoint(mPoint));
  GetNode()->SetRotation(FromToRotation(kForward, mSurface->TransformDirection(mNormal)));
}

Ref<EffectBase> SpawnEffectCache::Spawn(Vec3 position, const Quat& rotation, float lifeTime) {
  return EffectCache::Spawn(nullptr, position, rotation, lifeTime, {Assets::Load<Template>("Effects/other/summon")});
}

Ref<EffectBase> AIBuffEffectCache::Spawn(AIBuffType type, Ref<Node> parent, float duration) {
  const char* aura = type == AIBuffType::Rage ? "Effects/buff/speedUp_01" : "Effects/buff/heal_02";
  return EffectCache::Spawn(parent, kZero, kNoRotation, duration, {Assets::Load<Template>(aura)});
}

}  // namespace kestrow

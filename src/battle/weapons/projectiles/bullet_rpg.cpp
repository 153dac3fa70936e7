/*
 * Flies a launcher's round, which sinks as it goes and explodes at a touch or on the ground. An
 * enemy's round can also be shot down, and warns the soldier until it has come close or ended.
 * Each way to explode runs `Explode` first and `Free` last, since the blast and the effects still
 * need the flight's data.
 */
#include "battle/weapons/projectiles/bullet_rpg.h"

#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/weapons/battle_sounds.h"
#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/blast.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// Nearer to its launcher than 4 m, a round touches nothing.
constexpr float kSqrArmingDistance = 16.f;
// Squared, so 50 m.
constexpr float kSqrRange = 2500.f;
constexpr float kRadius = 0.2f;
constexpr float kGroundHeight = 0.1f;
/// The warning ends this far in front of the soldier.
constexpr float kWarningEnd = 1.f;
constexpr float kBlastLife = 3.f;

// Without a split number the base constructor gives the round its full speed.
BulletLaunch Unsplit(BulletLaunch launch) {
  launch.splitNum = 0;
  return launch;
}

}  // namespace

BulletRpg::BulletRpg(BulletCom& object, const BulletLaunch& launch)
    : Bullet(object, Unsplit(launch)), mIsPlayerShooted(mIsOwnerPlayer), mIsSign(!mIsOwnerPlayer) {
  if (!mIsOwnerPlayer) MakeShootable();
}

void BulletRpg::MakeShootable() const {
  Node& node = GetNode();
  // Pooled objects keep their components, so one that has the collider was set up for an earlier
  // flight.
  if (node.GetComponent<CapsuleCollider>()) return;
  node.SetLayer(BattleLayers::Enemy);
  node.AddComponent<CapsuleCollider>()->trigger = true;
  // The soldier's aiming ray sees this layer but hit tests leave it out, so this collider only
  // helps him aim. The template needs at least one child.
  node.Child(0)->SetLayer(BattleLayers::AimBody);
  const Ref<CapsuleCollider> aimBody = node.Child(0)->AddComponent<CapsuleCollider>();
  aimBody->trigger = true;
  aimBody->radius = kOrdnanceAimRadius;
  AttachWarningSign(&node);
}

void BulletRpg::Step() {
  if (!mLaunch.owner) return Free();
  mDropTime += Time::kFixedStep;
  // With a `dropG` of 2 it has sunk 0.5 m after half a second and 2 m after a second.
  const Vec3 drop = kUp * (-mLaunch.dropG * mDropTime * mDropTime);
  const float sqrFlown = SqrDistanceFlown();
  const float reach = BeginStep(drop);
  if (sqrFlown > kSqrArmingDistance) {
    if (const auto hit = Physics::SphereCast(mVPos, kRadius, GetSpeed(), reach, mLayerMask)) OnTouchSth(*hit);
    if (!IsFlying()) return;
  }
  Move(drop);
  if (mIsSign) Announce();

  const Vec3 position = GetNode().Position();
  if (position.y >= kGroundHeight && sqrFlown <= kSqrRange) return;
  // Only the ground sets it off here. Past its range it ends with a puff and no blast.
  if (position.y < kGroundHeight) Explode();
  ShowImpact(MaterialType::stone, position);
  Free();
}

void BulletRpg::Announce() {
  const Player* soldier = Game::Soldier();
  if (!soldier || mVPos.z - soldier->Position().z < kWarningEnd) return EndWarning();
  Events().Trigger(EventName::EVENT_ENEMY_DIS, GetNode(), 1.f);
}

void BulletRpg::EndWarning() {
  // The exchange lets the end be announced once, though both `Announce` and `OnFreed` come here.
  if (std::exchange(mIsSign, false)) Events().Trigger(EventName::EVENT_BOOM_OUT, GetNode());
}

void BulletRpg::OnTouchSth(const RaycastHit& hit) {
  const Touch touch = Resolve(hit);
  if (touch.object->Name().starts_with("Bullet_") || touch.object == mLaunch.safe) return;
  if (touch.enemy) Refract(touch);

  // Read before the explosion, which may remove the collider.
  const bool setsOff = mIsOwnerPlayer && hit.collider->GetNode()->Layer() == BattleLayers::Enemy;
  Explode();
  if (setsOff && touch.object) SetOffOrdnance(*touch.object);
  Utils::Shake(false);
  ShowImpact(touch);
  Free();
}

void BulletRpg::BeHitted() {
  // Its own blast can lead back here, and the cleared flying flag then stops a second explosion.
  if (mIsOwnerPlayer || !IsFlying() || !mLaunch.owner) return;
  // Set before `Explode`, so that the blast counts for the soldier's side.
  mIsPlayerShooted = true;
  Events().Trigger(EventName::EVENT_HIT_RPG);
  Explode();
  ShowImpact(MaterialType::metal, mVPos);
  Free();
}

void BulletRpg::Explode() {
  // Before anything else, because its own blast reaches it.
  mIsFlying = false;
  RPGEffectCacheCache::Instance().Spawn(nullptr, "r:Effects/hitFXs/effectHitBoom01", kBlastLife, PlaceOnGround(mVPos));
  BattleSounds::PlayExplosion(mVPos);
  Blast{.point = mVPos,
        .radius = mLaunch.explosionRange,
        .owner = mLaunch.owner,
        .isBelong2Player = mIsPlayerShooted,
        .blindageAttack = mLaunch.blindageAttack,
        .sparedLayer = mIsOwnerPlayer ? std::optional(BattleLayers::Player) : std::nullopt,
        .drawsPartsIn = true,
        .isDrone = mLaunch.isDrone}
      .Apply();
}

void BulletRpg::OnFreed() {
  // Has to come first, because the event needs the node and the base class lets go of it.
  EndWarning();
  Bullet::OnFreed();
}

}  // namespace kestrow

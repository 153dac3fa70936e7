// A bullet's flight. What its touches do is in bullet_hits.cpp.

#include "battle/weapons/projectiles/bullet.h"

#include "battle/session/game.h"
#include "battle/session/layers.h"
#include "battle/session/player/player.h"
#include "battle/weapons/projectiles/bullet_com.h"
#include "engine/render/effects/ribbons.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr float kSplitSpeedFactor = 0.3f;
constexpr float kAimReach = 999.f;
// Compared with squared distances, so this is 30 m. The next constant comes to about 17.3 m,
// counted from the point of the turn.
constexpr float kSqrRange = 900.f;
constexpr float kSqrRangeAfterTurn = 300.f;
/// Behind the camera.
constexpr float kRearmostZ = -8.f;

/// Bullets keep their pace in slow motion, but stand still through a pause.
float RealLengthOfStep() { return Time::Scale() > 0.f ? Time::kFixedStep / Time::Scale() : Time::kFixedStep; }

}  // namespace

BulletLaunch BulletLaunch::Of(const WeaponProperty& weapon) {
  BulletLaunch launch;
  launch.type = weapon.WeaponType;
  launch.speed = weapon.BulletSpeed;
  launch.blindageAttack = weapon.blindageAttack;
  launch.explosionRange = weapon.explosionRange;
  launch.dropG = weapon.bulletDropG;
  return launch;
}

// Needs `vStartPos`, `startPos`, `direct` and the owner filled in. The side is settled first,
// because the speed factor, the aiming and the layer mask all depend on it.
Bullet::Bullet(BulletCom& object, const BulletLaunch& launch)
    : mLaunch(launch),
      mIsOwnerPlayer(launch.owner && launch.owner->IsPlayer),
      mVPos(launch.vStartPos),
      mObject(&object),
      mLastPos(launch.startPos) {
  GetNode().SetPosition(launch.startPos);
  GetNode().SetRotation(LookRotation(launch.direct));

  // A refracted shot starts slower: a weapon speed of 100 with a side factor of 1 gives 30.
  const float speed = launch.speed * (launch.splitNum > 0 ? kSplitSpeedFactor : 1.f) * SideFactor();
  mVisible = {launch.startPos, Normalize(launch.direct) * speed};
  // Both paths start out parallel. Only `AimFromMuzzle` bends the visible one.
  mVirtual = {launch.vStartPos, mVisible.velocity};
  if (mIsOwnerPlayer) AimFromMuzzle(speed);

  const bool meetsBullets = mIsOwnerPlayer && SoldierStats().IsEnableBulletCollide();
  // It passes its own side, and other bullets unless the soldier's stats let them collide. An
  // enemy's launcher round can be hit even so, because `BulletRpg` moves it to the enemy layer.
  mLayerMask = ~(LayerMask::Only(BattleLayers::AimBody) | LayerMask::Only(BattleLayers::ConveyorBelt) |
                 LayerMask::Only(mIsOwnerPlayer ? BattleLayers::Player : BattleLayers::Enemy) |
                 (meetsBullets ? LayerMask() : LayerMask::Only(BattleLayers::Bullet)));
}

Node& Bullet::GetNode() const { return *mObject->GetNode(); }

const PlayerProperty& Bullet::SoldierStats() {
  static const PlayerProperty kUnbuffed;
  const Player* soldier = Game::Soldier();
  return soldier ? soldier->Property : kUnbuffed;
}

// Both factors come from the soldier's stats, so his buffs also govern how fast enemy bullets fly.
float Bullet::SideFactor() const {
  return mIsOwnerPlayer ? SoldierStats().PlayerBulletSpeedFactor() : SoldierStats().EnemyBulletSpeedFactor();
}

// Looks along the eye's path for what the crosshair covers and points the visible path at it. With
// the target 20 m from the eye, `mSqrVisibleLength` becomes 400. If nothing is found, the paths
// stay parallel and the default length stands.
void Bullet::AimFromMuzzle(float speed) {
  const LayerMask targets = LayerMask::Only(BattleLayers::AimBody) | LayerMask::Only(BattleLayers::Default) |
                            LayerMask::Only(BattleLayers::Enemy);
  const auto aim = Physics::Raycast(mVirtual.start, mLaunch.direct, kAimReach, targets);
  if (!aim || aim->collider->GetNode() == mLaunch.safe) return;
  mSqrVisibleLength = SqrLength(aim->point - mVirtual.start);
  // A target within 0.1 m of the eye gives no useful direction, so the first velocity stays.
  if (mSqrVisibleLength > 0.01f) mVisible.velocity = Normalize(aim->point - mVisible.start) * speed;
}

void Bullet::Step() {
  if (!mLaunch.owner) return Free();
  // Taken before the move, so the range check below ends the flight in the first step that begins
  // out of range.
  const float sqrFlown = SqrDistanceFlown();
  const float reach = BeginStep();
  // A touch may end the flight or turn it, and either is the end of this step.
  const auto goesOn = [this] { return IsFlying() && mTime > 0.f; };

  if (mLaunch.armorPiercer) {
    for (const RaycastHit& hit : Physics::RaycastAll(mVPos, mVirtual.velocity, reach, mLayerMask)) {
      // An earlier touch in the same step may have ended the flight or removed this collider.
      if (goesOn() && hit.collider) OnTouchSth(hit);
    }
  } else if (const auto hit = Physics::Raycast(mVPos, mVirtual.velocity, reach, mLayerMask)) {
    OnTouchSth(*hit);
  }
  // `SetSpeed` puts `mTime` back to 0, so a turned bullet waits at its new start until the next
  // step.
  if (!goesOn()) return;

  Move();
  if (sqrFlown > (mChangedSpeed ? kSqrRangeAfterTurn : kSqrRange) || mLastPos.z < kRearmostZ || mLastPos.y < 0.f)
    Free();
}

float Bullet::BeginStep(Vec3 drop) {
  mTime += RealLengthOfStep();
  return Distance(mLastPos, mVisible.start + mVisible.velocity * mTime + drop);
}

void Bullet::Move(Vec3 drop) {
  const Vec3 visible = mVisible.velocity * mTime + drop;
  mVPos = mVirtual.start + mVirtual.velocity * mTime + drop;
  // Once it has flown as far as the aim point it changes over to the eye's path: with 400 stored,
  // 15 m (225) is still on the muzzle's path and 21 m (441) is not.
  mLastPos = mIsOwnerPlayer && mSqrVisibleLength > SqrLength(visible) ? mVisible.start + visible : mVPos;
  GetNode().SetPosition(mLastPos);
}

float Bullet::SqrDistanceFlown() const { return SqrLength(mLastPos - mVisible.start); }

void Bullet::SetSpeed(Vec3 startPos, Vec3 direction) {
  if (!IsFlying()) return;
  mChangedSpeed = mReboundPiercer = true;
  mTime = 0.f;
  mVPos = mLastPos = startPos;
  // From here on both paths are one, and the slower pace of a refracted shot no longer applies.
  mVisible = mVirtual = {startPos, Normalize(direction) * mLaunch.speed * SideFactor()};
  GetNode().SetPosition(startPos);
  GetNode().SetRotation(LookRotation(direction));
  for (const Ref<TrailRenderer>& trail : GetNode().GetComponentsInChildren<TrailRenderer>()) trail->Clear();
}

void Bullet::Free() {
  if (mObject) mObject->Free();
}

void Bullet::OnFreed() {
  mIsFlying = false;
  // `GetNode` must not be called after this. A second `Free` finds no object and does nothing.
  mObject = nullptr;
}

}  // namespace kestrow

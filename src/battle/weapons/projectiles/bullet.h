#pragma once

#include <vector>

#include "battle/weapons/projectiles/bullet_launch.h"
#include "engine/physics/physics.h"

namespace kestrow {

class BulletCom;
class Enemy;
class PlayerProperty;
struct Strike;

/// One flight of a bullet: a straight line, tested in every fixed step, with each touch handed to what was touched.
///
/// The soldier's bullet has two paths. It hits along the one from his eye, so it strikes what the crosshair showed,
/// and is seen on the one from his muzzle until the two have met.
class Bullet : public Tracked {
 public:
  Bullet(BulletCom& object, const BulletLaunch& launch);

  /// Flies one fixed step. A touch may end the flight inside the call.
  virtual void Step();
  /// The soldier's side has hit it.
  virtual void BeHitted() {}
  /// Its object has gone back to the pool, and may be flying for another bullet from now on.
  virtual void OnFreed();

  /// Sends it on from `startPos` at full speed. It then flies through whatever it strikes first.
  void SetSpeed(Vec3 startPos, Vec3 direction);
  Vec3 GetSpeed() const { return mVirtual.velocity; }

 protected:
  struct Path {
    Vec3 start{0.f};
    Vec3 velocity{0.f};
  };

  /// What a collider belongs to: the fighter of the other side above it, or else its top node.
  struct Touch {
    RaycastHit hit;
    Ref<Node> object;
    Ref<Enemy> enemy;
    MaterialType surface = MaterialType::unknown;
  };

  bool IsFlying() const { return mIsFlying && mObject; }
  Node& GetNode() const;
  static const PlayerProperty& SoldierStats();

  /// Lets a step's time pass, and answers how far the hit test has to reach. The paths have sunk by `drop` by now.
  float BeginStep(Vec3 drop = kZero);
  void Move(Vec3 drop = kZero);
  /// How far it has come since its launch or its last change of course, squared.
  float SqrDistanceFlown() const;

  Touch Resolve(const RaycastHit& hit) const;
  /// Asks for the next shot of a refraction, if the soldier has one left.
  void Refract(const Touch& touch) const;
  /// The dust or sparks of a touch, and the hole that it leaves.
  void ShowImpact(const Touch& touch) const;
  void ShowImpact(MaterialType surface, Vec3 point) const;
  void Free();

  BulletLaunch mLaunch;
  const bool mIsOwnerPlayer;
  LayerMask mLayerMask;
  /// Where the next hit test starts.
  Vec3 mVPos;
  bool mIsFlying = true;

 private:
  float SideFactor() const;
  bool IsSniperShot() const { return mLaunch.weapon && mLaunch.type == WeaponType::SniperRifle; }
  void AimFromMuzzle(float speed);

  void OnTouchSth(const RaycastHit& hit);
  /// Whether the touch counts as an impact.
  bool HitFun(const Touch& touch);
  bool HitForPlayer(const Touch& touch);
  bool HitForEnemy(const Touch& touch);
  /// Shields and enemy bullets take no hit.
  bool IsTurnedAway(const Touch& touch);
  void Ricochet(const Touch& touch);
  Strike MakeStrike(const Touch& touch) const;
  void CheckBulletBomb(const Touch& touch, int hurt) const;
  void Impact(const Touch& touch);

  Ref<BulletCom> mObject;
  Path mVisible;
  Path mVirtual;
  Vec3 mLastPos;
  float mTime = 0.f;
  /// The square of the distance for which it is seen on the path from the muzzle.
  float mSqrVisibleLength = 10.f;
  bool mChangedSpeed = false;
  bool mReboundPiercer = false;

  // For a piercing bullet.
  int mObjectsPassed = 0;
  std::vector<Ref<Enemy>> mHitList;
  std::vector<Ref<Node>> mHitEffectList;
};

}  // namespace kestrow

#pragma once

#include "battle/weapons/projectiles/bullet.h"

namespace kestrow {

/// One flight of a launcher's round. It sinks as it goes, and explodes at its first touch or on the ground. An enemy's
/// draws the camera's eye and can be shot down, which turns its blast against his own side.
class BulletRpg : public Bullet {
 public:
  BulletRpg(BulletCom& object, const BulletLaunch& launch);

  void Step() override;
  void BeHitted() override;
  void OnFreed() override;

 private:
  void MakeShootable() const;
  void Announce();
  void EndWarning();
  void OnTouchSth(const RaycastHit& hit);
  void Explode();

  float mDropTime = 0.f;
  /// Its blast is on the soldier's side.
  bool mIsPlayerShooted;
  bool mIsSign;
};

}  // namespace kestrow

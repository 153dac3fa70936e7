#pragma once

#include <memory>

#include "battle/weapons/effect_pools.h"
#include "battle/weapons/projectiles/bullet_launch.h"

namespace kestrow {

class Bullet;

/// The pooled object of a bullet or a launcher's round. Each launch gives it a new `Bullet` to fly by.
class BulletCom : public EffectBase {
 public:
  BulletCom();
  ~BulletCom() override;

  void Init(const BulletLaunch& launch);

  /// Sends it on from `startPos` in a new direction.
  void SetSpeed(Vec3 startPos, Vec3 direction);
  /// Its velocity; zero while it rests.
  Vec3 GetSpeed() const;
  /// The soldier's side has hit it, which brings down an enemy's round.
  void BeHitted();

 protected:
  void OnFixedStep() override;
  void OnFree() override;

 private:
  std::unique_ptr<Bullet> mLogic;
};

template <class Pool, int kLifeSeconds>
struct BulletPool : BattlePool<Pool, -1, BulletCom> {
  /// Launches one bullet of the template at `url`, as soon as that has loaded.
  void Fire(const std::string& url, const BulletLaunch& launch) {
    this->Spawn(nullptr, url, kLifeSeconds, [launch](Ref<BulletCom> bullet) { bullet->Init(launch); });
  }
};

/// The soldier's bullets.
struct BulletCache : BulletPool<BulletCache, 3> {};
/// Those of the enemies and of the drone.
struct BulletEnemyCache : BulletPool<BulletEnemyCache, 10> {};

}  // namespace kestrow

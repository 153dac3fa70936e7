#pragma once

#include "battle/weapons/effect_pools.h"

namespace kestrow {

/// A shot of the idle battle, which its shooter moves by the frame. Each spawn is a new use of the pooled object.
class MiniBullet : public EffectBase {
 public:
  void Reset() override { ++Use; }
  /// Still out on the use that it was spawned for.
  bool IsOn(int use) const { return use == Use && GetNode()->IsActive(); }

  int Use = 0;
};

// The idle battle's own pools; its impacts and footsteps use the battle's.
struct BulletCacheMini : BattlePool<BulletCacheMini, -1, MiniBullet> {};
struct FireCacheMini : BattlePool<FireCacheMini> {};
struct SpeedEffectCacheMini : BattlePool<SpeedEffectCacheMini> {};
struct BoomCacheMini : BattlePool<BoomCacheMini> {};

}  // namespace kestrow

#pragma once

#include "base/math.h"
#include "battle/weapons/effect_pools.h"

namespace kestrow {

/// A shot of the idle battle, which its shooter moves by the frame. Each spawn is a new use of the pooled object.
class MiniBullet : public EffectBase {
 public:
  /// A shot aims this far above the feet of the figure it is fired at.
  static constexpr Vec3 kAimHeight{0, 1, 0};
  /// A shot hits once it is this close to where it aims.
  static constexpr float kHitRange = 0.5f;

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

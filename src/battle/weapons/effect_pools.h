#pragma once

#include <string>

#include "core/pools/effect_cache.h"
#include "core/resources/obj_cache.h"

namespace kestrow {

enum class AIBuffType;

/// Places an effect. It is given none when the template could not be loaded.
using EffectPlacer = Delegate<void(Ref<EffectBase>)>;

/// Moves the effect to a place in the world and restarts its particles there.
EffectPlacer PlaceAt(Vec3 position, Quat rotation = kNoRotation);

/// The same, and on a vehicle stage the effect runs away with the ground.
EffectPlacer PlaceOnGround(Vec3 position);

/// A pool of the battle, with a ring of at most `kCap` objects for each template.
template <class Pool, int kCap = -1, class Effect = EffectBase>
struct BattlePool : EffectCache<Pool, Effect> {
  /// `spawned` gets the effect at once, or when its template has loaded. A negative life never ends. False, with
  /// nothing done, while the pools are off or without `spawned`.
  bool Spawn(Ref<Node> parent, const std::string& url, float lifeTime, Delegate<void(Ref<Effect>)> spawned) {
    return spawned && this->SpawnFrom(url, kCap, parent, kZero, kNoRotation, lifeTime, spawned);
  }
};

/// A pool whose one template is at `Pool::kUrl`.
template <class Pool, int kCap = -1>
struct FixedPool : BattlePool<Pool, kCap> {
  bool Spawn(Ref<Node> parent, float lifeTime, EffectPlacer spawned) {
    return BattlePool<Pool, kCap>::Spawn(parent, Pool::kUrl, lifeTime, spawned);
  }
};

// Impacts.
struct PlayerHitEffectCache : BattlePool<PlayerHitEffectCache, 10> {};
struct EnemyHitEffectCache : BattlePool<EnemyHitEffectCache, 10> {};
/// Bullet holes.
struct HittedEffectCache : FixedPool<HittedEffectCache, 6> {
  static constexpr const char* kUrl = "r:hitEffect/BulletProjector";
};

// Muzzle flashes and casings.
struct FireCache : BattlePool<FireCache> {};
struct CCCache : BattlePool<CCCache> {};
struct EnemyFireCache : BattlePool<EnemyFireCache> {};
struct EnemyCCCache : FixedPool<EnemyCCCache> {
  static constexpr const char* kUrl = "r:Effects/shellFXs/ShellFXRifle";
};

// Explosions.
struct BoomEffectCacheCache : BattlePool<BoomEffectCacheCache> {};
struct BoomSmallEffectCacheCache : BattlePool<BoomSmallEffectCacheCache> {};
struct RPGEffectCacheCache : BattlePool<RPGEffectCacheCache> {};
struct ZombieBoomEffectCacheCache : BattlePool<ZombieBoomEffectCacheCache> {};
struct CarDieEffectCacheCache : FixedPool<CarDieEffectCacheCache> {
  static constexpr const char* kUrl = "r:Effects/enemyDie/carDie01";
};

/// The dust of a footstep.
struct StepEffectCache : FixedPool<StepEffectCache> {
  static constexpr const char* kUrl = "r:Effects/other/paobu";
  bool Spawn(Ref<Node> parent, EffectPlacer spawned) { return FixedPool::Spawn(parent, 1.f, spawned); }
};

/// The flash in which an enemy appears.
struct SpawnEffectCache : EffectCache<SpawnEffectCache, EffectBase> {
  /// None while the pools are off.
  Ref<EffectBase> Spawn(Vec3 position, const Quat& rotation, float lifeTime);
};

/// The aura of an enemy's buff.
struct AIBuffEffectCache : EffectCache<AIBuffEffectCache, EffectBase> {
  /// None while the pools are off. Without a duration the caller frees it.
  Ref<EffectBase> Spawn(AIBuffType type, Ref<Node> parent, float duration = -1.f);
};

}  // namespace kestrow

#pragma once

#include <string>

#include "core/pools/effect_cache.h"
#include "core/resources/obj_cache.h"

namespace kestrow {

enum class AIBuffType;

/// Places an effect that has just been spawned; its particles start afresh from there.
using EffectPlacer = Delegate<void(Ref<EffectBase>)>;

/// Moves the effect to a place in the world.
EffectPlacer PlaceAt(Vec3 position, Quat rotation = kNoRotation);

/// The same, and on a vehicle stage the effect runs away with the ground.
EffectPlacer PlaceOnGround(Vec3 position);

/// A pool of the battle, with a ring of at most `kCap` objects for each template.
template <class Pool, int kCap = -1, class Effect = EffectBase>
struct BattlePool : EffectCache<Pool, Effect> {
  /// `spawned` gets the effect at once, or when its template has loaded; an empty address shows nothing. A negative
  /// life never ends. False, with nothing done, while the pools are off or without `spawned`.
  bool Spawn(Ref<Node> parent, const std::string& url, float lifeTime, Delegate<void(Ref<Effect>)> spawned) {
    if (!spawned || !this->IsWorking()) return false;
    if (!url.empty()) this->SpawnFrom(url, kCap, parent, kZero, kNoRotation, lifeTime, spawned);
    return true;
  }
};

/// A pool whose one template is at `Pool::kUrl`.
template <class Pool, int kCap = -1, class Effect = EffectBase>
struct FixedPool : BattlePool<Pool, kCap, Effect> {
  bool Spawn(Ref<Node> parent, float lifeTime, Delegate<void(Ref<Effect>)> spawned) {
    return BattlePool<Pool, kCap, Effect>::Spawn(parent, Pool::kUrl, lifeTime, spawned);
  }
};

// Impacts.
struct PlayerHitEffectCache : BattlePool<PlayerHitEffectCache, 10> {};
struct EnemyHitEffectCache : BattlePool<EnemyHitEffectCache, 10> {};

/// A bullet hole. It moves with the surface that it is in, and goes when that does.
class HittedEffect : public EffectBase {
 public:
  void StickTo(Ref<Node> surface, Vec3 point, Vec3 normal);

 protected:
  void OnLateFrame() override;

 private:
  Ref<Node> mSurface;
  Vec3 mPoint{0.f};
  Vec3 mNormal{0.f};
};

struct HittedEffectCache : FixedPool<HittedEffectCache, 6, HittedEffect> {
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

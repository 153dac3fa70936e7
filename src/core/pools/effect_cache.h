#pragma once

#include "core/pools/pool_cache.h"
#include "core/resources/obj_cache.h"

namespace kestrow {

/// Base of pooled effects and 3D sound sources.
class EffectBase : public LifeTimeObj {
 public:
  /// Restores the state for a new use: runs at every spawn, before the node is activated.
  virtual void Reset() {}

  /// Places, resets and activates the effect. The parent's own scale is cancelled, so the effect keeps its size.
  void Begin(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime);
};

/// The cache of one kind of effect: `T` is the subclass itself, and `T2` the effect.
template <class T, class T2>
class EffectCache : public PoolCacheBase<T, T2> {
 public:
  /// A placed, active effect that lives `lifeTime` seconds of game time, or until it is freed when that is negative.
  /// Null while pooling is off.
  Ref<T2> Spawn(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime, const CacheObjTemplate& source) {
    const Ref<T2> effect = PoolCacheBase<T, T2>::Spawn(source);
    if (effect) effect->EffectBase::Begin(parent, position, rotation, lifeTime);
    return effect;
  }

  Ref<T2> Spawn(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime) {
    return Spawn(parent, position, rotation, lifeTime, GetObjT());
  }

  /// Spawns the template at a resource address: inside the call when it is cached, else once it has loaded. `then` runs
  /// only when there is an effect, which there is not if the parent has died or pooling has stopped meanwhile.
  void SpawnFrom(std::string_view uri, int maxCount, Ref<Node> parent, Vec3 position, const Quat& rotation,
                 float lifeTime, Delegate<void(Ref<T2>)> then = {}) {
    const auto spawn = [=, this, hasParent = static_cast<bool>(parent)](const std::shared_ptr<Template>& asset) {
      if (!asset || (hasParent && !parent)) return;
      if (const Ref<T2> effect = Spawn(parent, position, rotation, lifeTime, {asset, maxCount})) then(effect);
    };
    if (ObjCache::Contains(uri)) return spawn(ObjCache::GetObj(uri));
    ObjCache::Load(uri, spawn);
  }

  /// The template of the short `Spawn`.
  virtual CacheObjTemplate GetObjT() { return {}; }
};

}  // namespace kestrow

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/pools/reusable_obj.h"
#include "engine/assets/template.h"
#include "engine/scene/engine.h"

namespace kestrow {

/// Names a pool: what it copies, and how many copies it may hold. The first spawn of a template fixes the cap.
struct CacheObjTemplate {
  static constexpr int kUnlimited = -1;

  CacheObjTemplate() = default;
  CacheObjTemplate(Ref<Node> node, int maxCount = kUnlimited) : ObjT(node), MaxCount(maxCount) {}
  CacheObjTemplate(const std::shared_ptr<const Template>& asset, int maxCount = kUnlimited)
      : ObjT(asset ? asset->Root() : nullptr), MaxCount(maxCount) {}

  Ref<Node> ObjT;
  int MaxCount = 0;
};

/// The copies of one template, in use or idle.
class ReusePool {
 public:
  /// Answers the node's pooled component, which it adds if the template had none.
  using Attach = Ref<ReusableObj> (*)(Node&);

  ReusePool(CacheObjTemplate source, Attach attach) : mSource(source), mAttach(attach) {}

  /// An inactive copy: the next idle one, or a new one. A full pool frees and answers the copy that it handed out last.
  Ref<ReusableObj> Alloc();
  /// Destroys every copy at once.
  void Clear();

 private:
  Ref<ReusableObj> Grow();

  CacheObjTemplate mSource;
  Attach mAttach;
  std::vector<Ref<ReusableObj>> mObjects;
  size_t mNextAllocIndex = 0;
  /// `Tracked::RetiredCount` when the dead copies were last taken out.
  uint64_t mSeenRetired = 0;
};

/// The pools of one kind of object, one for each template.
class PoolCache : public Tracked {
 public:
  virtual void Clear();

 protected:
  PoolCache();
  virtual void OnClear() {}
  Ref<ReusableObj> Alloc(const CacheObjTemplate& source, ReusePool::Attach attach);

 private:
  std::unordered_map<Ref<Node>, size_t> mPoolIndex;
  std::vector<std::unique_ptr<ReusePool>> mPools;
};

/// The switch of all pool caches: on while a stage runs.
struct PoolCacheManager {
  static bool IsWorking();
  /// Switching it off destroys every pooled object.
  static void SetWorking(bool isWorking);
};

/// Base of a pool cache, which is a singleton: `CacheType` is the subclass itself.
template <class CacheType, class CachedObjType>
class PoolCacheBase : public PoolCache {
 public:
  static CacheType& Instance() { return Service<CacheType>(); }
  static bool IsWorking() { return PoolCacheManager::IsWorking(); }

  /// An inactive object; null while the switch is off, and with an error for a missing template.
  Ref<CachedObjType> Spawn(const CacheObjTemplate& source) {
    const auto attach = [](Node& node) -> Ref<ReusableObj> { return node.GetOrAddComponent<CachedObjType>(); };
    return static_cast<CachedObjType*>(Alloc(source, attach).Get());
  }
};

}  // namespace kestrow

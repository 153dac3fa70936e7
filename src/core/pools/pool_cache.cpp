/*
 * Hands out reusable copies of templates. A PoolCache finds or makes the ReusePool of a template,
 * which looks for an inactive copy, then grows up to its cap, and at the cap takes back a copy in
 * use. The node's active flag is the only record of whether a copy is idle. Switching the manager
 * off clears every living cache.
 */
#include "core/pools/pool_cache.h"

#include <utility>

#include "core/log.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

// Each cache adds itself to the list when it is constructed, and its entry reads as null once it
// has died. Pooling is off until SetWorking turns it on.
struct PoolCaches {
  std::vector<Ref<PoolCache>> all;
  bool isWorking = false;
};

}  // namespace

Ref<ReusableObj> ReusePool::Alloc() {
  // A copy dies with the node that it was hung on, and must not go on counting towards the cap. None can have died
  // while nothing at all was retired, which spares a look at every copy on each call.
  if (const uint64_t retired = Tracked::RetiredCount(); std::exchange(mSeenRetired, retired) != retired) {
    // The index may now lie past the end: with three copies and the index at 2, two deaths leave
    // only position 0.
    if (std::erase(mObjects, nullptr) > 0) mNextAllocIndex = 0;
  }

  Ref<ReusableObj> visited;
  for (size_t i = 0; i < mObjects.size(); ++i) {
    visited = mObjects[mNextAllocIndex];
    if (++mNextAllocIndex == mObjects.size()) mNextAllocIndex = 0;
    if (!visited->GetNode()->IsActive()) return visited;
  }
  if (mSource.MaxCount == CacheObjTemplate::kUnlimited || std::ssize(mObjects) < mSource.MaxCount) return Grow();
  // After a full round the index is back where it began, and `visited` is the copy just before it:
  // with three busy copies and index 0, the third. Freeing it runs its callback before its next
  // use. With a cap of 0 there is no copy, and the answer is null.
  if (visited) visited->FreeObj();
  return visited;
}

Ref<ReusableObj> ReusePool::Grow() {
  const Ref<Node> node = mSource.ObjT->Clone();
  Scenes::KeepAcrossLoads(node);
  const Ref<ReusableObj> object = mAttach(*node);
  // Without this mark FreeObj would leave the node active, and the copy would not become idle.
  object->mIsPooled = true;
  mObjects.push_back(object);
  node->SetActive(false);
  node->SetName(node->Name() + std::to_string(mObjects.size()));
  mNextAllocIndex = 0;
  return object;
}

void ReusePool::Clear() {
  mNextAllocIndex = 0;
  // The list is emptied first, so code that runs during the destruction finds no half-destroyed
  // copies in it.
  for (const Ref<ReusableObj>& object : std::exchange(mObjects, {})) {
    if (object) object->GetNode()->DestroyNow();
  }
}

PoolCache::PoolCache() { Service<PoolCaches>().all.push_back(this); }

Ref<ReusableObj> PoolCache::Alloc(const CacheObjTemplate& source, ReusePool::Attach attach) {
  if (!PoolCacheManager::IsWorking()) return nullptr;
  if (!source.ObjT) {
    Log::Error("[PoolCacheBase] Spawn(). objT = null.");
    return nullptr;
  }
  const auto [entry, isNew] = mPoolIndex.try_emplace(source.ObjT, mPools.size());
  if (isNew) mPools.push_back(std::make_unique<ReusePool>(source, attach));
  return mPools[entry->second]->Alloc();
}

void PoolCache::Clear() {
  mPoolIndex.clear();
  for (const auto& pool : std::exchange(mPools, {})) pool->Clear();
  OnClear();
}

bool PoolCacheManager::IsWorking() { return Service<PoolCaches>().isWorking; }

void PoolCacheManager::SetWorking(bool isWorking) {
  PoolCaches& caches = Service<PoolCaches>();
  // The switch goes off before the clearing, so that a spawn attempted meanwhile gets null instead
  // of a new copy.
  caches.isWorking = isWorking;
  if (isWorking) return;
  // The loop walks a copy, since a cache constructed during a Clear would add to the list and
  // could invalidate its iterators.
  for (const Ref<PoolCache>& cache : std::vector(caches.all)) {
    if (cache) cache->Clear();
  }
}

}  // namespace kestrow

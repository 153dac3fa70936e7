/*
 * Turns a list of addresses into one batch that the ticker steps until each item has been tried.
 * StartLoad leaves out what is cached or repeated and takes a bundle reference per bundle item;
 * Tick looks up the assets whose bundles have opened; Finish stores the results, runs the
 * completion and gives the references back. The cache holds asset paths rather than assets, and
 * GetObj loads from the path that FindAssetPath returns.
 */
#include "core/resources/obj_cache.h"

#include <algorithm>
#include <map>

#include "core/log.h"
#include "core/resources/ab_container.h"
#include "core/resources/res_uri.h"
#include "core/time/ticker.h"
#include "engine/io/console.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

using CacheType = ObjCache::CacheType;

/// One address of a batch.
struct LoadItem {
  ResURI uri;
  std::shared_ptr<ABRef> bundle = {};
  /// Where the asset was found; empty when it was not.
  std::string assetPath = {};
  bool isLoaded = false;

  // An item from the resource folder has no bundle and is ready at once. Finish is set by a failed
  // opening too, so a missing bundle does not stall the batch.
  bool IsReady() const { return !bundle || bundle->Finish; }

  void LoadAsset() {
    // Set before the checks, so that a failed item counts as done and is not tried again by the
    // next tick.
    isLoaded = true;
    if (bundle && bundle->Error) return Log::Error("[SyncLoadAssets] error. mABRef.assetBundle == null");
    // An address of the bundle alone names no asset; holding the bundle open is all it does.
    if (bundle && uri.mName.empty()) return;
    const std::string path = bundle ? bundle->assetBundle + "/" + uri.mName : uri.mPath;
    if (Assets::Exists(path)) {
      assetPath = path;
      // Has a template built now, so that its first use costs no time.
      Assets::Request(path);
    } else if (bundle) {
      Log::Error("[SyncLoadAssets] load object[{}] form assetbundle[{}] failed.", uri.mName, uri.mPath);
    } else {
      Log::Error("[LoadResource] load resource object[{}] failed.", path);
    }
  }

  // Lowers the count only; the record goes at the next ABContainer::NotifyUnload.
  void Free() const {
    if (bundle) --bundle->RefCnt;
  }
};

// The remembered result of an address. A failure is kept as an empty path, so it counts as cached
// and is not retried until it is freed.
struct CacheItem {
  CacheType type;
  std::string assetPath;
};

struct Cache {
  std::map<std::string, CacheItem, std::less<>> items;
  /// The `NoCache` batch whose completion is running.
  std::vector<LoadItem> delivering;
  std::vector<LoadItem> heldForScenes;
};

/// One batch, stepped by the ticker.
struct ResDownLoadHelper {
  std::vector<LoadItem> items;
  Action onFinish;
  ObjCache::Progress onProgress;
  CacheType type;
  float progress = 0;

  /// False when the batch is over.
  bool Tick() {
    // Taken before this step loads anything, so the batch ends one tick after its last item. A
    // single resource is loaded and reported as 1 in the first tick and delivered in the second.
    const bool wasLoaded = std::ranges::all_of(items, &LoadItem::isLoaded);
    for (LoadItem& item : items) {
      if (item.IsReady() && !item.isLoaded) item.LoadAsset();
    }
    const auto loaded = static_cast<float>(std::ranges::count_if(items, &LoadItem::isLoaded));
    // A batch whose addresses were all invalid has no items; it reports 1 and finishes in its
    // first tick.
    const float share = items.empty() ? 1 : loaded / static_cast<float>(items.size());
    if (std::exchange(progress, share) != share) onProgress(share);
    if (wasLoaded) Finish();
    return !wasLoaded;
  }

  void Finish() {
    Cache& cache = Service<Cache>();
    if (type == CacheType::NoCache) cache.delivering = items;
    for (const LoadItem& item : items) {
      if (type == CacheType::LoadScene) {
        cache.heldForScenes.push_back(item);
      } else if (type != CacheType::NoCache) {
        // Another batch may have stored the address since StartLoad looked. That entry keeps its
        // path, but a Forever batch takes it over, so that freeing the GamePlay or Hall type
        // passes it by.
        CacheItem& entry = cache.items.try_emplace(item.uri.mURI, CacheItem{type, item.assetPath}).first->second;
        if (type == CacheType::Forever) entry.type = type;
      }
    }
    // The completion reads the results through GetObj, so they are stored before it and the
    // bundles released after it.
    Contain(onFinish);
    cache.delivering.clear();
    if (type != CacheType::LoadScene) std::ranges::for_each(items, &LoadItem::Free);
    ABContainer::NotifyUnload();
  }
};

LoadItem BeginItem(ResURI uri) {
  LoadItem item{std::move(uri)};
  if (item.uri.mType == ResType::AssetBundleRes) {
    item.bundle = ABContainer::GetABRef(item.uri.mPath, ABContainer::GetABPathType());
  }
  return item;
}

}  // namespace

void ObjCache::StartLoad(const std::vector<std::string>& uris, Action allFinish, Progress progress, CacheType type) {
  std::vector<std::string_view> toLoad;
  // Contains uses its default type here, so a fully cached list skips the batch even for NoCache
  // and LoadScene. If one address is missing, these two types load the whole list, as Contains is
  // false for them.
  if (!std::ranges::all_of(uris, [](const std::string& uri) { return Contains(uri); })) {
    for (const std::string& uri : uris) {
      if (!uri.empty() && !Contains(uri, type) && std::ranges::find(toLoad, uri) == toLoad.end()) toLoad.push_back(uri);
    }
  }
  if (toLoad.empty()) {
    progress(1);
    allFinish();
    return;
  }

  ResDownLoadHelper batch{{}, std::move(allFinish), std::move(progress), type};
  for (const std::string_view text : toLoad) {
    if (ResURI uri(text); uri.mValid) {
      batch.items.push_back(BeginItem(std::move(uri)));
    } else {
      Log::Error("[ResDownLoadHelper] StartDownload() uri error : [{}]", text);
    }
  }
  Ticker::TickWhile([batch = std::move(batch)](float) mutable { return batch.Tick(); });
}

bool ObjCache::Contains(std::string_view uri, CacheType type) {
  return type != CacheType::NoCache && type != CacheType::LoadScene && Service<Cache>().items.contains(uri);
}

const std::string* ObjCache::FindAssetPath(std::string_view uri) {
  const Cache& cache = Service<Cache>();
  const auto unlessFailed = [](const std::string& path) { return path.empty() ? nullptr : &path; };
  if (const auto found = cache.items.find(uri); found != cache.items.end())
    return unlessFailed(found->second.assetPath);
  for (const LoadItem& item : cache.delivering) {
    if (item.uri.mURI == uri) return unlessFailed(item.assetPath);
  }
  return nullptr;
}

void ObjCache::FreeCache(FreeCacheType type) {
  Cache& cache = Service<Cache>();
  const auto freeType = [&](CacheType owner) {
    std::erase_if(cache.items, [owner](const auto& entry) { return entry.second.type == owner; });
  };
  switch (type) {
    // Takes the Forever entries too, but not the bundles held for scenes, which wait for
    // LoadScene.
    case FreeCacheType::All: return cache.items.clear();
    case FreeCacheType::GamePlay: return freeType(CacheType::GamePlay);
    case FreeCacheType::Hall: return freeType(CacheType::Hall);
    case FreeCacheType::LoadScene:
      for (const LoadItem& item : std::exchange(cache.heldForScenes, {})) item.Free();
  }
}

}  // namespace kestrow

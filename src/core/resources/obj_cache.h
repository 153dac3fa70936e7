#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"
#include "engine/assets/template.h"

namespace kestrow {

/// Makes batches of assets available by their addresses (res_uri.h). What is cached stays so: the game frees nothing.
struct ObjCache {
  /// Who asked for an asset. A `NoCache` one can be read only inside its batch's completion; a `LoadScene` batch
  /// caches nothing and keeps its bundles open.
  enum class CacheType { NoCache, Forever, GamePlay, Hall, LoadScene, MiniGamePlay };
  enum class FreeCacheType { All, GamePlay, LoadScene, Hall };

  using Progress = Delegate<void(float)>;

  /// `allFinish` runs when every asset can be read: inside the call when all are cached, else two frames later at the
  /// earliest. An address that fails logs an error and reads as null; it never holds the batch up.
  static void StartLoad(const std::vector<std::string>& uris, Action allFinish, Progress progress = {},
                        CacheType type = CacheType::GamePlay);

  /// Null for an address that has not been loaded, has failed, or is no `T`.
  template <class T = Template>
  static std::shared_ptr<T> GetObj(std::string_view uri) {
    const std::string* path = FindAssetPath(uri);
    return path ? Assets::Load<T>(*path) : nullptr;
  }

  /// Loads one address, and hands over what `GetObj` then answers.
  template <class T = Template>
  static void Load(std::string_view uri, std::type_identity_t<Delegate<void(std::shared_ptr<T>)>> then,
                   CacheType type = CacheType::GamePlay) {
    // What is cached is handed over inside the call, as `StartLoad` does, without building a batch for it.
    if (Contains(uri)) return then(GetObj<T>(uri));
    StartLoad(
        {std::string(uri)}, [uri = std::string(uri), then] { then(GetObj<T>(uri)); }, {}, type);
  }

  /// Whether a load of that type would skip the address.
  static bool Contains(std::string_view uri, CacheType type = CacheType::GamePlay);
  static void FreeCache(FreeCacheType type);

 private:
  static const std::string* FindAssetPath(std::string_view uri);
};

}  // namespace kestrow

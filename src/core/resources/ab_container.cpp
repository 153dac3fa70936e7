/*
 * Keeps one shared record for each requested bundle path and counts the loads that hold it.
 * GetABRef hands the record out at once and posts the opening, so a caller polls Finish; opening
 * checks that the folder exists and notes its path. Holders lower RefCnt themselves, and
 * NotifyUnload then drops the records that nobody holds.
 */
#include "core/resources/ab_container.h"

#include <map>

#include "core/config/client_config.h"
#include "core/log.h"
#include "core/util/path_util.h"
#include "engine/assets/assets.h"
#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct Bundles {
  std::map<std::string, std::shared_ptr<ABRef>> byUrl;
};

void Open(ABRef& bundle, ABPathType source) {
  const std::string folder = ABContainer::AssetPathOf(bundle.mURL, source);
  bundle.Finish = true;
  bundle.Error = !Assets::FolderExists(folder);
  if (!bundle.Error) {
    bundle.assetBundle = folder;
  } else if (source == ABPathType::AssetPack) {
    Log::Error("asset in asset packet download error :{}", bundle.mURL);
  } else {
    Log::Error("asset download error:not found url:{}", folder);
  }
}

}  // namespace

std::shared_ptr<ABRef> ABContainer::GetABRef(const std::string& bundleUrl, ABPathType source) {
  if (bundleUrl.empty()) return nullptr;
  std::shared_ptr<ABRef>& bundle = Service<Bundles>().byUrl[bundleUrl];
  if (!bundle) {
    bundle = std::make_shared<ABRef>();
    bundle->mURL = bundleUrl;
    // The posted action owns a share of the record, so the record outlives an unload that comes
    // before the opening has run.
    Engine::Post([bundle, source] { Open(*bundle, source); });
  }
  ++bundle->RefCnt;
  return bundle;
}

void ABContainer::NotifyUnload() {
  std::erase_if(Service<Bundles>().byUrl, [](const auto& entry) {
    const ABRef& bundle = *entry.second;
    if (bundle.RefCnt > 0) return false;
    if (bundle.RefCnt < 0) Log::Error("[ABContainer] ref cnt < 0 = {}", bundle.mURL);
    // Reached by a bundle that failed to open, or was released before it opened. It is dropped all
    // the same, so the next request tries again.
    if (bundle.assetBundle.empty()) {
      Log::Error("[ABContainer] NotifyUnload() error: assetBundle == null url:{}", bundle.mURL);
    }
    return true;
  });
}

ABPathType ABContainer::GetABPathType() {
  return ClientConfig::IsAndroidAAB ? ABPathType::AssetPack : ABPathType::PackagedFolder;
}

std::string ABContainer::AssetPathOf(std::string_view url, ABPathType source) {
  return PathUtil::JoinPath({source == ABPathType::AssetPack ? "res" : "AssetBundles", url});
}

}  // namespace kestrow

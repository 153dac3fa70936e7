#include "core/resources/ab_container.h"

#include <map>

#include "core/config/client_config.h"
#include "core/log.h"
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

bool IsSlash(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::shared_ptr<ABRef> ABContainer::GetABRef(const std::string& bundleUrl, ABPathType source) {
  if (bundleUrl.empty()) return nullptr;
  std::shared_ptr<ABRef>& bundle = Service<Bundles>().byUrl[bundleUrl];
  if (!bundle) {
    bundle = std::make_shared<ABRef>();
    bundle->mURL = bundleUrl;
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
  return JoinPath(source == ABPathType::AssetPack ? "res" : "AssetBundles", url);
}

std::string ABContainer::JoinPath(std::string_view first, std::string_view second) {
  if (first.empty() || second.empty()) return std::string(first.empty() ? second : first);
  if (IsSlash(first.back())) first.remove_suffix(1);
  if (IsSlash(second.front())) second.remove_prefix(1);
  return fmt::format("{}/{}", first, second);
}

}  // namespace kestrow

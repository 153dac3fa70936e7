/*
 * Runs a scene switch as one coroutine: read the scene's list, load the bundles it names, check
 * that the scene's own bundle folder exists, then load the scene. The batch is of type LoadScene,
 * so its bundles stay referenced until ObjCache::FreeCache releases them.
 */
#include "core/resources/dynamic_scene_loader.h"

#include <algorithm>

#include "base/text/text.h"
#include "core/log.h"
#include "core/resources/ab_container.h"
#include "core/resources/obj_cache.h"
#include "core/resources/res_uri.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

Routine Load(std::string sceneName, Action onFinish, Action onFailed) {
  const std::string stem =
      ABContainer::AssetPathOf("scenes/scenes/" + ToLower(sceneName), ABContainer::GetABPathType());
  // Puts a frame between the call and either callback, so neither runs inside LoadScene.
  co_await NextFrame();
  const auto list = Assets::Load<TextAsset>(stem);
  if (!list) {
    Log::Error("[DynamicSceneLoader] NotifyConfigFetchDone() url = {}.config, error = not found", stem);
    onFailed();
    co_return;
  }

  // Lets the routine await the batch's callback. An empty list finishes it already inside
  // StartLoad.
  const Operation dependencies;
  ObjCache::StartLoad(
      DynamicSceneLoader::ParseSceneList(list->text), [dependencies] { dependencies.Finish(); }, {},
      ObjCache::CacheType::LoadScene);
  co_await dependencies;

  const std::string bundle = stem + std::string(BundleExtension);
  if (!Assets::FolderExists(bundle)) {
    Log::Error("[DynamicSceneLoader] NotifySceneFetchDone() url = {}, error = not found", bundle);
    onFailed();
    co_return;
  }
  const Operation scene = Scenes::Load(sceneName);
  co_await scene;
  onFinish();
}

}  // namespace

void DynamicSceneLoader::LoadScene(const std::string& sceneName, Action onFinish, Action onFailed) {
  CoroutineUtil::StartCoroutine(Load(sceneName, std::move(onFinish), std::move(onFailed)));
}

std::vector<std::string> DynamicSceneLoader::ParseSceneList(std::string_view text) {
  constexpr std::string_view kEnding = BundleExtension.substr(1);
  std::vector<std::string> uris;
  for (const std::string& line : Split(text, '\n')) {
    const std::vector<std::string> sides = Split(line, '=');
    // Blank lines and lines without exactly one '=' are passed over. From "1=role/role.bundle|x"
    // the right side is cut at '|' and after "bundle", which gives "b:role/role.bundle".
    if (sides.size() != 2) continue;
    std::string path = Trim(Split(sides[1], '|').front());
    if (const size_t ending = path.find(kEnding); ending != path.npos) path.resize(ending + kEnding.size());
    if (const std::string uri = "b:" + path; std::ranges::find(uris, uri) == uris.end()) uris.push_back(uri);
  }
  return uris;
}

}  // namespace kestrow

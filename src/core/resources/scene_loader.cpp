/*
 * Runs one scene switch at a time as a coroutine that loads the empty scene, then the target, then
 * calls back. The routine's handle doubles as the busy flag that IsLoading reads, and the loaded
 * name keeps its former value when the target did not load.
 */
#include "core/resources/scene_loader.h"

#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

struct SceneSwitch {
  /// Dead as soon as the routine ends or is stopped, so the loader cannot stay busy.
  RoutineHandle running;
  std::string loadedScene;
};

Routine Switch(std::string sceneName, Action callback) {
  const Operation empty = Scenes::Load(SceneName::EmptyScene);
  co_await empty;
  const Operation target = Scenes::Load(sceneName);
  co_await target;

  SceneSwitch& state = Service<SceneSwitch>();
  // Cleared before the callback, which may then start the next switch; otherwise LoadLevel would
  // refuse it.
  state.running = nullptr;
  if (Scenes::IsLoaded(sceneName)) state.loadedScene = sceneName;
  callback();
}

}  // namespace

void SceneLoader::LoadLevel(std::string sceneName, Action callback) {
  if (IsLoading()) return Log::Error("[LevelLoader] LoadLevel(). it is loading");
  Service<SceneSwitch>().running = CoroutineUtil::StartCoroutine(Switch(std::move(sceneName), std::move(callback)));
}

bool SceneLoader::IsLoading() { return static_cast<bool>(Service<SceneSwitch>().running); }

const std::string& SceneLoader::LoadedSceneName() { return Service<SceneSwitch>().loadedScene; }

}  // namespace kestrow

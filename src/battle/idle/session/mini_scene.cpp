/*
 * Loads and unloads the idle scene, and scrolls its street of four pieces while the player stays
 * in place. The loader tracks one load at a time, and a cancelled one is dropped only when it
 * completes. The manager moves the pieces each frame until a run has covered its distance, then
 * tells the player and asks for an enemy if none is there. During a virtual run the distance
 * stands still, so the scroll goes on.
 */
#include "battle/idle/session/mini_scene.h"

#include "battle/idle/session/mini_game.h"
#include "battle/idle/session/mini_game_play.h"
#include "core/log.h"
#include "core/time/coroutine_util.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

struct LoaderState {
  std::string loaded;
  /// The scene of the load that runs; empty when none does.
  std::string loading;
  Action onLoaded;
  bool isCancelled = false;
};

LoaderState& State() { return Service<LoaderState>(); }

Routine Load(std::string sceneName) {
  auto load = Scenes::Load(sceneName, SceneLoad::Additive);
  co_await load;
  LoaderState& state = State();
  state.loading.clear();
  if (std::exchange(state.isCancelled, false)) {
    if (Scenes::IsLoaded(sceneName)) Scenes::Unload(sceneName);
    co_return;
  }
  state.loaded = sceneName;
  // Taken out of the state before it runs, so the callback may itself request a load without
  // losing the new callback.
  if (const Action done = std::exchange(state.onLoaded, {})) done();
}

MiniSceneManager* sInstance = nullptr;

/// Distance travelled in a frame grows by this share of the top step, squared, until it reaches the top.
constexpr float kAccelerationShare = 1.f / 3.f;
constexpr float kStopShare = 0.2f;
constexpr float kWrapShare = 1.5f;
constexpr int kPieces = 4;

}  // namespace

void MiniSceneLoader::LoadLevel(std::string sceneName, Action callback) {
  LoaderState& state = State();
  state.onLoaded = std::move(callback);
  state.isCancelled = false;
  // A load under way serves the new call: the callback above has replaced the old one, and a
  // pending cancel is withdrawn.
  if (!state.loading.empty()) return;
  if (!state.loaded.empty() && Scenes::IsLoaded(state.loaded)) Scenes::Unload(state.loaded);
  if (!Scenes::Exists(sceneName)) {
    Log::Error("[MiniLevelLoader] LoadLevel(). no scene {}", sceneName);
    return std::exchange(state.onLoaded, {})();
  }
  state.loading = sceneName;
  CoroutineUtil::StartCoroutine(Load(std::move(sceneName)));
}

void MiniSceneLoader::UnloadLevel(Action callback) {
  LoaderState& state = State();
  state.onLoaded = {};
  if (!state.loading.empty()) state.isCancelled = true;
  if (!state.loaded.empty() && Scenes::IsLoaded(state.loaded)) Scenes::Unload(state.loaded);
  if (callback) callback();
}

const std::string& MiniSceneLoader::LoadedSceneName() { return State().loaded; }

KESTROW_COMPONENT(MiniSceneManager);

MiniSceneManager* MiniSceneManager::Instance() { return sInstance; }

void MiniSceneManager::OnCreate() {
  sInstance = this;
  // Refresh puts the pieces at -1, 0, 1 and 2 lengths, so the third one's x is the length of a
  // piece.
  _mideLen = _plane3->LocalPosition().x;
  _z = _plane3->LocalPosition().z;
}

void MiniSceneManager::OnDestroy() {
  // A newer manager may have taken the place already, and its pointer must stay.
  if (sInstance == this) sInstance = nullptr;
}

void MiniSceneManager::SetViewShown(bool isShown) { mView.SetActive(isShown); }

void MiniSceneManager::StartMove(Action endCB) {
  _stepLen = 0;
  _endCB = std::move(endCB);
  _move = true;
  Log::Info("StartMove = {}", _stepLen);
}

void MiniSceneManager::StopMove() {
  _move = false;
  if (_endCB) _endCB();
  MiniGamePlay* session = MiniGame::Session();
  if (session && !session->GetCurrentEnemy()) session->CreateNormalEnemy();
}

void MiniSceneManager::Refresh() {
  _move = false;
  _stepLen = 0;
  const Ref<Node> pieces[kPieces] = {_plane1.Get(), _plane2.Get(), _plane3.Get(), _plane4.Get()};
  for (int i = 0; i < kPieces; ++i) pieces[i]->SetLocalPosition({_mideLen * static_cast<float>(i - 1), 0, _z});
}

void MiniSceneManager::OnFrame() {
  if (!_move) return;
  const float step = _stepMax * kAccelerationShare;
  // With a top step of 0.3, for example, each frame at speed 1 adds 0.1 squared, or 0.01.
  if (_stepLen < _stepMax) _stepLen += step * step * MiniGame::Speed();
  if (!_virtualMove) _moveDis += _stepLen;
  const Ref<Node> pieces[kPieces] = {_plane1.Get(), _plane2.Get(), _plane3.Get(), _plane4.Get()};
  for (const Ref<Node>& piece : pieces) piece->SetLocalPosition(piece->LocalPosition() - Vec3(_stepLen, 0, 0));
  for (const Ref<Node>& piece : pieces) {
    if (piece->LocalPosition().x >= -kWrapShare * _mideLen) continue;
    // Four lengths on is the far end of the row. With a length of 10, a piece at -15.1 goes to
    // 24.9, just beyond the one at 14.9.
    piece->SetLocalPosition(piece->LocalPosition() + Vec3(kPieces * _mideLen, 0, 0));
    break;
  }
  if (_moveDis >= kStopShare * _mideLen) {
    _moveDis = 0;
    StopMove();
  }
}

}  // namespace kestrow

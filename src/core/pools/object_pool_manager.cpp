/*
 * Lends out nodes from named pools whose stock is cloned when the pool is created. Get activates
 * an idle node, and Release deactivates it and hangs it under a root that all pools share. A node
 * must be released under the name of its pool, which a small component here works out from the
 * node's own name.
 */
#include "core/pools/object_pool_manager.h"

#include "core/log.h"

namespace kestrow {
namespace {

/// Hands its node back 120 frames after it was enabled. A node named "Hit (2)" goes to the pool "Hit".
class LaterClear : public Component {
  static constexpr int kFrames = 120;

  void OnEnable() override { mFramesLeft = kFrames; }

  void OnFrame() override {
    // Zero marks a finished countdown, so the release is tried once, in the frame that takes the
    // count from 1 to 0, and not again until OnEnable refills it.
    if (mFramesLeft <= 0 || --mFramesLeft > 0) return;
    const std::string name = GetNode()->Name();
    const size_t bracket = name.find('(');
    // The character before the bracket is dropped too: in "Hit (2)" the bracket is at 4, and the
    // first three characters remain. A name without a bracket, or starting with one, releases
    // nothing.
    if (bracket != name.npos && bracket > 0)
      ObjectPoolManager::Instance().Release(name.substr(0, bracket - 1), GetNode());
  }

  int mFramesLeft = kFrames;
};

}  // namespace

KESTROW_COMPONENT(LaterClear);

SceneObjectPool::SceneObjectPool(std::string name, int size, Ref<Node> source, Ref<Node> idleRoot)
    : mName(std::move(name)), mIdleRoot(idleRoot) {
  // New copies enter by the same path as returned ones, so they too start inactive under the idle
  // root.
  for (int i = 0; i < size; ++i) ReturnObjectToPool(mName, source->Clone(mIdleRoot));
}

Ref<Node> SceneObjectPool::NextAvailableObject() {
  if (mIdle.empty()) {
    Log::Warning("No object available & cannot grow pool: {}", mName);
    return nullptr;
  }
  // The node returned last is lent first. It stays under the idle root until the caller moves it.
  const Ref<Node> node = mIdle.back();
  mIdle.pop_back();
  node->SetActive(true);
  return node;
}

void SceneObjectPool::ReturnObjectToPool(std::string_view poolName, Ref<Node> node) {
  if (poolName != mName) return Log::Error("Trying to add object to incorrect pool {} ", mName);
  // A node that died while it was lent out is not put back, and the pool has one fewer from then
  // on.
  if (!node) return;
  node->SetActive(false);
  node->SetParent(mIdleRoot, Keep::LocalPose);
  mIdle.push_back(node);
}

SceneObjectPool& ObjectPoolManager::CreatePool(const std::string& poolName, int size, Ref<Node> source) {
  if (!mIdleRoot) mIdleRoot = Node::Create("ObjectPool", GetNode());
  // Nodes still lent from a replaced pool join the new one when they are released under the same
  // name.
  return mPools.insert_or_assign(poolName, SceneObjectPool(poolName, size, source, mIdleRoot)).first->second;
}

SceneObjectPool* ObjectPoolManager::GetPool(std::string_view poolName) {
  const auto found = mPools.find(poolName);
  return found == mPools.end() ? nullptr : &found->second;
}

Ref<Node> ObjectPoolManager::Get(std::string_view poolName) {
  SceneObjectPool* pool = GetPool(poolName);
  if (!pool) {
    Log::Error("Invalid pool name specified: {}", poolName);
    return nullptr;
  }
  const Ref<Node> node = pool->NextAvailableObject();
  if (!node) Log::Warning("No object available in pool. Consider setting fixedSize to false.: {}", poolName);
  return node;
}

void ObjectPoolManager::Release(std::string_view poolName, Ref<Node> node) {
  if (SceneObjectPool* pool = GetPool(poolName)) return pool->ReturnObjectToPool(poolName, node);
  Log::Warning("No pool available with name: {}", poolName);
}

}  // namespace kestrow

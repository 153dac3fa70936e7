#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singletons.h"

namespace kestrow {

/// A stack of idle nodes. It never makes more than it began with, and takes back any number.
class SceneObjectPool {
 public:
  SceneObjectPool(std::string name, int size, Ref<Node> source, Ref<Node> idleRoot);

  /// An active node; null, with a warning, when none is idle.
  Ref<Node> NextAvailableObject();
  /// `poolName` must be this pool's own.
  void ReturnObjectToPool(std::string_view poolName, Ref<Node> node);

 private:
  std::string mName;
  Ref<Node> mIdleRoot;
  std::vector<Ref<Node>> mIdle;
};

/// Pools of nodes by name. They last as long as the process.
class ObjectPoolManager : public SingleSceneManager<ObjectPoolManager> {
 public:
  /// Makes `size` copies of `source`, in place of any earlier pool of that name.
  SceneObjectPool& CreatePool(const std::string& poolName, int size, Ref<Node> source);
  SceneObjectPool* GetPool(std::string_view poolName);

  Ref<Node> Get(std::string_view poolName);
  void Release(std::string_view poolName, Ref<Node> node);

 private:
  Ref<Node> mIdleRoot;
  std::map<std::string, SceneObjectPool, std::less<>> mPools;
};

}  // namespace kestrow

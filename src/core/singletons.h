#pragma once

#include <typeinfo>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Base of a plain manager. The one `T` is made on first use, is not initialised by that, and ends with the engine.
template <class T>
class SingleManger : public Tracked {
 public:
  static T& Instance() { return Service<T>(); }
};

/// Base of a plain object that has its `Init` called when it is first used.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() {
    T& instance = Service<T>();
    if (!std::exchange(static_cast<Singleton&>(instance).mIsInitialised, true)) instance.Init();
    return instance;
  }

  virtual void Init() {}

 private:
  bool mIsInitialised = false;
};

/// A root node that is named after the type and outlives every scene; null once the app is quitting.
Ref<Node> CreateManagerNode(const std::type_info& type);

/// Base of a manager that needs hooks or routines. The one `T` is made on first use, on a node of its own.
template <class T>
class SingleSceneManager : public Component {
 public:
  /// A caller that comes too late, while the world is taken down, gets an idle manager that has no node.
  static T& Instance() {
    T* instance = Find();
    return instance ? *instance : Service<T>();
  }

  /// Null once the manager has ended with the app.
  static T* Find() {
    static Ref<T> instance;
    if (!instance) {
      if (const Ref<Node> node = CreateManagerNode(typeid(T))) {
        // Its enable hook may already ask for it, so that runs only when it can be found.
        node->SetActive(false);
        instance = node->AddComponent<T>();
        node->SetActive(true);
      }
    }
    return instance.Get();
  }
};

}  // namespace kestrow

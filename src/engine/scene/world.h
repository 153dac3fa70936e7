#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kestrow {

/// Owns the nodes and calls their components' hooks. Internal to the scene module.
class World {
 public:
  /// The scene of the roots that outlive every load.
  static constexpr int kPersistentScene = -1;

  std::vector<std::unique_ptr<Node>> roots;
  std::vector<std::unique_ptr<Node>> templates;
  /// New roots join this scene.
  int activeScene = 0;

  int NextNodeId() { return ++mLastNodeId; }
  std::vector<Ref<Node>> Roots() const;

  /// Puts a component that has become live on the lists of its hooks.
  void Enlist(Component& component);
  void DestroyLater(Action destroy, float delay = 0);

  void RunStarts();
  void RunFrameHooks() { Run(mFrame, Component::kFrameHook, &Component::OnFrame); }
  void RunLateHooks() { Run(mLate, Component::kLateHook, &Component::OnLateFrame); }
  void RunFixedHooks() { Run(mFixed, Component::kFixedHook, &Component::OnFixedStep); }
  void RunDestroys();

 private:
  using List = std::vector<Ref<Component>>;
  struct Doom {
    Action destroy;
    double time;
  };

  void Run(List& list, uint8_t bit, void (Component::*hook)());

  List mUnstarted, mFrame, mLate, mFixed;
  std::vector<Doom> mDooms;
  int mLastNodeId = 0;
};

}  // namespace kestrow

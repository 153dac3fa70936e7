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

  /// In order, with holes: a root that leaves only empties its place, so that leaving costs the same however many
  /// roots there are (a stage keeps its idle pooled copies here, about a thousand). The last place is never empty.
  OwnerList<Node> roots;
  OwnerList<Node> templates;
  /// New roots join this scene.
  int activeScene = 0;

  int NextNodeId() { return ++mLastNodeId; }
  std::vector<Ref<Node>> Roots() const;
  /// Takes a root out of `roots`, leaving its place empty.
  std::unique_ptr<Node> TakeRoot(const Node& root);
  /// Closes the empty places of `roots`, keeping the order.
  void CloseRootHoles();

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
  size_t mRootHoles = 0;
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

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/delegate.h"
#include "base/ref.h"
#include "engine/scene/routine.h"

namespace kestrow {

class Fields;
class Node;
enum class Keep;

/// A call by name to every component of a node; clip events arrive this way.
struct Message {
  std::string_view name;
  float number = 0;
  std::string_view text = {};
};

/// A piece of behaviour on a node. It is made by `Node::AddComponent` or by cloning, and needs a default constructor
/// that does no more than set its members. An exception ends only the hook that threw it.
class Component : public Tracked {
 public:
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Ref<Node> GetNode() const { return mNode; }

  /// Another component of the same node. Defined in node.h.
  template <class T>
  Ref<T> GetComponent() const;

  bool IsEnabled() const { return mIsEnabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on a node that is active in the tree.
  bool IsLive() const { return mIsLive; }

  /// Runs the routine at once up to its first wait. It ends when the node is deactivated or this component is
  /// destroyed; on an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that is stopped while it runs goes on to its next wait.
  void StopRoutine(RoutineHandle routine);
  void StopAllRoutines();
  /// Starts a routine that waits and then runs the action.
  RoutineHandle After(Wait wait, Action action);

  /// Takes the component off its node at the end of the frame.
  void Destroy();
  void DestroyNow();

  /// Lists the authored fields: those that XML sets and that a clone copies. Call the base's too.
  virtual void Describe(Fields&) {}

  /// Inside the add or clone call, also on an inactive node. In a clone, children come before their parent.
  virtual void OnCreate() {}
  /// Inside the call that makes the component live, parents before children.
  virtual void OnEnable() {}
  /// Once, before the first frame hook.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnFixedStep() {}
  virtual void OnDisable() {}
  /// References to the dying subtree still work here.
  virtual void OnDestroy() {}
  virtual void OnMessage(const Message&) {}
  /// This node, or one above it, has a new parent.
  virtual void OnParentChanged() {}
  /// Its node has moved to another layer.
  virtual void OnLayerChanged() {}
  /// This very node has left `previous` for a new parent. Comes before `OnParentChanged`.
  virtual void OnReparented(Ref<Node> /*previous*/, Keep) {}
  /// A child of this node came, went, changed its place in the order, or was switched on or off.
  virtual void OnChildrenChanged() {}
  /// Described fields were written from outside, as by a clip.
  virtual void OnFieldsChanged() {}

  using Factory = std::unique_ptr<Component> (*)();

  template <class T>
  static std::unique_ptr<Component> Make() {
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->mFactory = &Make<T>;
    // Only components that override a hook are visited for it. An override may be private, and then can't be named.
    using Inherited = void (Component::*)();
    component->mHooks = (requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; } ? 0 : kFrameHook) |
                        (requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; } ? 0 : kLateHook) |
                        (requires { requires std::is_same_v<decltype(&T::OnFixedStep), Inherited>; } ? 0 : kFixedHook);
    return component;
  }

  /// The names under which XML knows component types; see `KESTROW_COMPONENT`.
  static bool RegisterType(std::string_view name, Factory factory);
  static Factory FindType(std::string_view name);
  Factory GetFactory() const { return mFactory; }

 protected:
  Component() = default;

 private:
  friend class Node;
  friend class RoutineScheduler;
  friend class World;

  static constexpr uint8_t kFrameHook = 1, kLateHook = 2, kFixedHook = 4;

  void Create();
  /// Calls `OnEnable` or `OnDisable` if the component's state asks for it.
  void Refresh();
  void End();

  Ref<Node> mNode;
  Factory mFactory = nullptr;
  std::vector<RoutineHandle> mRoutines;
  uint8_t mHooks = 0;
  uint8_t mListedHooks = 0;
  bool mIsEnabled = true;
  bool mIsCreated = false;
  bool mIsLive = false;
  bool mIsStarted = false;
  bool mIsEnding = false;
};

/// Makes a component type usable in XML under its own name. Goes in its .cpp file, at namespace scope.
#define KESTROW_COMPONENT(Type)                          \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::kestrow::Component::RegisterType(#Type, &::kestrow::Component::Make<Type>)

}  // namespace kestrow

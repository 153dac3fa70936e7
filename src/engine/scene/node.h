#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/owner_list.h"

namespace kestrow {

/// What a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

enum class Search { ActiveOnly, InactiveToo };

/// One object of the scene tree: a name, ordered children, a transform, and components. The engine owns it; keep it by
/// `Ref`. Searches go depth first, in child order.
class Node final : public Tracked {
 public:
  /// A new, active node at its parent's origin and on its parent's layer; without a parent, a root of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

  /// A copy of this subtree with the same name and local pose, its inner references remapped. The components' create
  /// and enable hooks run inside the call.
  Ref<Node> Clone(Ref<Node> parent = nullptr) const;
  /// The same, placed in the world before any hook runs.
  Ref<Node> Clone(Vec3 position, const Quat& rotation, Ref<Node> parent = nullptr) const;

  /// Destroys the subtree at the end of the frame, or of the frame in which `delay` scaled seconds have passed.
  void Destroy(float delay = 0);
  /// Destroys it inside the call. The memory stays until the end of the frame, so a handler may go on.
  void DestroyNow();

  /// Unique in a run, and never 0.
  int Id() const { return mId; }
  const std::string& Name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  int Layer() const { return mLayer; }
  void SetLayer(int layer);
  void SetLayerInTree(int layer);

  bool IsActive() const { return mIsActive; }
  bool IsActiveInTree() const { return mIsActiveInTree; }
  /// Runs the enable or disable hooks inside the call, down the tree.
  void SetActive(bool active);
  /// Part of a template: it can be searched and cloned, but no hook of it ever runs.
  bool IsTemplate() const { return mIsTemplate; }

  // The tree.
  Ref<Node> Parent() const { return mParent; }
  Ref<Node> Root() const;
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  /// True also for the node itself.
  bool IsBelow(const Ref<Node>& ancestor) const;
  int ChildCount() const { return static_cast<int>(mChildren.size()); }
  /// Throws for a bad index.
  Ref<Node> Child(int index) const { return mChildren.at(static_cast<size_t>(index)).get(); }
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

  /// A child by name, or a descendant by "a/b/c". Inactive nodes are found too.
  Ref<Node> Find(std::string_view path) const;
  /// The first node of that name at any depth below, inactive ones included.
  Ref<Node> FindDescendant(std::string_view name) const;

  /// Calls `visit(Node&)` for this node and all below it. The visitor must not change the tree's shape.
  template <class Visitor>
  void Walk(Visitor&& visit, Search search = Search::InactiveToo) {
    visit(*this);
    for (const auto& child : mChildren) {
      if (child->mIsActive || search == Search::InactiveToo) child->Walk(visit, search);
    }
  }

  // The transform.
  Vec3 LocalPosition() const { return mPosition; }
  Quat LocalRotation() const { return mRotation; }
  Vec3 LocalEuler() const { return ToEuler(mRotation); }
  Vec3 LocalScale() const { return mScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  /// Kept with the world matrix, so asking again costs nothing until the node or one above it moves.
  Quat Rotation() const {
    if (mIsWorldStale) UpdateWorld();
    return mWorldRotation;
  }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// Exact unless a rotated node lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& WorldMatrix() const {
    if (mIsWorldStale) UpdateWorld();
    return mWorld;
  }
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  // Components. `T` may be a base class or an interface.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T*>(AddComponent(&Component::Make<T>));
  }
  Component* AddComponent(Component::Factory factory);

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : mComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  template <class T = Component>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> matches;
    Collect(matches);
    return matches;
  }
  /// Looks at this node first, whether it is active or not.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    if (const Ref<T> own = GetComponent<T>()) return own;
    for (const auto& child : mChildren) {
      if (!child->mIsActive && search == Search::ActiveOnly) continue;
      if (const Ref<T> match = child->GetComponentInChildren<T>(search)) return match;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> matches;
    Walk([&](const Node& node) { node.Collect(matches); }, search);
    return matches;
  }
  /// Looks at this node first.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const Node* node = this; node; node = node->mParent) {
      if (const Ref<T> match = node->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  /// Calls `OnMessage` of every component, disabled ones too, if the node is active in the tree.
  void SendMessage(const Message& message);
  void SendMessage(std::string_view name) { SendMessage(Message{name}); }

  ~Node() override;

 private:
  friend class Component;
  friend class Scenes;
  friend class Template;
  friend class World;
  class Cloner;

  explicit Node(std::string name);

  template <class T>
  void Collect(std::vector<Ref<T>>& matches) const {
    for (const auto& component : mComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
  }

  /// The list that owns this node: its parent's children, or the roots.
  OwnerList<Node>& Siblings() const;
  static Node& Attach(std::unique_ptr<Node> node, Node* parent);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Component> Detach(Component& component);

  /// A copy whose hooks have not run yet; `Awaken` runs them.
  std::unique_ptr<Node> Copy(bool asTemplate) const;
  void Awaken();
  void CreateComponents();
  void RefreshActive();
  void MarkActive();
  void RefreshComponents();
  void Notify(void (Component::*hook)());
  void NotifyParentChanged();
  void MarkWorldStale();
  void UpdateWorld() const;

  // The flags lie beside the links to the parent and the children, so that a walk down a tree, which reads little
  // else, touches one line of memory for each node it passes.
  Node* mParent = nullptr;
  mutable bool mIsWorldStale = true;
  bool mIsActive = true;
  bool mIsActiveInTree = false;
  bool mIsTemplate = false;
  bool mIsEnding = false;
  OwnerList<Node> mChildren;
  std::vector<std::unique_ptr<Component>> mComponents;

  Vec3 mPosition{0, 0, 0};
  Quat mRotation{1, 0, 0, 0};
  Vec3 mScale{1, 1, 1};
  mutable Mat4 mWorld{1};
  mutable Quat mWorldRotation{1, 0, 0, 0};

  int mLayer = Layers::kDefault;
  int mId;
  /// For a root: the scene that it dies with.
  int mScene = 0;
  /// For a root: its place in the roots, kept by `World`.
  size_t mRootSlot = 0;
  std::string mName;
  std::string mTag;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return mNode->GetComponent<T>();
}

}  // namespace kestrow

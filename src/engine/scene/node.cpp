/*
 * Runs the life of a node: creation, destruction, moves between parents, activity, and the hooks
 * that tell components about them. A node in the tree is owned by one list, its parent's children
 * or the world's roots or templates, and Detach and Attach move that ownership. A hook may add or
 * destroy nodes and components, so many loops here go over a snapshot of Refs, testing each before
 * use, or count by index.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <vector>

#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"

namespace kestrow {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  const auto found = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*found);
  owners.erase(found);
  return extracted;
}

std::unique_ptr<Node> Extract(OwnerList<Node>& owners, const Node* item) {
  return owners.Take(std::ranges::find(owners, item, &std::unique_ptr<Node>::get));
}

}  // namespace

Node::Node(std::string name) : mId(Service<World>().NextNodeId()), mName(std::move(name)) {}

Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = Attach(std::unique_ptr<Node>(new Node(std::move(name))), parent.Get());
  if (parent) {
    node.mIsTemplate = parent->mIsTemplate;
    node.mLayer = parent->mLayer;
  }
  // The Ref is taken before Awaken, which calls a hook of the parent that may destroy the new
  // node.
  const Ref<Node> created = &node;
  node.Awaken();
  return created;
}

void Node::Destroy(float delay) { Service<World>().DestroyLater({this, &Node::DestroyNow}, delay); }

void Node::DestroyNow() {
  // Set first, so that a hook which destroys this node again returns at once, and so that
  // MarkActive counts the node as inactive.
  if (std::exchange(mIsEnding, true)) return;
  RefreshActive();
  for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::InactiveToo)) {
    if (component) component->End();
  }
  if (IsRetired()) return;  // A hook has destroyed a node above this one.
  // Detach clears mParent, so the parent is kept here and told once the node has left its
  // children.
  const Ref<Node> parent = mParent;
  Walk([](Node& node) {
    for (const auto& component : node.mComponents) {
      component->StopAllRoutines();
      component->Retire();
    }
    node.mIsEnding = true;
    node.Retire();
  });
  Engine::FreeLater(Detach());
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

std::string Node::Path() const { return mParent ? mParent->Path() + "/" + mName : mName; }

void Node::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range("no layer " + std::to_string(layer));
  if (std::exchange(mLayer, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Node::SetLayerInTree(int layer) {
  Walk([layer](Node& node) { node.SetLayer(layer); });
}

void Node::SetActive(bool active) {
  if (std::exchange(mIsActive, active) == active) return;
  RefreshActive();
  if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Root() const { return mParent ? mParent->Root() : const_cast<Node*>(this); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  if (parent == mParent || IsRetired()) return;
  if (parent && parent->IsBelow(this)) throw std::logic_error(Path() + " can't become its own descendant");
  if (mIsTemplate != (parent && parent->mIsTemplate))
    throw std::logic_error(Path() + " can't enter or leave a template");

  // The world pose depends on the old parent, so it is read before Detach.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Ref<Node> previous = mParent;
  // Attach stamps the active scene on the node, so the old root's scene is carried over: a node
  // that becomes a root stays with the scene it came from.
  const int scene = Root()->mScene;
  Attach(Detach(), parent.Get()).mScene = scene;
  if (keep == Keep::WorldPose) {
    const Vec3 above = parent ? parent->WorldScale() : kOne;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent of 2 gives a local 3. An axis that the parent flattens
      // to 0 can't be divided out and keeps its local scale.
      if (above[axis] != 0) mScale[axis] = scale[axis] / above[axis];
    }
    SetPosition(position);
    SetRotation(rotation);
  }
  for (const Ref<Component>& component : GetComponents()) {
    if (component && component->mIsCreated) Contain([&] { component->OnReparented(previous, keep); });
  }
  NotifyParentChanged();
  RefreshActive();
  if (previous) previous->Notify(&Component::OnChildrenChanged);
  if (parent) parent->Notify(&Component::OnChildrenChanged);
}

bool Node::IsBelow(const Ref<Node>& ancestor) const {
  return ancestor == this || (mParent && mParent->IsBelow(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(mChildren.size());
  for (const auto& child : mChildren) children.push_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  // The root list can have holes, which would otherwise count as siblings.
  if (!mParent && !mIsTemplate) Service<World>().CloseRootHoles();
  const auto& siblings = Siblings();
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (IsRetired()) return;
  const bool isRoot = !mParent && !mIsTemplate;
  if (isRoot) Service<World>().CloseRootHoles();
  auto& siblings = Siblings();
  std::unique_ptr<Node> self = Extract(siblings, this);
  // The list is one shorter after Extract, so the index is the final place: A moved to 2 in A B C
  // D gives B C A D.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  if (isRoot) Service<World>().CloseRootHoles();
  if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : mChildren) {
    if (child->mName != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Names may repeat among siblings, so a child that lacks the rest of the path doesn't end the
    // search.
    if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
  for (const auto& child : mChildren) {
    if (child->mName == name) return child.get();
    if (const Ref<Node> found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

Component* Node::AddComponent(Component::Factory factory) {
  if (mIsEnding) throw DeadRefError("a component is added to the destroyed node " + mName);
  // The component lives on the heap, so this reference holds even if Create adds more components
  // and the vector grows.
  Component& component = *mComponents.emplace_back(factory());
  component.mNode = this;
  if (!mIsTemplate) {
    component.Create();
    component.Refresh();
  }
  return &component;
}

void Node::SendMessage(const Message& message) {
  // Tested once: a handler that switches the node off doesn't keep the message from the remaining
  // components.
  if (!mIsActiveInTree) return;
  for (const Ref<Component>& component : GetComponents()) {
    if (component) Contain([&] { component->OnMessage(message); });
  }
}

OwnerList<Node>& Node::Siblings() const {
  if (mParent) return mParent->mChildren;
  return mIsTemplate ? Service<World>().templates : Service<World>().roots;
}

Node& Node::Attach(std::unique_ptr<Node> node, Node* parent) {
  node->mParent = parent;
  node->mScene = Service<World>().activeScene;
  node->MarkWorldStale();
  // Siblings picks the list by mParent, which must be set by now.
  auto& siblings = node->Siblings();
  Node& attached = *siblings.emplace_back(std::move(node));
  attached.mRootSlot = siblings.size() - 1;
  return attached;
}

std::unique_ptr<Node> Node::Detach() {
  World& world = Service<World>();
  auto& siblings = Siblings();
  std::unique_ptr<Node> self = &siblings == &world.roots ? world.TakeRoot(*this) : Extract(siblings, this);
  mParent = nullptr;
  return self;
}

std::unique_ptr<Component> Node::Detach(Component& component) { return Extract(mComponents, &component); }

void Node::Awaken() {
  if (mIsTemplate) return;
  MarkActive();
  CreateComponents();
  RefreshComponents();
  if (mParent) mParent->Notify(&Component::OnChildrenChanged);
}

// Children come first, so a component's create hook finds the components below it already created.
void Node::CreateComponents() {
  for (const Ref<Node>& child : Children()) {
    if (child) child->CreateComponents();
  }
  for (const Ref<Component>& component : GetComponents()) {
    if (component) component->Create();
  }
}

// All flags are set before any hook runs, so that every hook sees the whole tree in its new state.
void Node::RefreshActive() {
  const bool before = mIsActiveInTree;
  MarkActive();
  // A child's state follows from its parent's, so if this node's is unchanged, nothing below has
  // changed either.
  if (before != mIsActiveInTree) RefreshComponents();
}

void Node::MarkActive() {
  const bool active = mIsActive && !mIsTemplate && !mIsEnding && (!mParent || mParent->mIsActiveInTree);
  if (std::exchange(mIsActiveInTree, active) == active) return;
  for (const auto& child : mChildren) child->MarkActive();
}

// A pooled effect or number is woken on every hit, so a refresh gathers the components into one list that all
// refreshes share rather than into a new one. A hook may wake or end another tree, which refreshes in turn: each call
// works on the stretch that it added at the list's end, and gives that back however it leaves.
void Node::RefreshComponents() {
  thread_local std::vector<Ref<Component>> found;
  struct Stretch {
    size_t first = found.size();
    ~Stretch() { found.resize(first); }
  } stretch;
  // ActiveOnly tests each child's own switch, not its state in the tree, so the walk also reaches
  // nodes that have just gone inactive with a parent. A child that is itself switched off was
  // inactive before and is skipped.
  Walk([](const Node& node) { node.Collect(found); }, Search::ActiveOnly);
  // Fixed before any hook runs: if this call holds items 0 to 2, a nested one starts at 3 and cuts
  // the list back to 3.
  const size_t last = found.size();
  for (size_t i = stretch.first; i < last; ++i) {
    const Ref<Component> component = found[i];  // A copy: a nested refresh may move the list.
    if (!component) continue;
    if (!component->mNode->mIsActiveInTree) component->StopAllRoutines();
    component->Refresh();
  }
}

void Node::Notify(void (Component::*hook)()) {
  // By index, since a hook may add a component and so move the vector.
  for (size_t i = 0; i < mComponents.size(); ++i) {
    Component& component = *mComponents[i];
    if (component.mIsCreated && !component.mIsEnding) Contain([&] { (component.*hook)(); });
  }
}

void Node::NotifyParentChanged() {
  Notify(&Component::OnParentChanged);
  for (size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->NotifyParentChanged();
}

}  // namespace kestrow

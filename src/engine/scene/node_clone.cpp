/*
 * Duplicates a node with everything below it. The first pass builds nodes and components and
 * records each original beside its copy; the second hands that record to the field copier. `Copy`
 * returns a tree that has no parent yet, and both forms of `Clone` attach it first and awaken it
 * last.
 */
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Copies in two passes: first the shape, so that the second can point every field at the copy of its target.
class Node::Cloner {
 public:
  explicit Cloner(bool asTemplate) : mAsTemplate(asTemplate) {}

  std::unique_ptr<Node> CopyShape(const Node& source) {
    std::unique_ptr<Node> copy(new Node(source.mName));
    copy->mTag = source.mTag;
    copy->mLayer = source.mLayer;
    copy->mIsActive = source.mIsActive;
    copy->mIsTemplate = mAsTemplate;
    copy->SetLocalPose(source.mPosition, source.mRotation, source.mScale);
    // These raw pointers stay good while the tree is put together: moving a `unique_ptr` changes
    // the owner, not the address of the node.
    mCopies.emplace(&source, copy.get());
    for (const auto& original : source.mComponents) {
      Component& component = *copy->mComponents.emplace_back(original->mFactory());
      component.mNode = copy.get();
      component.mIsEnabled = original->mIsEnabled;
      mCopies.emplace(original.get(), &component);
      mComponents.emplace_back(original.get(), &component);
    }
    for (const auto& child : source.mChildren) copy->mChildren.emplace_back(CopyShape(*child))->mParent = copy.get();
    return copy;
  }

  void CopyFields() {
    for (const auto& [original, copy] : mComponents) Fields::Of(*copy).CopyFrom(Fields::Of(*original), mCopies);
  }

 private:
  bool mAsTemplate;
  CloneMap mCopies;
  std::vector<std::pair<Component*, Component*>> mComponents;
};

std::unique_ptr<Node> Node::Copy(bool asTemplate) const {
  Cloner cloner(asTemplate);
  std::unique_ptr<Node> copy = cloner.CopyShape(*this);
  cloner.CopyFields();
  return copy;
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
  // A copy put under a template node is marked as a template too, all the way down.
  const Ref<Node> copy = &Attach(Copy(parent && parent->mIsTemplate), parent.Get());
  copy->Awaken();
  return copy;
}

Ref<Node> Node::Clone(Vec3 position, const Quat& rotation, Ref<Node> parent) const {
  const Ref<Node> copy = &Attach(Copy(parent && parent->mIsTemplate), parent.Get());
  // Attached first, since a world position is converted through the parent; awakened last, so that
  // the copy wakes in its final place.
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  copy->Awaken();
  return copy;
}

}  // namespace kestrow

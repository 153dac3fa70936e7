#include "engine/ui/view.h"

#include "base/text/text.h"

namespace kestrow {
namespace {

Ref<Node> NearestDescendant(const Ref<Node>& root, std::string_view name) {
  std::vector<Node*> queue{root.Get()};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (int i = 0; i < queue[next]->ChildCount(); ++i) {
      Node* child = queue[next]->Child(i).Get();
      if (child->Name() == name) return child;
      queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> View::MissingWidgets() const {
  std::vector<std::string> missing;
  for (const WidgetSlot* slot : mSlots) {
    if (slot->mNeed == Need::Required && !slot->IsPresent()) missing.push_back(slot->mPath);
  }
  return missing;
}

WidgetSlot::WidgetSlot(View* view, std::string path, Need need) : mView(view), mPath(std::move(path)), mNeed(need) {
  view->mSlots.push_back(this);
}

Ref<Node> WidgetSlot::GetNode() const {
  if (!mIsBound) BindAll();
  return mNode;
}

void WidgetSlot::BindAll() const {
  for (const WidgetSlot* slot : mView->mSlots) {
    if (std::exchange(slot->mIsBound, true)) continue;
    slot->mNode = mView->GetNode();
    for (const std::string& name : Split(slot->mPath, '/', EmptyFields::Skip)) {
      if (slot->mNode) slot->mNode = NearestDescendant(slot->mNode, name);
    }
  }
}

void WidgetSlot::SetActive(bool active) const {
  if (const Ref<Node> node = GetNode()) {
    node->SetActive(active);
  } else if (mNeed == Need::Required) {
    ThrowMissing();
  }
}

void WidgetSlot::ThrowMissing() const {
  const std::string view = mView->GetNode() ? mView->GetNode()->Path() : "A destroyed view";
  throw DeadRefError(view + " has no widget \"" + mPath + "\" of the kind that its view needs");
}

}  // namespace kestrow

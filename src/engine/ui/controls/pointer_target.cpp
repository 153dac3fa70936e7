/*
 * Works out whether a control may answer, from its own switch and the groups from its node up to
 * the root.
 */
#include "engine/ui/controls/pointer_target.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"

namespace kestrow {

KESTROW_COMPONENT(PointerArea);

void PointerTarget::Describe(Fields& f) { f("interactable", mIsInteractable); }

bool PointerTarget::IsInteractable() const {
  for (Ref<Node> node = GetNode(); node; node = node->Parent()) {
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    // One group that is off settles it; a disabled group has no say.
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return mIsInteractable;
}

}  // namespace kestrow

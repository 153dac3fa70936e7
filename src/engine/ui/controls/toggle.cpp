/*
 * Switches one toggle and, within a group, turns off the others that were on. Toggles enrol in the
 * group they find when created; without one they switch freely.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/fields.h"

namespace kestrow {

KESTROW_COMPONENT(Toggle);
KESTROW_COMPONENT(ToggleGroup);

void ToggleGroup::Describe(Fields& f) { f("allowNone", mAllowsNone); }

void Toggle::Describe(Fields& f) {
  Pressable::Describe(f);
  f("on", mIsOn);
  f("onLook", mOnLook);
  f("offLook", mOffLook);
}

void Toggle::OnCreate() {
  Pressable::OnCreate();
  mGroup = GetNode()->GetComponentInParent<ToggleGroup>();
  if (mGroup) mGroup->mToggles.push_back(this);
  ShowState();
}

void Toggle::Set(bool on, bool notify) {
  if (on == mIsOn) return;
  std::vector<Ref<Toggle>> othersOn;
  if (mGroup) {
    std::erase(mGroup->mToggles, nullptr);
    std::ranges::copy_if(mGroup->mToggles, std::back_inserter(othersOn),
                         [this](const Ref<Toggle>& other) { return other != this && other->mIsOn; });
  }
  // Switching off the last one on, in a group that does not allow none, leaves it on and still
  // notifies, with true.
  mIsOn = on || (mGroup && !mGroup->mAllowsNone && othersOn.empty());
  // `mIsOn` is set before this, so the others find this one on and may go off.
  for (const Ref<Toggle>& other : othersOn) {
    if (on && other) other->Set(false, notify);
  }
  ShowState();
  if (notify) OnValueChanged(mIsOn);
}

void Toggle::ShowState() const {
  if (mOnLook) mOnLook->SetActive(mIsOn);
  if (mOffLook) mOffLook->SetActive(!mIsOn);
}

}  // namespace kestrow

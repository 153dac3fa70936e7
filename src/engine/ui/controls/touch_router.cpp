/*
 * Follows one finger from press to lift and passes its steps to `PointerTarget` hooks. `Update`
 * refreshes `mPointer` first, as the hooks receive it, then runs `Press` in the frame the touch
 * begins and `Move` in later ones, followed by `Lift` once the finger is up. A touch that becomes
 * a drag clears `mTouched`, which rules out a click.
 */
#include "engine/ui/controls/touch_router.h"

#include "engine/io/console.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

constexpr float kDragThreshold = 0.01f;  // Of the screen's height.

bool IsUsable(const Ref<PointerTarget>& target) { return target && target->IsLive() && target->IsInteractable(); }

// Climbs from the touched node through its parents, so the innermost usable target that wants this
// direction wins.
Ref<PointerTarget> FindDragTarget(Ref<Node> node, Vec2 way) {
  for (; node; node = node->Parent()) {
    for (const Ref<PointerTarget>& target : node->GetComponents<PointerTarget>()) {
      if (IsUsable(target) && target->WantsDrag(way)) return target;
    }
  }
  return nullptr;
}

}  // namespace

void TouchRouter::Update() {
  const std::optional<Touch> finger = Input::Finger();
  if (!finger) return;
  mPointer.position = finger->position;
  mPointer.delta = finger->delta;
  if (finger->phase == TouchPhase::Began) return Press();
  Move();
  if (finger->IsLifted()) Lift(finger->phase == TouchPhase::Canceled);
}

void TouchRouter::Press() {
  mPointer.pressPosition = mPointer.position;
  mTouched = UiSystem::HitTest(mPointer.position);
  mMayBeginDrag = true;
  if (!mTouched) return;
  mPressed = mTouched->GetComponents<PointerTarget>();
  std::erase_if(mPressed, std::not_fn(IsUsable));
  Call(mPressed, &PointerTarget::OnPointerDown);
}

void TouchRouter::Move() {
  const Vec2 way = mPointer.position - mPointer.pressPosition;
  // Decided once per touch, even if no target is found: on a screen 2000 high, when the finger is
  // more than 20 from where it pressed.
  if (mMayBeginDrag && Length(way) > kDragThreshold * static_cast<float>(Screen::Height())) {
    mMayBeginDrag = false;
    mDragged = FindDragTarget(mTouched, way);
    // If another node takes the drag, the pressed targets are released now and the list emptied,
    // or `Lift` would release them again.
    if (mDragged && mDragged->GetNode() != mTouched) Call(std::exchange(mPressed, {}), &PointerTarget::OnPointerUp);
    if (mDragged) mTouched = nullptr;
    Call({mDragged}, &PointerTarget::OnBeginDrag);
  }
  if (mDragged && mDragged->IsLive()) Call({mDragged}, &PointerTarget::OnDrag);
}

void TouchRouter::Lift(bool isCancelled) {
  const std::vector<Ref<PointerTarget>> pressed = std::exchange(mPressed, {});
  Call(pressed, &PointerTarget::OnPointerUp);
  Call({std::exchange(mDragged, nullptr)}, &PointerTarget::OnEndDrag);
  if (!isCancelled && mTouched && UiSystem::HitTest(mPointer.position) == mTouched) Click(pressed);
  mTouched = nullptr;
}

void TouchRouter::Click(const std::vector<Ref<PointerTarget>>& targets) {
  if (const Ref<Text> text = mTouched->GetComponent<Text>()) {
    // The key is copied, so it stays valid if the handler changes the text.
    if (const std::string* link = text->LinkAt(Canvas::ScreenToLocal(*mTouched, mPointer.position)))
      Contain([&, key = *link] { text->OnLink(key); });
  }
  // Checked again, since `OnPointerUp` or the link's handler may have changed what is usable.
  std::vector<Ref<PointerTarget>> usable = targets;
  std::erase_if(usable, std::not_fn(IsUsable));
  Call(usable, &PointerTarget::OnPointerClick);
}

// Null targets are skipped; `Move` and `Lift` rely on this when nothing is dragged.
void TouchRouter::Call(const std::vector<Ref<PointerTarget>>& targets, Hook hook) const {
  for (const Ref<PointerTarget>& target : targets) {
    if (target) Contain([&] { ((*target).*hook)(mPointer); });
  }
}

}  // namespace kestrow

/*
 * Passes the end messages of the animations on to the actions the window controller sets, and
 * decides how the view takes touches.
 */
#include "core/windows/ui_behavior.h"

#include "engine/anim/animator.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_group.h"

namespace kestrow {

void UIBehavior::Describe(Fields& f) {
  UIComponent::Describe(f);
  f("viewLayer", ViewLayer);
  f("topBar", TopPlayerWinConfig.IsActiveTopPlayer);
  f("roleInfo", TopPlayerWinConfig.IsActiveRoleInfo);
  f("closeAnimation", IsHaveCloseAnimation);
}

void UIBehavior::Initialize() {
  UIComponent::Initialize();
  // The copies are taken once, so the name and layer must be set before this runs.
  TopPlayerWinConfig.ViewName = ViewName;
  TopPlayerWinConfig.ViewLayer = ViewLayer;
}

void UIBehavior::OnMessage(const Message& message) {
  if (message.name == "OnOpenAniComplete") OpenAction();
  if (message.name == "OnCloseAniComplete") CloseAction();
}

bool UIBehavior::PlayAnimation(std::string_view state) {
  const Ref<Animator> animator = GetComponent<Animator>();
  // With `closeAnimation` off, "Open" is not played either.
  if (!IsHaveCloseAnimation || !animator || !animator->HasState(state)) return false;
  animator->Play(state);
  return true;
}

void UIBehavior::SetTouches(Touches touches) {
  const Ref<CanvasGroup> inputSwitch = GetComponent<CanvasGroup>();
  if (!inputSwitch) return;
  // `AreHeld` blocks raycasts without being interactable; `PassOn` does neither.
  inputSwitch->SetBlocksRaycasts(touches != Touches::PassOn);
  inputSwitch->SetInteractable(touches == Touches::Answer);
}

}  // namespace kestrow

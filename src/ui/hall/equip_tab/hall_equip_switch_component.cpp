/*
 * Plays a panel's opening and closing animations, keeps touches off while they run, and calls the
 * waiting action when the animation reports its end.
 */
#include "ui/hall/equip_tab/hall_equip_switch_component.h"

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"

namespace kestrow {

KESTROW_COMPONENT(HallEquipSwitchComponent);

void HallEquipSwitchComponent::Reset(bool isShown) {
  Play("Init", {});
  // `Play` has just switched touches off, and only the end of "open" would bring them back, so
  // this must come after it.
  GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  GetNode()->SetActive(isShown);
}

void HallEquipSwitchComponent::Open(Action onOpened) {
  GetNode()->SetActive(true);
  Play("open", std::move(onOpened));
}

void HallEquipSwitchComponent::Close(Action onClosed) { Play("close", std::move(onClosed)); }

void HallEquipSwitchComponent::Play(std::string_view state, Action onFinish) {
  mOnFinish = std::move(onFinish);
  GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  GetComponent<Animator>()->Play(state);
}

void HallEquipSwitchComponent::OnMessage(const Message& message) {
  if (message.name == "OnOpenFinish") {
    GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  } else if (message.name == "OnCloseFinish") {
    GetNode()->SetActive(false);
  } else {
    return;
  }
  // The member is emptied before the action runs, so an action that starts another animation on
  // this panel does not lose the new one it stores.
  std::exchange(mOnFinish, {})();
}

}  // namespace kestrow

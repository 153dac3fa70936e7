#include "battle/session/player/player_controller.h"

#include <utility>

#include "battle/session/game.h"
#include "battle/session/player/player.h"
#include "core/events/event_manager.h"
#include "engine/scene/device/input.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

/// A touch that lasts longer than this is a hold.
constexpr float kHoldAfter = 0.01f;

Ref<PlayerController> gInstance;

}  // namespace

PlayerController* PlayerController::Instance() { return gInstance.Get(); }

void PlayerController::Initialize() { gInstance = this; }

void PlayerController::Destroy() {
  gInstance = nullptr;
  Actor::Destroy();
}

void PlayerController::OnFrame() {
  const std::optional<Touch>& finger = Input::Finger();
  if (!finger) MouseDown = false;
  if ((Target && Target->IsWin()) || Game::IsPaused()) return;

  // A hold that goes on does the same over a widget as off one: it moves the aim. The hit test is then left out, though
  // not the layout pass that it would have brought up to date.
  const bool isHoldGoingOn =
      finger && finger->phase != TouchPhase::Began && !finger->IsLifted() && InHold && !mIsNewTouch && MouseDown;
  if (isHoldGoingOn) {
    UiSystem::UpdateLayout();
    Follow(finger->position);
  } else if (finger && !UiSystem::IsOverWidget(finger->position)) {
    MouseDown = !finger->IsLifted();
    if (finger->phase == TouchPhase::Began) {
      mTimer = 0.f;
      mIsNewTouch = true;
    } else if (finger->IsLifted()) {
      mCurrentPos = finger->position;
      if (std::exchange(InHold, false)) Events().Trigger(EventName::EVENT_C_OUT_HOLD);
    } else {
      BeginHoldWhenDue();
      Follow(finger->position);
    }
  } else if (finger) {
    Follow(finger->position);
  }
  mTimer += Time::Delta();
}

/// A hold outlasts a finger that was lifted over a button or during a pause; the next finger still begins its own.
void PlayerController::BeginHoldWhenDue() {
  if (mTimer <= kHoldAfter || (InHold && !mIsNewTouch)) return;
  InHold = true;
  mIsNewTouch = false;
  Events().Trigger(EventName::EVENT_C_IN_HOLD);
}

void PlayerController::Follow(const Vec2& position) {
  if (!InHold || mIsNewTouch || position == mCurrentPos) return;
  MouseDown = true;
  mCurrentPos = position;
  Events().Trigger(EventName::EVENT_C_IN_HOLD_MOVE, position);
}

}  // namespace kestrow

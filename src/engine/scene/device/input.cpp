/*
 * Collects what the host reports and lets the game see it frame by frame. Touches wait in a queue
 * from which `BeginFrame` takes one per frame, while text and the back button are handed over
 * whole. A quick double tap therefore lasts four frames: began, ended, began, ended. The text
 * entry and cursor switches bypass the queues and hold until they are set again.
 */
#include "engine/scene/device/input.h"

#include <deque>
#include <utility>

#include "engine/scene/engine.h"

namespace kestrow {
namespace {

struct InputState {
  std::deque<Touch> queued;
  bool isDown = false;
  Vec2 lastPosition{0, 0};
  std::optional<Touch> finger;
  bool backQueued = false;
  bool back = false;
  std::vector<TextEvent> textQueued;
  std::vector<TextEvent> text;
  bool isTextEntry = false;
  bool isCursorShown = true;
};

InputState& State() { return Service<InputState>(); }

void Lift(TouchPhase phase) {
  // A release brings no position of its own, so the last known one is used. With no finger down,
  // nothing is queued.
  if (std::exchange(State().isDown, false)) State().queued.push_back({phase, State().lastPosition});
}

}  // namespace

const std::optional<Touch>& Input::Finger() { return State().finger; }
bool Input::BackPressed() { return State().back; }
const std::vector<TextEvent>& Input::TextEvents() { return State().text; }
void Input::SetTextEntry(bool wanted) { State().isTextEntry = wanted; }
bool Input::IsTextEntry() { return State().isTextEntry; }
void Input::SetCursorShown(bool shown) { State().isCursorShown = shown; }
bool Input::IsCursorShown() { return State().isCursorShown; }

void Input::Press(Vec2 position) {
  // A finger still down is lifted first, so each `Began` in the queue is preceded by the end of
  // the touch before it.
  Release();
  State().isDown = true;
  State().lastPosition = position;
  State().queued.push_back({TouchPhase::Began, position});
}

void Input::Move(Vec2 position) {
  InputState& state = State();
  if (!state.isDown || position == state.lastPosition) return;
  state.lastPosition = position;
  // Moves that wait together become one: after 10, 20 and 30 only 30 is left, and the delta still
  // covers the whole way, as it is measured from the finger last shown.
  if (!state.queued.empty() && state.queued.back().phase == TouchPhase::Moved) state.queued.pop_back();
  state.queued.push_back({TouchPhase::Moved, position});
}

void Input::Release() { Lift(TouchPhase::Ended); }
void Input::Cancel() { Lift(TouchPhase::Canceled); }
void Input::PressBack() { State().backQueued = true; }
void Input::Type(TextEvent event) { State().textQueued.push_back(std::move(event)); }

void Input::BeginFrame() {
  InputState& state = State();
  state.back = std::exchange(state.backQueued, false);
  state.text = std::exchange(state.textQueued, {});
  // Done before the next touch is taken, so that a new press has no delta from where the old one
  // was lifted.
  if (state.finger && state.finger->IsLifted()) state.finger.reset();
  if (!state.queued.empty()) {
    Touch next = state.queued.front();
    state.queued.pop_front();
    if (state.finger) next.delta = next.position - state.finger->position;
    state.finger = next;
  } else if (state.finger) {
    state.finger = Touch{TouchPhase::Stationary, state.finger->position};
  }
}

}  // namespace kestrow

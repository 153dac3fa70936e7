#include "driver/autoplay/hand.h"

#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "driver/driver.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

constexpr float kPatience = 4;
constexpr float kThinkingTime = 0.2f;

bool IsInGuide() { return DB().PlayerGuideProxy->IsInGuide(); }

}  // namespace

void Hand::Tap(std::string_view name) {
  Await([&] { return mDriver.FindTouchable(name) != nullptr; });
  // A window that comes up while the finger waits for the widget to settle takes the screen first.
  if (!mDriver.TryTap(name)) throw Interrupted();
  mDriver.Wait(kThinkingTime);
}

void Hand::Tap(const Ref<Node>& widget) {
  Await([&] { return mDriver.TouchPoint(widget).has_value(); });
  mDriver.Tap(widget);
  mDriver.Wait(kThinkingTime);
}

bool Hand::TapIfThere(std::string_view name, float patience) {
  if (!mDriver.WaitFor([&] { return IsInGuide() || mDriver.FindTouchable(name); }, patience)) {
    if (Sees(name)) throw Interrupted();
    return false;
  }
  Tap(name);
  return true;
}

bool Hand::TapCell(std::string_view listName, int index) {
  Await([&] { return mDriver.FindTouchable(listName) != nullptr; });
  const Ref<Node> cell = mDriver.FindTouchable(listName)->GetComponent<RecyclingList>()->CellAt(index);
  if (!mDriver.TouchPoint(cell)) return false;
  mDriver.Tap(cell);
  mDriver.Wait(kThinkingTime);
  return true;
}

void Hand::Close(std::string_view window) {
  Tap("CloseButton");
  Await([&] { return !mDriver.IsShown(window); });
}

void Hand::Await(const std::function<bool()>& condition) {
  if (!mDriver.WaitFor([&] { return IsInGuide() || condition(); }, kPatience) || IsInGuide()) throw Interrupted();
}

Ref<Node> Hand::Find(std::string_view name) const { return mDriver.FindTouchable(name); }

Ref<Node> Hand::Sees(std::string_view name) {
  const std::vector<Ref<Node>> widgets = UiSystem::FindVisible(name);
  return widgets.empty() ? nullptr : widgets.front();
}

Ref<Node> Hand::Sees(std::string_view within, std::string_view name) {
  const Ref<Node> outer = Sees(within);
  const Ref<Node> widget = outer ? outer->FindDescendant(name) : nullptr;
  return Shows(widget) ? widget : nullptr;
}

bool Hand::Shows(const Ref<Node>& widget, std::string_view part) {
  if (!widget) return false;
  const Ref<Node> shown = part.empty() ? widget : widget->FindDescendant(part);
  return shown && UiSystem::IsVisible(*shown);
}

}  // namespace kestrow

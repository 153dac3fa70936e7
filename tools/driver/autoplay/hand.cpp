#include "driver/autoplay/hand.h"

#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "driver/driver.h"
#include "engine/ui/controls/recycling_list.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace kestrow {
namespace {

constexpr float kPatience = 4;
constexpr float kThinkingTime = 0.2f;
// A list is dragged a third of its length at most at a time, from its middle, so that the finger stays on it.
constexpr int kMostDrags = 12;
constexpr float kDragShare = 0.3f;
constexpr int kDragFrames = 12;
constexpr float kSettleTime = 0.6f;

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
  const Ref<Node> listNode = mDriver.FindTouchable(listName);
  const Ref<RecyclingList> list = listNode->GetComponent<RecyclingList>();
  if (index < 0 || index >= list->Count()) return false;
  // A cell beyond the edge of the list still stands on the screen, but a finger there touches the window behind it.
  for (int drag = 0; drag <= kMostDrags; ++drag) {
    const Rect sight = listNode->GetComponent<UiRect>()->ScreenBounds();
    const Ref<Node> cell = list->CellAt(index);
    const std::optional<Vec2> place = CellPlace(*list, index);
    if (!place) return false;
    if (cell && sight.Contains(*place) && mDriver.TouchPoint(cell)) {
      mDriver.Tap(cell);
      mDriver.Wait(kThinkingTime);
      return true;
    }
    // The content follows the finger: it is drawn from where the cell stands towards the middle of the list.
    const Vec2 reach = sight.Size() * kDragShare;
    DragList(sight.Center(), glm::clamp(sight.Center() - *place, -reach, reach));
  }
  return false;
}

std::optional<Vec2> Hand::CellPlace(const RecyclingList& list, int index) {
  if (const Ref<Node> cell = list.CellAt(index)) return cell->GetComponent<UiRect>()->ScreenBounds().Center();
  // Out of sight: beyond the first or the last of those in sight, along the way that the rows run.
  std::vector<std::pair<int, Vec2>> shown;
  for (int row = 0; row < list.Count(); ++row) {
    if (const Ref<Node> cell = list.CellAt(row))
      shown.emplace_back(row, cell->GetComponent<UiRect>()->ScreenBounds().Center());
  }
  if (shown.size() < 2) return std::nullopt;
  const auto& [firstRow, first] = shown.front();
  const auto& [lastRow, last] = shown.back();
  const Vec2 step = (last - first) / static_cast<float>(lastRow - firstRow);
  return index < firstRow ? first + step * static_cast<float>(index - firstRow)
                          : last + step * static_cast<float>(index - lastRow);
}

void Hand::Drag(Vec2 from, Vec2 way) {
  mDriver.Drag(from, way, kDragFrames);
  mDriver.Wait(kSettleTime);
}

void Hand::DragList(Vec2 from, Vec2 way) { Drag(mDriver.Flip(from), {way.x, -way.y}); }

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

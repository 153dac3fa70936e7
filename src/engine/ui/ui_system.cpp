#include "engine/ui/ui_system.h"

#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/touch_router.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {
namespace {

/// A pass may change what it lays out, as when a list makes cells; it is then repeated.
constexpr int kMostPasses = 4;
constexpr float kFaintest = 0.01f;

struct UiState : Tracked {
  UiState() {
    Engine::Subscribe(Phase::Interface, {this, [this] { router.Update(); }});
    Engine::Subscribe(Phase::Layout, {this, &UiState::Refresh});
  }

  void Refresh() {
    for (const Ref<Canvas>& canvas : std::vector(canvases))
      if (canvas) canvas->FitScreen();
    UiSystem::UpdateLayout();
  }

  std::vector<Ref<Canvas>> canvases;
  TouchRouter router;
  Signal<Node&> onControlClicked;
  bool isStale = false;
  bool isLayingOut = false;
};

Ref<Node> HitBelow(Node& node, Vec2 screenPoint) {
  if (!node.IsActive() || node.LocalScale().x == 0 || node.LocalScale().y == 0) return nullptr;
  bool catches = false;
  if (const Ref<UiRect> rect = node.GetComponent<UiRect>(); rect && !rect->Parts().empty()) {
    const Vec2 point = Canvas::ScreenToLocal(node, screenPoint);
    for (const Ref<WidgetPart>& part : rect->Parts()) {
      if (!part || !part->IsEnabled()) continue;
      if (!part->AdmitsTouch(point)) return nullptr;
      catches |= part->CatchesTouch() && rect->Area().Contains(point);
    }
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (const Ref<Node> hit = HitBelow(*node.Child(i), screenPoint)) return hit;
  }
  return catches ? &node : nullptr;
}

}  // namespace

Ref<Node> UiSystem::HitTest(Vec2 screenPoint) {
  UpdateLayout();
  const auto& canvases = Service<UiState>().canvases;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (const Ref<Node> hit = HitBelow(*(*canvas)->GetNode(), screenPoint)) return hit;
  }
  return nullptr;
}

std::vector<Ref<Node>> UiSystem::FindVisible(std::string_view name) {
  const std::string ending = "/" + std::string(name);
  std::vector<Ref<Node>> found;
  for (const Ref<Canvas>& canvas : Service<UiState>().canvases) {
    const auto visit = [&](Node& node) {
      if (!ending.ends_with(node.Name()) || !node.GetComponent<UiRect>()) return;
      if (node.Path().ends_with(ending) && IsVisible(node)) found.push_back(&node);
    };
    canvas->GetNode()->Walk(visit, Search::ActiveOnly);
  }
  std::ranges::reverse(found);
  return found;
}

bool UiSystem::IsVisible(const Node& widget) {
  for (const Node* node = &widget; node; node = node->Parent().Get()) {
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() < kFaintest) return false;
    if (node->LocalScale().x == 0 || node->LocalScale().y == 0) return false;
  }
  return widget.IsActiveInTree();
}

bool UiSystem::IsReachable(const Ref<Node>& widget) {
  const Ref<UiRect> rect = widget->GetComponent<UiRect>();
  const Ref<Node> hit = rect ? HitTest(Canvas::WorldToScreen(rect->WorldCenter())) : nullptr;
  return hit && (hit->IsBelow(widget) || widget->IsBelow(hit));
}

Signal<Node&>& UiSystem::OnControlClicked() { return Service<UiState>().onControlClicked; }

void UiSystem::InvalidateLayout() { Service<UiState>().isStale = true; }

void UiSystem::UpdateLayout() {
  UiState& state = Service<UiState>();
  if (!state.isStale || std::exchange(state.isLayingOut, true)) return;
  for (int pass = 0; pass < kMostPasses && std::exchange(state.isStale, false); ++pass) {
    for (const Ref<Canvas>& canvas : std::vector(state.canvases))
      if (canvas) Contain([&] { UiRect::LayOutChildren(*canvas->GetNode(), false); });
  }
  state.isLayingOut = false;
}

void UiSystem::AddCanvas(Canvas& canvas) {
  Service<UiState>().canvases.push_back(&canvas);
  InvalidateLayout();
}

void UiSystem::RemoveCanvas(Canvas& canvas) { std::erase(Service<UiState>().canvases, &canvas); }

}  // namespace kestrow

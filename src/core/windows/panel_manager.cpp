/*
 * Creates the game's windows, loads and binds their layouts on request, and fits the interface
 * layers to the screen. `Launch` has to gather the layers before anything can be placed in them.
 * `CreatePanel` starts a load, and on arrival `Bind` clones the layout into its layer and gives
 * the view to the window. `mLoadCache` ties the two together: it holds the request number of each
 * path being loaded, and an arrival without a matching entry is dropped.
 */
#include "core/windows/panel_manager.h"

#include <algorithm>

#include "core/config/app_const.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "core/time/exec.h"
#include "engine/io/console.h"
#include "engine/scene/device/application.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout/ui_rect.h"

namespace kestrow {

void PanelManager::Init(std::function<void(bool)> onReady) { StartRoutine(Launch(std::move(onReady))); }

Routine PanelManager::Launch(std::function<void(bool)> onReady) {
  mGuiCamera = Scenes::FindWithTag("GuiCamera");
  co_await NextFrame();
  for (const auto& layer : EnumEntries<ViewLayer>()) {
    mLayers.push_back(mGuiCamera->Find(layer.name));
    if (!mLayers.back()) throw std::runtime_error(fmt::format("the interface has no layer {}", layer.name));
  }
  LayOutLayers();

  for (const ViewName name : ViewNamesInOrder()) {
    // Names without a registered type are passed over, so `GetWindow` answers null for them.
    if (const WindowType* type = WindowType::Find(name)) mWindows.push_back({type, type->make()});
  }
  // Every window exists before the first `Init`, so one can look up another there.
  for (const Entry& entry : mWindows) entry.window->Init();
  onReady(true);
}

void PanelManager::Uninit() {
  for (const Entry& entry : mWindows) entry.window->Uninit();
  mLayers.clear();
}

void PanelManager::OnFrame() {
  // The layers are empty before `Launch` fills them and after `Uninit`, and there is nothing to
  // lay out then.
  if (!mLayers.empty() && Screen::Size() != mScreenSize) LayOutLayers();
}

void PanelManager::LayOutLayers() {
  mScreenSize = Screen::Size();
  const auto ratio = [](int height, int width) { return static_cast<float>(height) / static_cast<float>(width); };
  // Compares shapes, not pixel sizes: the screen counts as tall when its height over width exceeds
  // that of the design.
  mIsTallScreen = ratio(mScreenSize.y, mScreenSize.x) > ratio(AppConst::DesignHeight, AppConst::DesignWidth);
  for (const Ref<Node>& layer : mLayers) {
    // The `Init` layer keeps the full height even on a tall screen.
    const bool hasMargin = mIsTallScreen && layer != Layer(ViewLayer::Init);
    layer->GetComponent<UiRect>()->SetMargins({.top = hasMargin ? static_cast<float>(AppConst::UIAdjustY) : 0.0f});
  }
}

UIWindow* PanelManager::FindWindow(const std::type_info& type) const {
  for (const Entry& entry : mWindows) {
    // `typeid` of the reference gives the window's actual class, so asking for a base class finds
    // nothing.
    if (const UIWindow& window = *entry.window; typeid(window) == type) return entry.window.get();
  }
  return nullptr;
}

UIWindow* PanelManager::GetWindow(ViewName name) const {
  const auto found = std::ranges::find(mWindows, name, [](const Entry& entry) { return entry.type->viewName; });
  return found == mWindows.end() ? nullptr : found->window.get();
}

void PanelManager::CreatePanel(UIWindow& window, const std::string& path, Action onBound) {
  // The number tells apart two loads of one path. If request 1 is cleared by `ForceHideAll` and
  // the path is asked for again as request 2, the arrival of 1 finds 2 in the cache and is
  // ignored.
  const int request = ++mRequestCount;
  // While a path is loading, a further call for it does nothing, and its `onBound` is not kept.
  if (!mLoadCache.emplace(path, request).second) return;
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);

  const auto onArrival = [this, &window, path, request, onBound](const std::shared_ptr<Template>& layout) {
    // After `ForceHideAll` the player data that the window would read may be gone.
    const auto loading = mLoadCache.find(path);
    if (loading == mLoadCache.end() || loading->second != request) return;
    // Lifted before the layout is checked, so that a failed load does not leave touches blocked.
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    mLoadCache.erase(path);
    if (!layout || !layout->Root()->GetComponent<UIBehavior>()) return Log::Error("There is no window layout {}", path);
    Bind(window, layout->Root());
    onBound();
  };
  ResourceManager::Instance().AsyncLoadResource(path, {this, onArrival});
}

void PanelManager::Bind(UIWindow& window, Ref<Node> layout) {
  // `window` must be one of those that `Launch` made, as the search result is used directly.
  const Entry& entry = *std::ranges::find(mWindows, &window, [](const Entry& e) { return e.window.get(); });
  // The layout itself names the layer that its clone goes to.
  const Ref<Node> node = layout->Clone(Layer(layout->GetComponent<UIBehavior>()->ViewLayer));
  const Ref<UIBehavior> view = node->GetComponent<UIBehavior>();
  view->ViewName = entry.type->viewName;
  node->SetName(std::string(ViewNameText(view->ViewName)));
  node->SetLayerInTree(Layers::kInterface);
  ChangeLayer(node, view->ViewLayer);
  // The view has its name, layer and size by now, and the window receives it only once it is
  // initialized.
  view->Initialize();
  window.SetBehavior(*view);
}

void PanelManager::ChangeLayer(Ref<Node> view, ViewLayer layer) {
  view->SetParent(Layer(layer), Keep::LocalPose);
  view->SetAsLastSibling();
  // The new parent leaves the local pose as it was, so the scale is set and the rectangle
  // stretched afterwards.
  view->SetLocalScale(kOne);
  view->GetOrAddComponent<UiRect>()->Stretch();
}

void PanelManager::SetDepth(UIBehavior& view) { view.GetNode()->SetAsLastSibling(); }

void PanelManager::ClosePanel(UIBehavior& view) { view.GetNode()->Destroy(); }

void PanelManager::ForceHideAll() {
  for (const Entry& entry : mWindows) Contain([&] { entry.window->ForceHide(); });
  // A window's last act may be to open another, even one that the walk has passed.
  for (const Entry& entry : mWindows) Contain([&] { entry.window->ForceHide(); });
  // Loads still under way find no entry when they arrive, so they bind nothing.
  mLoadCache.clear();
}

void PanelManager::HideAllExceptLoading() {
  for (const Entry& entry : mWindows) {
    if (entry.type->viewName != ViewName::Loading) entry.window->Hide();
  }
}

bool PanelManager::IsHaveSomeWinActive(ViewLayer layer) const {
  return static_cast<bool>(Layer(layer)->GetComponentInChildren<UIBehavior>());
}

void PanelManager::OpenBaseWin(Action onComplete) {
  // A relogin and a language switch empty the dispatcher on their way here.
  for (const Entry& entry : mWindows) Events().Register(entry.window->StandingEvents());

  // Builds a step that shows one window and reports done only when it is shown. `Hall` and
  // `TopPlayerInfo` stay open; the other three are hidden again at once.
  const auto step = [this](ViewName name, bool staysShown) -> SimpleExec::Step {
    return [window = Ref<UIWindow>(GetWindow(name)), staysShown](SimpleExec::Done done) {
      window->Show([staysShown, done](UIWindow& shown) {
        if (!staysShown) shown.Hide();
        done();
      });
    };
  };
  SimpleExec::Run(
      {step(ViewName::ObstructTouch, false), step(ViewName::Hall, true), step(ViewName::TopPlayerInfo, true),
       step(ViewName::Sloading, false), step(ViewName::Loading, false)},
      nullptr, [onComplete] { onComplete(); });
}

}  // namespace kestrow

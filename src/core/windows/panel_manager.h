#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/singletons.h"
#include "core/windows/ui_window.h"
#include "engine/scene/node.h"

namespace kestrow {

/// Owns the interface's eight layers and the one controller of every window, and makes their views.
class PanelManager : public SingleSceneManager<PanelManager> {
 public:
  struct Entry {
    const WindowType* type;
    std::unique_ptr<UIWindow> window;
  };

  /// Lays the layers out below the node tagged "GuiCamera" and makes every controller; reports a frame later. No
  /// window can be shown before that.
  void Init(std::function<void(bool)> onReady);
  void Uninit();

  /// The controller of exactly that type, or null.
  template <class T>
  T* GetWindow() const {
    return static_cast<T*>(FindWindow(typeid(T)));
  }
  /// Null for a window that the game does not have.
  UIWindow* GetWindow(ViewName name) const;
  const std::vector<Entry>& Windows() const { return mWindows; }

  /// Shows the hall and its top bar, and loads the windows that block and cover the screen, which stay hidden.
  void OpenBaseWin(Action onComplete);
  /// Destroys every view at once, and forgets the layouts that are still loading.
  void ForceHideAll();
  void HideAllExceptLoading();
  /// Views that are kept but hidden do not count.
  bool IsHaveSomeWinActive(ViewLayer layer) const;

  /// For `UIWindow`: loads the layout behind the touch blocker and binds the view to `window`. A request for a layout
  /// that is already loading is dropped.
  void CreatePanel(UIWindow& window, const std::string& path, Action onBound);
  void ClosePanel(UIBehavior& view);
  /// Puts the view in front of the others in its layer.
  void SetDepth(UIBehavior& view);
  /// Moves a view to the front of another layer.
  void ChangeLayer(Ref<Node> view, ViewLayer layer);

  /// The interface camera's node, which holds the layers.
  Ref<Node> GuiCamera() const { return mGuiCamera; }
  Ref<Node> Layer(ViewLayer layer) const { return mLayers.at(static_cast<size_t>(layer)); }
  Ref<Node> FirstLayer() const { return Layer(ViewLayer::Scene); }
  /// The screen is taller than the design, so every layer but `Init` leaves a margin at the top.
  bool IsIphoneXDevice() const { return mIsTallScreen; }

 protected:
  void OnFrame() override;

 private:
  Routine Launch(std::function<void(bool)> onReady);
  void LayOutLayers();
  void Bind(UIWindow& window, Ref<Node> layout);
  UIWindow* FindWindow(const std::type_info& type) const;

  std::vector<Entry> mWindows;
  Ref<Node> mGuiCamera;
  std::vector<Ref<Node>> mLayers;
  /// Layouts that are loading, each with the number of its request.
  std::map<std::string, int> mLoadCache;
  int mRequestCount = 0;
  Vec2i mScreenSize{0, 0};
  bool mIsTallScreen = false;
};

template <class T>
T* GetWindow() {
  return PanelManager::Instance().GetWindow<T>();
}

}  // namespace kestrow

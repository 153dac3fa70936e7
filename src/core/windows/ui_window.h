#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"

namespace kestrow {

/// The controller of one window. It lasts as long as the process; its view is made from the layout when the window is
/// shown, and is destroyed by `Hide` or kept by `OnlyHide`. Derive from `Window<View>`.
///
/// Raises `EVENT_GAME_UI_SHOW` (view name, view) and `EVENT_GAME_UI_HIDE` (view name).
class UIWindow : public Tracked {
 public:
  using ShownAction = Delegate<void(UIWindow&)>;

  virtual std::string UIPath() const = 0;

  virtual void Init() { mListenEvents = ListenEvents(); }
  virtual void Uninit() { mListenEvents.clear(); }
  virtual void SetBehavior(UIBehavior& view);
  /// Handlers that listen whether or not the window is shown, from each entry into the hall on.
  virtual EventTable StandingEvents() { return {}; }

  /// `onShown` runs inside the call when a view exists, even one that is closing, and else when the layout has
  /// loaded. A show that finds the layout already loading is dropped with its action.
  virtual void Show(ShownAction onShown = {});
  /// Both are ignored while the window closes or is not shown. Asked while it loads, or while it opens again after
  /// its first close, they wait until it has opened; a show asked after them calls them off.
  virtual void Hide() { BeginClose(false); }
  virtual void OnlyHide() { BeginClose(true); }
  /// Destroys the view at once, shown or kept.
  void ForceHide();

  bool IsActive() const;
  bool IsBindUI() const { return static_cast<bool>(mView); }
  /// Null while there is no view.
  UIBehavior* Behavior() const { return mView.Get(); }

 protected:
  /// Asked once. The handlers are registered from the first show of a view until that view is destroyed.
  virtual EventTable ListenEvents() { return {}; }
  /// Wires a new view.
  virtual void OnSetBehavior() {}

  // An override of any of these four calls the base.
  virtual void OnShow();
  virtual void OnOpenAniComplete();
  virtual void OnCloseAniComplete();
  virtual void OnHide();

  virtual void OnBeginPlayHideAni() {}

 private:
  void Open();
  /// The view's "Open" has ended.
  void FinishOpening();
  void BeginClose(bool keepView);
  void ClosePending();

  Ref<UIBehavior> mView;
  EventTable mListenEvents;
  bool mIsRegisterListener = false;
  bool mIsOnlyHide = false;
  bool mIsCanHide = true;
  bool mIsLoading = false;
  bool mIsOpening = false;
  /// A close that was asked before the window had opened, and whether it keeps the view.
  std::optional<bool> mPendingClose;
};

/// A window whose view is a `ViewType`.
template <class ViewType>
class Window : public UIWindow {
 public:
  /// Tests false while there is no view, and throws when it is used then.
  Ref<ViewType> mUIRes() const { return Ref<ViewType>(dynamic_cast<ViewType*>(Behavior())); }
};

/// How the window manager makes one controller.
struct WindowType {
  ViewName viewName;
  std::string_view controllerName;
  std::unique_ptr<UIWindow> (*make)();

  static bool Add(WindowType type);
  /// Null for a window that the game does not have.
  static const WindowType* Find(ViewName name);
};

/// Enters a controller in the registry under its `ViewName`. Goes in the controller's source file.
#define KESTROW_WINDOW(Controller, Name)                       \
  [[maybe_unused]] static const bool kIs##Controller##Known =  \
      WindowType::Add({::kestrow::ViewName::Name, #Controller, \
                       []() -> std::unique_ptr<UIWindow> { return std::make_unique<Controller>(); }})

}  // namespace kestrow

/*
 * Takes a window from the request to show it to the end of its view. `Show` has the panel manager
 * load a layout when there is no view, then `Open` registers the listeners and `OnShow` starts the
 * animation. The view's two actions bring the end of each animation back here; where none plays,
 * the same step runs at once. A close that comes too early waits in `mPendingClose`.
 */
#include "core/windows/ui_window.h"

#include "base/seam.h"
#include "core/battle_status.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"

namespace kestrow {
namespace {

// Controllers register from static initializers in several source files, whose order is not fixed,
// so the map is made on first use.
std::map<ViewName, WindowType>& WindowTypes() {
  static std::map<ViewName, WindowType> types;
  return types;
}

}  // namespace

bool WindowType::Add(WindowType type) {
  if (!WindowTypes().emplace(type.viewName, type).second) {
    throw std::logic_error(fmt::format("two windows share the view name {}", ViewNameText(type.viewName)));
  }
  return true;
}

const WindowType* WindowType::Find(ViewName name) {
  const auto found = WindowTypes().find(name);
  return found == WindowTypes().end() ? nullptr : &found->second;
}

void UIWindow::SetBehavior(UIBehavior& view) {
  mView = Ref<UIBehavior>(&view);
  view.OpenAction = {this, &UIWindow::FinishOpening};
  view.CloseAction = {this, &UIWindow::OnCloseAniComplete};
  OnSetBehavior();
}

bool UIWindow::IsActive() const { return mView && mView->GetNode()->IsActiveInTree(); }

void UIWindow::Show(ShownAction onShown) {
  mPendingClose.reset();
  if (!mView) {
    mIsLoading = true;
    PanelManager::Instance().CreatePanel(*this, LanguageUtil::GetLanguage(UIPath()), [this, onShown] {
      mIsLoading = false;
      Open();
      if (onShown) onShown(*this);
      // A window that opens without an animation is open by now.
      if (!mIsOpening) ClosePending();
    });
    return;
  }
  if (!IsActive()) {
    PanelManager::Instance().SetDepth(*mView);
    Open();
  }
  if (onShown) onShown(*this);
}

void UIWindow::Open() {
  // A view kept by `OnlyHide` leaves its listeners registered, and showing it again must not add
  // them twice.
  if (!std::exchange(mIsRegisterListener, true)) Events().Register(mListenEvents);
  OnShow();
}

void UIWindow::OnShow() {
  const Ref<UIBehavior> view = mView;
  if (view->ViewLayer == ViewLayer::Popup && !Seam<BattleStatus>::Get().IsInBattle()) {
    view->TopPlayerWinConfig.IsActiveTopPlayer = true;
  }
  view->GetNode()->SetActive(true);
  Events().Trigger(EventName::EVENT_GAME_UI_SHOW, view->ViewName, view);
  // A handler of the event may have closed the window and destroyed this view.
  if (!view) return;
  // A tap on the opening window stays with it, however see-through it still is: what lies below is not what the
  // player sees there.
  if (view->PlayAnimation("Open")) {
    mIsOpening = true;
    view->SetTouches(UIBehavior::Touches::AreHeld);
  } else {
    OnOpenAniComplete();
  }
}

void UIWindow::OnOpenAniComplete() {
  mIsCanHide = true;
  mView->SetTouches(UIBehavior::Touches::Answer);
}

void UIWindow::FinishOpening() {
  mIsOpening = false;
  OnOpenAniComplete();
  ClosePending();
}

void UIWindow::ClosePending() {
  if (const std::optional<bool> keepView = std::exchange(mPendingClose, std::nullopt)) BeginClose(*keepView);
}

void UIWindow::BeginClose(bool keepView) {
  // Dropped, it would leave a window standing that its caller has done with, often with no way out of it.
  if (mIsLoading || (IsActive() && mIsOpening && !mIsCanHide)) {
    mPendingClose = keepView;
    return;
  }
  // `mIsCanHide` starts out true, so a close can cut the first opening short. Once a close has
  // begun it is false until the next opening ends, so a second close meanwhile does nothing.
  if (!IsActive() || !mIsCanHide) return;
  mIsOnlyHide = keepView;
  mIsCanHide = false;
  mIsOpening = false;
  OnBeginPlayHideAni();
  if (mView->PlayAnimation("Close")) {
    mView->SetTouches(UIBehavior::Touches::PassOn);
  } else {
    OnCloseAniComplete();
  }
}

void UIWindow::ForceHide() {
  mPendingClose.reset();
  mIsLoading = false;
  if (!mView) return;
  // An earlier `OnlyHide` may have left this true, and the view would then be kept.
  mIsOnlyHide = false;
  OnCloseAniComplete();
}

void UIWindow::OnCloseAniComplete() {
  const Ref<UIBehavior> view = mView;
  const bool keepView = mIsOnlyHide;
  mIsOpening = false;
  view->SetTouches(UIBehavior::Touches::Answer);
  // Listeners go before `OnHide`, so the window's own handlers do not hear the hide event it
  // raises.
  if (!keepView && std::exchange(mIsRegisterListener, false)) Events().Unregister(mListenEvents);
  OnHide();
  // What `OnHide` sets off may have closed every window already.
  if (!view) return;
  view->GetNode()->SetActive(false);
  if (keepView) return;
  PanelManager::Instance().ClosePanel(*view);
  mView = {};
}

void UIWindow::OnHide() { Events().Trigger(EventName::EVENT_GAME_UI_HIDE, mView->ViewName); }

}  // namespace kestrow

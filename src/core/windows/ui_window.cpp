#include "core/windows/ui_window.h"

#include "base/seam.h"
#include "core/battle_status.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"

namespace kestrow {
namespace {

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
  view.OpenAction = {this, &UIWindow::OnOpenAniComplete};
  view.CloseAction = {this, &UIWindow::OnCloseAniComplete};
  OnSetBehavior();
}

bool UIWindow::IsActive() const { return mView && mView->GetNode()->IsActiveInTree(); }

void UIWindow::Show(ShownAction onShown) {
  if (!mView) {
    PanelManager::Instance().CreatePanel(*this, LanguageUtil::GetLanguage(UIPath()), [this, onShown] {
      Open();
      if (onShown) onShown(*this);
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
  if (!view) return;
  if (view->PlayAnimation("Open")) {
    view->SetInputEnabled(false);
  } else {
    OnOpenAniComplete();
  }
}

void UIWindow::OnOpenAniComplete() {
  mIsCanHide = true;
  mView->SetInputEnabled(true);
}

void UIWindow::BeginClose(bool keepView) {
  if (!IsActive() || !mIsCanHide) return;
  mIsOnlyHide = keepView;
  mIsCanHide = false;
  OnBeginPlayHideAni();
  if (mView->PlayAnimation("Close")) {
    mView->SetInputEnabled(false);
  } else {
    OnCloseAniComplete();
  }
}

void UIWindow::ForceHide() {
  if (!mView) return;
  mIsOnlyHide = false;
  OnCloseAniComplete();
}

void UIWindow::OnCloseAniComplete() {
  const Ref<UIBehavior> view = mView;
  const bool keepView = mIsOnlyHide;
  view->SetInputEnabled(true);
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

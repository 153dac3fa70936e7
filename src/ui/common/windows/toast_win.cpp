/*
 * Puts one short text in a window and arms a timer that hides it after `kToastTime`.
 */
#include "ui/common/windows/toast_win.h"

#include "core/time/timer_manager.h"
#include "engine/ui/text.h"

namespace kestrow {
namespace {

constexpr float kToastTime = 1;

}  // namespace

struct ToastBhvr : UIBehavior {
  Widget<kestrow::Text> Text{this, "Text"};
};

KESTROW_COMPONENT(ToastBhvr);
KESTROW_WINDOW(ToastWin, Toast);

void ToastWin::ShowText(const std::string& text) {
  Show([this, text](UIWindow&) { UpdateText(text); });
}

void ToastWin::UpdateText(const std::string& text) {
  // A second text shown before the first has gone starts the time afresh, so the older timer
  // cannot hide it early.
  mTimer.Cancel();
  mTimer = TimerManager::Instance().Register(kToastTime, {this, &ToastWin::Hide});
  mUIRes()->Text->SetText(text);
}

void ToastWin::OnHide() {
  Window::OnHide();
  mTimer.Cancel();
}

}  // namespace kestrow

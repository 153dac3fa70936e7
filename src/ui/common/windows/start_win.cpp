/*
 * Runs the start screen: a progress bar fed by loading messages, and a tip box with one or two
 * buttons. A message starts a tween towards the reported progress, and its steps update the
 * slider, the percentage and the picture together. ShowTip only stores the actions of its choices;
 * the handlers registered in OnSetBehavior read them at the press, so a later tip takes the
 * buttons over.
 */
#include "ui/common/windows/start_win.h"

#include "base/text/format.h"
#include "core/config/client_config.h"
#include "core/language/language_util.h"
#include "engine/ui/widgets.h"

namespace kestrow {

struct StartBhvr : UIBehavior {
  Widget<Node> TipBox{this, "TipBox"};
  Widget<Slider> LoadingSlider{this, "LoadingSlider"};
  Widget<Text> LoadingText{this, "LoadingText"};
  Widget<Button> TipButton{this, "TipButton"};
  Widget<Button> TipButton2{this, "TipButton2"};
  Widget<Text> TipText{this, "TipText"};
  Widget<Text> TipButton1Text{this, "TipButton/Label"};
  Widget<Text> TipButton2Text{this, "TipButton2/Label"};
  Widget<Text> Version{this, "Version"};
  Widget<CanvasGroup> Gun{this, "Gun"};
};

KESTROW_COMPONENT(StartBhvr);
KESTROW_WINDOW(StartWin, Start);

EventTable StartWin::ListenEvents() {
  return {{EventName::EVENT_GAME_START_LOADING_MESSAGE, {this, &StartWin::OnLoadingMessage}}};
}

void StartWin::OnSetBehavior() {
  StartBhvr& view = *mUIRes();
  view.TipBox.SetActive(false);
  view.TipButton->OnClick.Add([this] { Choose(mClickTipButton); });
  view.TipButton2->OnClick.Add([this] { Choose(mClickTipButton2); });
}

void StartWin::OnShow() {
  Window::OnShow();
  StartBhvr& view = *mUIRes();
  view.Version->SetText(ServerDef::ServerName());
  view.LoadingSlider->SetValue(0);
  view.LoadingSlider.SetActive(false);
  view.LoadingText.SetActive(false);
}

void StartWin::OnHide() {
  // The tween writes to the view on each step, so it is stopped when the window hides.
  mBarMove.Kill();
  Window::OnHide();
}

void StartWin::OnLoadingMessage(std::string_view, float progress, std::optional<float> seconds) {
  // A message that arrives during a move replaces it and goes on from where the bar stands.
  // Without a given time the move takes one second.
  mBarMove.Kill();
  mBarMove = Tween::Value(mUIRes(), mUIRes()->LoadingSlider->Value(), progress, seconds.value_or(1),
                          [this](float value) { OnLoadingUpdate(value); });
}

void StartWin::OnLoadingUpdate(float value) {
  StartBhvr& view = *mUIRes();
  view.LoadingSlider->SetValue(value);
  view.LoadingText->SetText(FormatF2(value * 100) + "%");
  // The picture fades out towards the middle and comes back: 0 gives an alpha of 1, 0.25 gives
  // 0.5, 0.5 gives 0 and 1 gives 1 again.
  view.Gun->SetAlpha(std::abs(1 - 2 * value));
}

void StartWin::ShowTip(std::string_view text, Choice first, Choice second) {
  StartBhvr& view = *mUIRes();
  mClickTipButton = first.action;
  mClickTipButton2 = second.action;
  view.TipBox.SetActive(true);
  view.TipText->SetText(LanguageUtil::GetStartWinLanguage(text));
  // A second choice without an action gets no button.
  view.TipButton2.SetActive(static_cast<bool>(second.action));
  view.TipButton1Text->SetText(
      LanguageUtil::GetStartWinLanguage(first.label.empty() ? LanguageUtil::Confirm : first.label));
  view.TipButton2Text->SetText(LanguageUtil::GetStartWinLanguage(second.label));
}

// Takes the action by value, because it may call ShowTip, which overwrites the stored member while
// the action is still running.
void StartWin::Choose(Action action) {
  // Hidden first: the action may fail again at once and ask anew, or close the window.
  mUIRes()->TipBox.SetActive(false);
  action();
}

}  // namespace kestrow

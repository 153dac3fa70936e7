/*
 * Shows a question with two buttons and runs the action that belongs to the one pressed.
 * ShowByContent stores the text and actions before it asks for the window, and the callback then
 * writes them through the virtual ShowContent, where the labelled variant adds its captions. The
 * click handlers are registered in OnSetBehavior and read the stored actions at the press, so they
 * also serve later questions.
 */
#include "ui/common/windows/message_close_win.h"

namespace kestrow {

struct MessageCloseTwoBtnBhvr : MessageCloseBhvr {
  Widget<Text> ConfirmText{this, "ConfirmText"};
  Widget<Text> CloseText{this, "CloseText"};
};

KESTROW_COMPONENT(MessageCloseBhvr);
KESTROW_COMPONENT(MessageCloseTwoBtnBhvr);
KESTROW_WINDOW(MessageCloseWin, MessageClose);
KESTROW_WINDOW(MessageCloseTwoBtnWin, MessageCloseTwoBtn);

void MessageCloseWin::ShowByContent(std::string content, Action confirmAction, Action closeAction) {
  mContent = std::move(content);
  mConfimAction = std::move(confirmAction);
  mCloseAction = std::move(closeAction);
  Show([this](UIWindow&) { ShowContent(); });
}

void MessageCloseWin::ShowContent() { mUIRes()->ConentText->SetText(mContent); }

void MessageCloseWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &MessageCloseWin::OnClickClose);
  mUIRes()->ConfirmButton->OnClick.Add(this, &MessageCloseWin::OnClickConfirm);
}

void MessageCloseWin::OnClickClose() {
  mCloseAction();
  Hide();
}

void MessageCloseWin::OnClickConfirm() {
  mConfimAction();
  Hide();
}

void MessageCloseWin::Hide() {
  if (mIsOnlyHide) return OnlyHide();
  Window::Hide();
}

void MessageCloseTwoBtnWin::ShowByContent(std::string content, Action confirmAction, Action closeAction,
                                          Label confirmStr, Label closeStr) {
  // Stored before the base call, because that call leads to ShowContent, which reads them.
  mConfirmStr = std::move(confirmStr);
  mCloseStr = std::move(closeStr);
  MessageCloseWin::ShowByContent(std::move(content), std::move(confirmAction), std::move(closeAction));
}

void MessageCloseTwoBtnWin::ShowContent() {
  MessageCloseWin::ShowContent();
  const Ref<MessageCloseTwoBtnBhvr> view = mUIRes().As<MessageCloseTwoBtnBhvr>();
  // An empty string is still a label and blanks the caption; only an absent one leaves it alone.
  if (mConfirmStr) view->ConfirmText->SetText(*mConfirmStr);
  if (mCloseStr) view->CloseText->SetText(*mCloseStr);
}

}  // namespace kestrow

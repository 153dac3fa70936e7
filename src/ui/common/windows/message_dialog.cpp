/*
 * Fills the dialog and replaces its click handler on each call, so only the latest onClose can
 * run.
 */
#include "ui/common/windows/message_dialog.h"

namespace kestrow {

KESTROW_COMPONENT(MessageDialog);

void MessageDialog::Show(const std::string& message, Action onClose) {
  Text->SetText(message);
  SimpleUI::Show();
  CloseButton->OnClick.Clear();
  CloseButton->OnClick.Add([this, onClose] {
    Hide();
    onClose();
  });
}

}  // namespace kestrow

#pragma once

#include <optional>
#include <string>

#include "core/windows/ui_window.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace kestrow {

struct MessageCloseBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> ConfirmButton{this, "ConfirmButton"};
  Widget<Text> ConentText{this, "ConentText"};
};

/// Asks one question at a time. A press runs that button's action and then closes the dialog; a question asked while
/// it is open takes the place of the first, whose actions never run.
class MessageCloseWin : public Window<MessageCloseBhvr> {
 public:
  std::string UIPath() const override { return "Builds/message/MessageClose"; }
  void Hide() override;

  void ShowByContent(std::string content, Action confirmAction, Action closeAction = {});

 protected:
  void OnSetBehavior() override;
  /// Writes the latest question into the view, which is shown.
  virtual void ShowContent();
  virtual void OnClickClose();
  virtual void OnClickConfirm();

  /// Whether the layout is kept between two questions.
  bool mIsOnlyHide = true;

 private:
  std::string mContent;
  Action mConfimAction;
  Action mCloseAction;
};

/// The same with two labelled buttons. A label that is not given stays as the last question left it.
class MessageCloseTwoBtnWin : public MessageCloseWin {
 public:
  using Label = std::optional<std::string>;

  std::string UIPath() const override { return "Builds/message/MessageClose 1"; }

  void ShowByContent(std::string content, Action confirmAction, Action closeAction = {}, Label confirmStr = {},
                     Label closeStr = {});

 private:
  void ShowContent() override;

  Label mConfirmStr;
  Label mCloseStr;
};

}  // namespace kestrow

#pragma once

#include "core/windows/simple_ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace kestrow {

/// A plain message that can be shown before the window manager has started.
class MessageDialog : public SimpleUI<MessageDialog> {
 public:
  static constexpr char LayoutPath[] = "Builds/Start/MessageDialog";

  /// `onClose` runs after the dialog has gone.
  void Show(const std::string& message, Action onClose = {});

 private:
  Widget<kestrow::Text> Text{this, "Text"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

}  // namespace kestrow

#pragma once

#include "core/windows/simple_ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace kestrow {

/// Asks for the player's consent to the user agreement and the privacy notice, and links to both.
class PrivacyDialog : public SimpleUI<PrivacyDialog> {
 public:
  static constexpr char LayoutPath[] = "Builds/Start/PrivacyDialog";

  /// A missing or damaged consent file counts as no consent.
  static bool IsAgree();
  static void SaveAgree();

  /// One of the two runs, at the end of the frame in which the popup went.
  void Show(Action onClickYes, Action onClickNo);

 private:
  void OnShow() override;
  void Answer(Action action);

  Widget<Text> ConsentText{this, "ConsentText"};
  Widget<Button> ButtonYes{this, "ButtonYes"};
  Widget<Button> ButtonNo{this, "ButtonNo"};
  Action mOnClickYes;
  Action mOnClickNo;
};

/// Shows a packaged document.
class PrivacyDetailDialog : public SimpleUI<PrivacyDetailDialog> {
 public:
  static constexpr char LayoutPath[] = "Builds/Start/PrivacyDetailDialog";

  /// Both are built-in texts; `address` names the document in each language.
  void Show(std::string_view caption, std::string_view address);

 private:
  void OnShow() override;

  Widget<Text> Caption{this, "Caption"};
  Widget<Text> Page{this, "Page"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

/// The age-rating notice, which is all in its layout.
class AgeTipDialog : public SimpleUI<AgeTipDialog> {
 public:
  static constexpr char LayoutPath[] = "Builds/Start/AgeTipDialog";

 private:
  void OnShow() override;

  Widget<Button> CloseButton{this, "CloseButton"};
};

}  // namespace kestrow

/*
 * Runs the two questions asked before a batch decompose. The first chooses its words by warning
 * level, and a yes starts the check for new pieces; that check may open the second, where a yes
 * starts the decompose. Both call back into DecomposeBatchWin1, which holds the selection.
 */
#include "ui/hall/workbench/decompose_warnings.h"

#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "engine/ui/widgets.h"
#include "ui/hall/workbench/decompose_windows.h"

namespace kestrow {
namespace {

/// By warning level. The level is the number of the quality two places below the one warned of, and the texts say so.
constexpr std::string_view kWarningKeys[] = {
    "DeComposeWhite",    "DeComposeWhitePlus", "DeComposeGreen",      "DeComposeGreenPlus", "DeComposeBlue",
    "DeComposeBluePlus", "DeComposePurple",    "DeComposePurplePlus", "DeComposeOrange",    "DeComposeOrangePlus"};

}  // namespace

// Serves both windows, so both layouts must have nodes with these names.
struct DecomposeWarningBhvr : UIBehavior {
  Widget<Text> ContentText{this, "ContentText"};
  Widget<Button> CancleButton{this, "CancleButton"};
  Widget<Button> ConfirmButton{this, "ConfirmButton"};
};

KESTROW_COMPONENT(DecomposeWarningBhvr);
KESTROW_WINDOW(MessageWithToggleWin, MessageWithToggle);
KESTROW_WINDOW(MessageWithNewEquipWin, MessageWithNewEquip);

void MessageWithToggleWin::ShowByData(int warningLevel) {
  // A level outside the table takes the nearest text: with ten keys, 12 becomes index 9.
  const std::string_view key = kWarningKeys[std::clamp<int>(warningLevel, 0, std::ssize(kWarningKeys) - 1)];
  // The key views a string literal, so it stays valid whenever the callback runs.
  Show([this, key](UIWindow&) { mUIRes()->ContentText->SetText(LanguageUtil::GetLanguage(key)); });
}

void MessageWithToggleWin::OnSetBehavior() {
  mUIRes()->CancleButton->OnClick.Add(this, &MessageWithToggleWin::Hide);
  mUIRes()->ConfirmButton->OnClick.Add([this] {
    // This either decomposes at once or opens the second question; the window closes in both
    // cases.
    GetWindow<DecomposeBatchWin1>()->mIsNewEquip();
    Hide();
  });
}

void MessageWithNewEquipWin::OnSetBehavior() {
  mUIRes()->CancleButton->OnClick.Add(this, &MessageWithNewEquipWin::Hide);
  mUIRes()->ConfirmButton->OnClick.Add([this] {
    Hide();
    GetWindow<DecomposeBatchWin1>()->mDecompose();
  });
}

}  // namespace kestrow

#pragma once

#include "core/windows/ui_window.h"
#include "engine/anim/tween.h"

namespace kestrow {

struct StartBhvr;

/// Covers the screen while the game loads, and asks what to do when that fails. Its hidden bar follows
/// `EVENT_GAME_START_LOADING_MESSAGE` (text, progress, and the seconds of the move if not 1).
class StartWin : public Window<StartBhvr> {
 public:
  struct Choice {
    Action action;
    /// A built-in text; by default "Confirm".
    std::string label;
  };

  std::string UIPath() const override { return "Builds/Start/StartPanel"; }

  /// `text` is a built-in text. The second button shows only when it has an action.
  void ShowTip(std::string_view text, Choice first, Choice second = {});

 private:
  EventTable ListenEvents() override;
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void OnLoadingMessage(std::string_view text, float progress, std::optional<float> seconds);
  void OnLoadingUpdate(float value);
  void Choose(Action action);

  Action mClickTipButton;
  Action mClickTipButton2;
  Tween mBarMove;
};

}  // namespace kestrow

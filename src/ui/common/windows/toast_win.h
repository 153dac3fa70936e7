#pragma once

#include "core/time/timer.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct ToastBhvr;

/// One short message at a time; `UITools` shows it.
class ToastWin : public Window<ToastBhvr> {
 public:
  std::string UIPath() const override { return "Builds/tishi/tishi"; }
  void Hide() override { OnlyHide(); }

  /// Shows the text for a second of game time from when the window is up.
  void ShowText(const std::string& text);

 private:
  void UpdateText(const std::string& text);
  void OnHide() override;

  Timer mTimer;
};

}  // namespace kestrow

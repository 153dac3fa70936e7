#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct SloadingBhvr;

/// Blocks the screen at once, and shows a spinner when the wait has lasted two seconds of game time.
class SloadingWin : public Window<SloadingBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sloading/sloading"; }
  void Hide() override { OnlyHide(); }

 private:
  void OnShow() override;
};

}  // namespace kestrow

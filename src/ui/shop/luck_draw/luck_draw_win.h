#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct LuckDrawBhvr;

/// The chances of the luck-draw wheel's prizes, by order 1 to 8, the grand prize last. Closing its panel closes it.
class LuckDrawWin : public Window<LuckDrawBhvr> {
 public:
  std::string UIPath() const override { return "Builds/luckdarw/luckdarw"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnClickCloseButton() {}
  void ShowProView();
};

}  // namespace kestrow

#pragma once

#include "core/windows/ui_window.h"

namespace kestrow {

struct QuiklyKissBossBhvr;

/// After a push ahead: what the idle stage paid an hour before the jump beside what the stage reached pays, without
/// bonuses.
class QuiklyKissBossWin : public Window<QuiklyKissBossBhvr> {
 public:
  std::string UIPath() const override { return "Builds/sgame/QuicklyBoss"; }

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void QuicklyBattleAddition();
};

}  // namespace kestrow

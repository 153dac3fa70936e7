#pragma once

#include "base/decimal.h"
#include "core/windows/ui_window.h"

namespace kestrow {

struct SettlementBhvr;

/// The results of a run, all of which has been granted before it opens. Its exp bar fills level by level, with the
/// level-up window after each level gained; only then can it be closed, which leads back to the hall.
class SettlementWin : public Window<SettlementBhvr> {
 public:
  std::string UIPath() const override { return "Builds/jiesuan/jiesuan"; }

  /// The grade as a percentage, from the stage's power against the player's and the share of the chapter that he got
  /// through. A poor one is replaced by a random one of 30 to 50.
  static double Grade(float stagePower, float playerPower, float progress, bool wasFinishedBefore);

 private:
  void OnSetBehavior() override;
  void OnShow() override;
  void OnHide() override;

  void WriteResult();
  void SetSlider();
  void ShowSliderAni();
  Routine PlaySliderAni();
  void ShowLevelUp(int level);
  void ShowSettlementFinalView();

  /// The total exp that the bar has shown so far.
  Decimal mCurExp;
};

}  // namespace kestrow

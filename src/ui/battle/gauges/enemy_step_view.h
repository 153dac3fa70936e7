#pragma once

#include "engine/ui/widgets.h"

namespace kestrow {

/// Tells which wave of enemies is on: its number, with or without the seconds that are left, or a sign for the last
/// wave or the bonus wave. It shows one of these at a time.
class EnemyStepView : public View {
 public:
  void HideAll();
  /// The number pulses.
  void ShowStep(int step, int stepCount, bool isWithTime);
  void ShowLastStep();
  void ShowBonusStep();
  /// Only for a wave with a time. Near zero the seconds are red and pulse.
  void SetLeftTime(int seconds, bool isNearZero);

  Widget<Node> StepRoot{this, "Step"};
  Widget<Text> CurStep{this, "CurStep"};
  Widget<Text> MaxStep{this, "MaxStep"};
  Widget<Node> TimeRoot{this, "Time"};
  Widget<Text> LeftSeconds{this, "LeftSeconds"};
  Widget<Node> LastStep{this, "LastStep"};
  Widget<Node> BonusStep{this, "BonusStep"};

 private:
  void ShowOnly(const WidgetSlot* group);

  bool IsWithTime = false;
};

}  // namespace kestrow

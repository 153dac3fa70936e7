/*
 * Switches between three groups of widgets, of which at most one is active, and fills in the wave
 * number and the seconds. Each public show or hide call goes through ShowOnly, and ShowStep also
 * decides whether SetLeftTime has any effect.
 */
#include "ui/battle/gauges/enemy_step_view.h"

#include "ui/battle/gauges/pulse.h"

namespace kestrow {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.15f;
constexpr Color kNearZeroColor = Color::Hex(0xff0000);

}  // namespace

KESTROW_COMPONENT(EnemyStepView);

void EnemyStepView::ShowOnly(const WidgetSlot* group) {
  // Compares addresses, so a null group matches none of the three and hides them all.
  for (const Widget<Node>* each : {&StepRoot, &LastStep, &BonusStep}) each->SetActive(each == group);
}

void EnemyStepView::HideAll() { ShowOnly(nullptr); }
void EnemyStepView::ShowLastStep() { ShowOnly(&LastStep); }
void EnemyStepView::ShowBonusStep() { ShowOnly(&BonusStep); }

void EnemyStepView::ShowStep(int step, int stepCount, bool isWithTime) {
  IsWithTime = isWithTime;
  ShowOnly(&StepRoot);
  TimeRoot.SetActive(isWithTime);
  CurStep->SetText(std::to_string(step));
  MaxStep->SetText(std::to_string(stepCount));
  Pulse(CurStep.GetNode(), kPulseScale, kPulseTime);
}

void EnemyStepView::SetLeftTime(int seconds, bool isNearZero) {
  // Ignores the countdown while the wave on show was started without a time.
  if (!IsWithTime) return;
  LeftSeconds->SetText(std::to_string(seconds));
  LeftSeconds->SetColor(isNearZero ? kNearZeroColor : kWhite);
  if (isNearZero) Pulse(LeftSeconds.GetNode(), kPulseScale, kPulseTime);
}

}  // namespace kestrow

/*
 * Extends the enemy bar with a number, a shake on damage and a low-health warning. UpdateHp lets
 * the base class set the slider and then derives the warning from its value. SetEnterLowTip
 * switches the overlay, the animator and the sound filter together, and only on a change.
 */
#include "ui/battle/gauges/battle_player_hp_view.h"

#include "core/sound/sound_manager.h"
#include "core/util/string_util.h"
#include "engine/scene/device/application.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr float kLowShare = 0.3f;

}  // namespace

KESTROW_COMPONENT(BattlePlayerHPView);

void BattlePlayerHPView::Describe(Fields& f) { f("lowTip", LowTip); }

void BattlePlayerHPView::Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) {
  BattleEnemyHPView::Init(name, hp, id, target, type, hpLayers);
  currentBloodText->SetText(StringUtil::FormatNumberToString(hp));
  Show();
}

// The muffling would outlast a run that ends in low health.
void BattlePlayerHPView::OnDisable() {
  if (mIsEnterLowTip && !Application::IsQuitting()) SoundManager::Instance().PlaySFXLowPassUp();
}

void BattlePlayerHPView::UpdateHp(int current, int total) {
  currentBloodText->SetText(StringUtil::FormatNumberToString(current));
  // Must come before the base call, which overwrites mCurrentBlood with the new HP. Healing does
  // not shake the bar.
  if (current < mCurrentBlood) shake->Begin();
  BattleEnemyHPView::UpdateHp(current, total);
  // At 100 HP in total, 29 is low and 30 is not.
  SetEnterLowTip(HpSlider->Value() < kLowShare);
}

void BattlePlayerHPView::SetEnterLowTip(bool isLow) {
  if (std::exchange(mIsEnterLowTip, isLow) == isLow) return;
  LowTip->SetActive(isLow);
  lowHpAnimator->SetEnabled(isLow);
  if (isLow) return SoundManager::Instance().PlaySFXLowPassDown();
  SoundManager::Instance().PlaySFXLowPassUp();
  hpImage->SetColor(mHpOriginColor);
}

}  // namespace kestrow

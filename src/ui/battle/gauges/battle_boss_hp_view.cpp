/*
 * Shows a boss's HP as equal layers, with the inherited sliders measuring one layer at a time.
 * Init fixes how much HP a layer holds, and UpdateHp turns the total into a layer number and the
 * HP left in that layer, which goes to the base class. A change of layer refills the sliders and
 * restacks the coloured fills. At zero the bar fades out.
 */
#include "ui/battle/gauges/battle_boss_hp_view.h"

#include "core/util/string_util.h"
#include "engine/scene/fields.h"

namespace kestrow {
namespace {

constexpr float kFadeTime = 1;

}  // namespace

KESTROW_COMPONENT(BattleBossHPView);

void BattleBossHPView::Describe(Fields& f) {
  f("layers", layers);
  f("showHpValue", IsShowHpValue);
}

void BattleBossHPView::Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) {
  // The inner max keeps the upper bound from falling below 1, since std::clamp needs its bounds in
  // order.
  mCurrentLayer = std::clamp(hpLayers, 1, std::max(hp, 1));
  mEachLayerHP = std::max(hp / mCurrentLayer, 1);
  mRealTotalBlood = hp;
  BattleEnemyHPView::Init(name, mEachLayerHP, id, target, type, mCurrentLayer);
  Show();
  ResetShow();
}

void BattleBossHPView::ResetShow() {
  // A fade still running would lower the alpha again after it is set to 1.
  mFadeOut.Kill();
  canvasGroup->SetAlpha(1);
  UpdateLayer();
  FillSliders();
  WriteNumbers(mRealTotalBlood);
}

void BattleBossHPView::UpdateHp(int current, int) {
  // With 1000 HP in 4 layers of 250, 501 gives 500 / 250 + 1 = 3 with 1 HP left in it, while 500
  // gives layer 2, still full.
  const int layer = current > 0 ? (current - 1) / mEachLayerHP + 1 : 1;
  if (layer != mCurrentLayer) {
    FillSliders();
    mCurrentLayer = layer;
    UpdateLayer();
  }
  BattleEnemyHPView::UpdateHp(current - (layer - 1) * mEachLayerHP, mEachLayerHP);
  WriteNumbers(current);
  if (current > 0 || mFadeOut) return;
  mFadeOut = Tween::Value(this, canvasGroup->Alpha(), 0, kFadeTime, [this](float alpha) {
               canvasGroup->SetAlpha(alpha);
             }).Ease(Easing::Linear);
}

// From back to front: the full layer below, the slow fill, and the layer that is being worn down.
void BattleBossHPView::UpdateLayer() {
  // Colours repeat from the bottom: with 3 fills, layer 4 takes the first one again.
  const auto fillOf = [this](int layer) { return layers.at(static_cast<size_t>(layer - 1) % layers.size()); };
  const auto bringForward = [](const Ref<UiRect>& fill) {
    fill->GetNode()->SetActive(true);
    fill->GetNode()->SetAsLastSibling();
  };
  for (const Ref<UiRect>& fill : layers) {
    fill->GetNode()->SetActive(false);
    fill->Stretch();
  }
  if (mCurrentLayer > 1) bringForward(fillOf(mCurrentLayer - 1));
  bringForward(SlowHpSlider->Fill());
  bringForward(fillOf(mCurrentLayer));
  HpSlider->SetFill(fillOf(mCurrentLayer));
}

void BattleBossHPView::WriteNumbers(int hp) {
  currentBloodText->SetText(IsShowHpValue ? StringUtil::FormatNumberToString(std::max(hp, 0)) : "");
  currentLayerText->SetText(IsShowHpValue ? fmt::format("x{}", mCurrentLayer) : "");
}

}  // namespace kestrow

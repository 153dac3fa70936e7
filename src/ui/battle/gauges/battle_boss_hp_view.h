#pragma once

#include "ui/battle/gauges/battle_enemy_hp_view.h"

namespace kestrow {

/// The boss's bar, fixed on the screen. His HP is cut into layers of one colour each, and the sliders measure the
/// layer that is being worn down. Fields: `layers`, one fill for each colour, and `showHpValue`.
class BattleBossHPView : public BattleEnemyHPView {
 public:
  void Describe(Fields& f) override;
  void Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) override;
  void UpdateHp(int current, int total) override;
  void UpdatePos(float) override {}
  void Hide() override {}
  /// Shows the current layer full and the HP whole, also after the bar has faded.
  void ResetShow();

  Widget<Text> currentBloodText{this, "BloodText"};
  Widget<Text> currentLayerText{this, "LayerText"};
  Widget<CanvasGroup> canvasGroup{this, ""};
  bool IsShowHpValue = true;

 private:
  void MakeEnemyTypeDiff(EnemyType) override {}
  void UpdateLayer();
  void WriteNumbers(int hp);

  std::vector<Ref<UiRect>> layers;
  int mRealTotalBlood = 0;
  int mCurrentLayer = 1;
  int mEachLayerHP = 1;
  Tween mFadeOut;
};

}  // namespace kestrow

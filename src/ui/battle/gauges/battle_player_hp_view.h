/*
 * Declares a health bar that stays in place and on show, where the enemy bar follows a target and
 * times out. It does so by overriding the base class's hooks for position, hiding and type
 * colours, and adds a low-health state that other code can read or set.
 */
#pragma once

#include "engine/anim/animator.h"
#include "ui/battle/gauges/battle_enemy_hp_view.h"
#include "ui/common/widgets/shake_transform.h"

namespace kestrow {

/// The soldier's health bar. Below 30 % it throbs, shows the warning overlay (field `lowTip`) and muffles all sound.
class BattlePlayerHPView : public BattleEnemyHPView {
 public:
  void Describe(Fields& f) override;
  void Init(const std::string& name, int hp, int id, Ref<Node> target, EnemyType type, int hpLayers) override;
  void UpdateHp(int current, int total) override;
  void UpdatePos(float) override {}
  // The base Init calls this, so a new run starts with the warning off while the bar stays
  // visible.
  void Hide() override { SetEnterLowTip(false); }

  bool IsEnterLowTip() const { return mIsEnterLowTip; }
  void SetEnterLowTip(bool isLow);

  Widget<Text> currentBloodText{this, "BloodText"};

 private:
  // Read before the low-health animator, which sits on the same node, is switched on, so that
  // SetEnterLowTip can restore it.
  void OnCreate() override { mHpOriginColor = hpImage->GetColor(); }
  void OnDisable() override;
  void MakeEnemyTypeDiff(EnemyType) override {}

  Widget<ShakeTransformS> shake{this, "Badge"};
  Widget<Image> hpImage{this, "Fill"};
  Widget<Animator> lowHpAnimator{this, "Fill"};
  Ref<Node> LowTip;
  Color mHpOriginColor;
  bool mIsEnterLowTip = false;
};

}  // namespace kestrow

#pragma once

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "ui/battle/gauges/battle_player_hp_view.h"
#include "ui/battle/hud/panels/hud_panel.h"

namespace kestrow {

/// The soldier's health bar, the marks that show where a hit came from, and the offer of health after a boss.
class HealthPanel : public HudPanel {
 public:
  void UpdateBlood(int current, int total, bool isInit);
  /// `onClosed` runs once, when the offer has been taken or turned down.
  void ShowHPView(Action onClosed);

 private:
  static constexpr int kHitMarks = 4;

  void OnCreate() override;
  EventTable Handlers() override;
  void OnPlayerDead();
  void OnBeHitted(float angle);

  void OnWatchHPView();
  void OnVideoOver();
  void OnVideoWatched();
  void OnCloseHPView();
  void CloseOffer();

  Widget<BattlePlayerHPView> PlayerHpView{this, "PlayerHpView"};
  Widgets<Image> BrHurtSign{this, "BrHurtSign/", kHitMarks};
  Widget<Animator> HPView{this, "HPView"};
  Widget<Button> HPViewCloseBtn{this, "HPViewCloseBtn"};
  Widget<Button> HPViewWatchBtn{this, "HPViewWatchBtn"};

  std::array<Tween, kHitMarks> mMarkFades;
  size_t mUseIndex = 0;
  Action mBattleGoonCB;
  bool mIsOfferOpen = false;
};

}  // namespace kestrow

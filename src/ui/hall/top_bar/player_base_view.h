#pragma once

#include "core/events/event_manager.h"
#include "core/windows/ui_behavior.h"
#include "engine/ui/widgets.h"
#include "ui/common/widgets/number_roll.h"
#include "ui/common/widgets/shake_transform.h"

namespace kestrow {

/// The top bar's level, gold, diamonds, energy and player id. It follows them while it is active.
class PlayerBaseView : public UIComponent {
 public:
  /// Shows the present values at once, and tells `FlyEffect` where the counters are.
  void Initialize() override;

 private:
  EventTable ListenEvents();
  void OnEnable() override { Events().Register(ListenEvents()); }
  void OnDisable() override { Events().Unregister(ListenEvents()); }

  void OnGoldChange();
  void OnDiamondChange();
  void OnExpChange();
  void OnEnergyChange();
  void OnUpdateUserName();

  Widget<Text> LevelText{this, "LevelText"};
  Widget<Text> ExpText{this, "ExpText"};
  Widget<Slider> ExpSlider{this, "ExpSlider"};
  Widget<Text> UserNameText{this, "UserNameText"};
  Widget<NumberRoll> GoldText{this, "GoldText"};
  Widget<NumberRoll> DiamondText{this, "DiamondText"};
  Widget<Text> EnergyText{this, "EnergyText"};
  Widget<Text> EnergyTimeText{this, "EnergyTimeText"};
  Widget<UiRect> GoldIcon{this, "GoldIcon"};
  Widget<UiRect> DiamondIcon{this, "DiamondIcon"};
  Widget<UiRect> EnergyIcon{this, "EnergyIcon"};
  Widget<ShakeTransformS> GoldShake{this, "Gold"};
  Widget<ShakeTransformS> DiamondShake{this, "Diamond"};
  Widget<ShakeTransformS> EnergyShake{this, "Energy"};
};

}  // namespace kestrow

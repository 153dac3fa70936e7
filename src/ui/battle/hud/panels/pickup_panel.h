#pragma once

#include <deque>

#include "ui/battle/gauges/battle_fly_view.h"
#include "ui/battle/hud/panels/hud_panel.h"
#include "ui/common/items/equip_icon_size_fitter.h"

namespace kestrow {

class UIGettedInfo;
struct EItemInfo;

/// Shows the loot as it reaches the soldier: the run's gold and diamonds on their counters, a notice for every other
/// pickup, and a card for a piece of equipment that the player has never had.
class PickupPanel : public HudPanel {
 public:
  void InitCounters(int gold, int diamonds);
  void OnFlyOver(const EItemInfo& pickup);

 private:
  EventTable Handlers() override;
  void OnFrame() override;
  void OnFlyGold(int gold);
  void OnFlyDiamond(int diamonds);
  void ShowNotice(const EItemInfo& pickup);
  void ShowCard(const EItemInfo& pickup);

  Widget<BattleFlyBaseView> GoldView{this, "GoldView"};
  Widget<BattleFlyBaseView> DiamondView{this, "DiamondView"};
  Widget<Node> GettedInfoRoot{this, "GettedInfoRoot"};
  Widget<Node> GettedInfo{this, "GettedInfo"};
  Widget<Node> Equipment{this, "Equipment"};
  Widget<Image> EquipmentBg{this, "Equipment/Bg"};
  Widget<Text> EquipmentName{this, "Equipment/Name"};
  Widget<EquipIconSizeFitter> EquipmentIcon{this, "Equipment/Icon"};

  /// The notices on the screen, the oldest first.
  std::deque<Ref<UIGettedInfo>> mQueue;
};

}  // namespace kestrow

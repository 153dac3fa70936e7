#pragma once

#include "core/windows/ui_behavior.h"
#include "data/equipment/equip_item.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"
#include "ui/common/widgets/shake_transform.h"

namespace kestrow {

/// The strengthen area of the detail window: what the next level costs, and the attempt to buy it with gold and
/// material or, where one of them is short, with a video.
///
/// A level-up raises `EVENT_ABILITY_CHANGE` (before, after). A video's answer needs neither this view nor its window.
class EquipStrengthenView : public UIComponent {
 public:
  void FillStrengthenCost(const EquipItem& piece);
  /// Answers whether a level was paid for here and now; a level by video comes later, if at all.
  bool LevelUp(const EquipItem& piece, bool isByFreeButton);
  /// The next level can be had, one way or the other.
  bool OffersLevelUp() const { return LevelUpButton.IsActive() || FreeLevelUpButton.IsActive(); }

  Widget<Button> LevelUpButton{this, "LevelUpButton"};
  /// Stands in its place while it is off, and tells why.
  Widget<Button> LevelUpButton2{this, "LevelUpButton2"};
  Widget<Button> FreeLevelUpButton{this, "FreeLevelUpButton"};

 private:
  ItemPicture mMaterial{this, "Material"};
  Widget<Image> MaterialIcon{this, "MaterialIcon"};
  Widget<Text> MaterialNameText{this, "MaterialNameText"};
  Widget<Text> StrengthenCostStuffText{this, "StrengthenCostStuffText"};
  Widget<Text> StrengthenCostGoldText{this, "StrengthenCostGoldText"};
  Widget<Node> CantStrengthenRoot{this, "CantStrengthenRoot"};
  Widget<Node> CantStrengthenLevelLowerRoot{this, "CantStrengthenLevelLowerRoot"};
  Widget<Node> CantStrengthenCostGoldRoot{this, "CantStrengthenCostGoldRoot"};
  Widget<Text> CantStrengthenNumGoldText{this, "CantStrengthenNumGoldText"};
  Widget<ShakeTransformS> StrengthenShake{this, "StrengthenCostRoot"};
};

}  // namespace kestrow

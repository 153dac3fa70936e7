#pragma once

#include <vector>

#include "core/windows/ui_behavior.h"
#include "data/equipment/equip_types.h"
#include "engine/ui/text.h"

namespace kestrow {

class EquipItem;

/// A piece's strengthen level, in words; empty for chips and skins.
std::string LevelLabel(const EquipItem& piece);
/// The bonus of a chip or a skin, in words; empty when it has none.
std::string FirstBonusText(const EquipItem& piece);

/// One row of a piece's property list.
struct EquipDetailBasePropertyItemData {
  int EquipId = 0;
  EquipProperty PropertyId{};
  float Value = 0;
  /// One strengthen level higher; the same as `Value` where no gain is to be shown.
  float NextValue = 0;

  /// The properties that the piece has and that are meant to be listed, rounded as they are shown.
  static std::vector<EquipDetailBasePropertyItemData> RowsOf(const EquipItem& piece, bool showsGain);
};

/// A property's name and value, with the gain of the next strengthen level in green.
class EquipDetailBasePropertyItemView : public UIComponent {
 public:
  void UpdateData(const EquipDetailBasePropertyItemData& row);
  void ShowAbility(int ability, int nextAbility);

 private:
  Widget<Text> nameText{this, "NameText"};
  Widget<Text> valueText{this, "ValueText"};
};

/// A piece's bonus lines, each locked until its strengthen level. It hides for a piece that has none.
class EquipDetailAdditionPropertyView : public UIComponent {
 public:
  void ChangeState(const std::vector<int>& transformIds, int strengthenCount);
};

}  // namespace kestrow

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "core/windows/loop_item_view.h"
#include "data/equipment/equip_item.h"

namespace kestrow {

class EquipBagItemView;

/// False for a weapon skin that is made for another weapon than the one worn; true for every other skin.
bool FitsWornWeapon(const EquipItem& skin);

/// The grid of the unworn pieces of one bag tab. A tap opens a piece's window, or wears or tries on a skin.
///
/// Raises `EVENT_SKIN_TRY_WEAR` (equipment id, bool on), and `EVENT_SKIN_TRY_WEAR_RESET` on every tab without skins.
class EquipBagView : public UIComponent {
 public:
  /// Wears the piece of that uid, which the cell shows.
  using EquipAction = Delegate<void(int64_t, Ref<EquipBagItemView>)>;

  /// A switch that the player makes clears the new marks of the tab that is left.
  void ShowBag(EquipBagViewItemType type, EquipAction equipAction, bool isByInteraction);
  /// The cell of the tab's first piece; empty when it has none.
  Ref<Node> FirstCell() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  EventTable Handlers();

  LoopList& List() const;
  void ChangeViewData();
  void FindAbilityHigherEquip(const std::vector<EquipItemPtr>& pieces);
  BagCell OnGetItemData(int index) const;
  void OnEquipDataChanged();
  void Redraw();

  void OnClickItem(int index, Ref<EquipBagItemView> cell);
  void OnClickSkin(const EquipItem& skin, Ref<EquipBagItemView> cell);

  /// By `EquipBagViewSizeType`.
  std::array<Widget<LoopList>, 5> mLists{{{this, "SmallScrollRect"},
                                          {this, "BigScrollRect"},
                                          {this, "BigSkinScrollRect"},
                                          {this, "SmallSkinScrollRect"},
                                          {this, "ChipScrollRect"}}};
  /// Says that the chip bag holds nothing yet, over its empty grid.
  Widget<Node> EmptyChipRoot{this, "EmptyChipRoot"};
  EventMangerBase mCellEvents;
  EquipAction mEquipEquipmentAction;
  EquipBagViewItemType mBagViewItemType = EquipBagViewItemType::None;
  std::vector<BagCell> mCurViewDatas;
  /// The pieces that have this power at level 1 are marked as stronger than the worn one.
  std::optional<int> mHigherAbility;
  /// The equipment id that is being tried on, for each type of skin.
  OrderedMap<EquipType, int> mCurrentTrySkin;
};

}  // namespace kestrow

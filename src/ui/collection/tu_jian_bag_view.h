#pragma once

#include <vector>

#include "base/delegate.h"
#include "core/events/event_manager.h"
#include "core/windows/loop_item_view.h"
#include "data/collection/player_tu_jian_proxy.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// One family of the collection: its best piece's icon and quality, a lock until it is collected, and a mark while
/// it is tried on.
class TuJianItemView : public LoopItemView {
 public:
  void UpdateData(int index) override;

 protected:
  void OnActive() override;
  void OnSleep() override;

 private:
  void OnClickLook();
  void OnClickItem();

  Widget<Image> m_Icon{this, "Icon"};
  Widget<Image> m_Quality{this, "Quality"};
  Widget<Node> m_Select{this, "Select"};
  Widget<Node> m_Lock{this, "Lock"};
  Widget<Button> m_Look{this, "Look"};
  Widget<Button> m_Click{this, "Click"};
  TuJianItemPtr mItem;
};

/// The families of one tab and the try-on: one family per equipment type, worn by the collection's figure or shown
/// alone as one model. Nothing of the player's equipment changes.
class TuJianBagView : public UIComponent {
 public:
  void OnCreate() override;

  void ShowBag(EquipBagViewItemType tab);
  void ShowRole();
  void ShowEquipment();
  void ResetSelect();
  void Refresh();
  int GetDataCount() const { return static_cast<int>(mCurViewDatas.size()); }

  bool IsChange() const { return mIsChange; }
  const std::vector<TuJianItemPtr>& SelectItems() const { return mSelectItems; }

  /// Told whenever the try-on starts or stops differing from what is worn.
  Delegate<void(bool)> ChangeAction;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetIsChange(bool isChange);
  LoopList& ActiveList() const;
  int GetCurViewSelectEquipId() const;
  void ChangeEquip3D(int equipId);
  void OnClickItem(int index);
  void OnLookEquip(int equipId);
  void CheckIsChange();

  Widget<LoopList> mSmallScrollRect{this, "SmallScrollRect"};
  Widget<LoopList> m_BigScrollRect{this, "BigScrollRect"};
  Widget<Text> m_EquipmentNameText{this, "EquipmentNameText"};
  Widget<Node> m_Equip3D{this, "Equip3D"};
  Widget<Node> m_Role3D{this, "Role3D"};
  EventMangerBase mCellEvents;

  std::vector<TuJianItemPtr> mSelectItems;
  EquipBagViewItemType mBagViewItemType = EquipBagViewItemType::None;
  bool mIsChange = false;
  bool mIsShowRole = true;
  std::vector<TuJianItemPtr> mCurViewDatas;
};

}  // namespace kestrow

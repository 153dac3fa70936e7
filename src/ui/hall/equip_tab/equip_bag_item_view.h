#pragma once

#include "core/windows/loop_item_view.h"
#include "data/equipment/equip_item.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

/// The cell of a piece of gear or a chip in a list whose rows are `BagCell`s. It shows the marks that the list has set
/// on the piece, and reports a tap to the list's owner as `EVENT_EQUIP_BAG_SELECT_ITEM` (index, cell).
class EquipBagItemView : public LoopItemView {
 public:
  void UpdateData(int index) override;
  /// Null in an empty cell.
  const EquipItemPtr& Piece() const { return mPiece; }
  /// What is copied to fly to the worn slot.
  virtual Ref<Node> FlyingLook() const { return GetNode(); }

 protected:
  void OnCreate() override;
  virtual void OnClick();

  ItemPicture mPicture{this};
  Widget<Node> mNewTag{this, "NewTag"};

 private:
  EquipItemPtr mPiece;
  Widget<Button> mButton{this, ""};
  Widget<Node> mEmptyBg{this, "EmptyBg"};
  Widget<Node> mSelectFrame{this, "SelectFrame"};
  Widget<Node> mHigherTag{this, "HigherTag"};
  Widget<Node> mDontBatchTag{this, "DontBatchTag"};
  Widget<Text> mLevelText{this, "LevelText"};
};

}  // namespace kestrow

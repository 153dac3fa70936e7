#pragma once

#include "core/windows/loop_item_view.h"
#include "ui/common/items/item_picture.h"

namespace kestrow {

struct BaseItem;

/// The reward cell: an item's icon in its quality frame, and the amount. Its layout is a `<cell>`.
class LoopItemBaseView : public LoopItemView {
 public:
  /// Shows the list's row, which must be a `BaseItem`; for anything else the cell hides.
  void UpdateData(int index) override;
  /// Null hides the cell.
  virtual void UpdateData(const BaseItem* item);
  void UpdateData(const BaseItem& item) { UpdateData(&item); }
  void Show(bool isShown) { GetNode()->SetActive(isShown); }

  int ItemId() const { return mId; }

 protected:
  ItemPicture mPicture{this};
  Widget<Text> mCountText{this, "CountText"};
  int mId = 0;
};

}  // namespace kestrow

/*
 * Fills a reward cell from its list row or from an item passed directly.
 */
#include "ui/common/items/loop_item_base_view.h"

#include "core/util/string_util.h"
#include "data/items/base_item.h"

namespace kestrow {

KESTROW_COMPONENT(LoopItemBaseView);

void LoopItemBaseView::UpdateData(int) {
  const std::optional<BaseItem> item = GetData<BaseItem>();
  UpdateData(item ? &*item : nullptr);
}

void LoopItemBaseView::UpdateData(const BaseItem* item) {
  // The cell is also shown again here, after an earlier null hid it; while hidden it keeps its
  // last id.
  Show(item != nullptr);
  if (!item) return;
  mId = item->id;
  mPicture.Show(mId);
  mCountText->SetText("x" + StringUtil::FormatNumberToString(item->value));
}

}  // namespace kestrow

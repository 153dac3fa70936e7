/*
 * Fills one list cell with an item's icon, frame, fragment mark and count. The overload that takes
 * an index ignores it, fetches the cell's own data and passes it to the pointer overload, which
 * hides the cell when there is none.
 */
#include "ui/common/widgets/loop_item_base_view.h"

#include "core/util/string_util.h"
#include "core/windows/ui_tools.h"
#include "data/logic_util.h"

namespace kestrow {

KESTROW_COMPONENT(LoopItemBaseView);

void LoopItemBaseView::UpdateData(int) {
  const std::optional<BaseItem> item = GetData<BaseItem>();
  // The pointer is to a local copy and must not be kept after the call.
  UpdateData(item ? &*item : nullptr);
}

void LoopItemBaseView::UpdateData(const BaseItem* item) {
  Show(item != nullptr);
  if (!item) return;
  mId = item->id;
  const ItemType kind = LogicUtil::GetTypeById(mId);
  if (kind == ItemType::Equip || kind == ItemType::EquipFragment) mEquipQuality.SetActive(true);
  mFramgentRoot.SetActive(kind == ItemType::EquipFragment);
  UITools::FillQualityImage(mEquipQuality, LogicUtil::GetItemFrameQuality(mId));
  UITools::FillIcon(LogicUtil::GetItemIcon(mId), mImage);
  mCountText->SetText("x" + StringUtil::FormatNumberToString(item->value));
}

}  // namespace kestrow

/*
 * Previews the gear that a chest kind may give; nothing is granted here. The kind is stored before
 * the window shows, since the show reads it to build the list. The list then goes to the scroll,
 * whose rows each look up their own item in the equipment table.
 */
#include "ui/shop/chests/supply_box_detail_win.h"

#include <algorithm>

#include "core/language/language_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "engine/ui/widgets.h"

namespace kestrow {

/// A piece of gear that a chest may give: its name, icon and quality frame.
class SupplyDropItemView : public LoopItemView {
 public:
  void UpdateData(int /*index*/) override {
    const std::optional<BaseItem> item = GetData<BaseItem>();
    const EquipmentData* row = item ? Tables().CfgEquipment.Find(item->id) : nullptr;
    // A row without data, or with an id that the equipment table lacks, hides itself rather than
    // show blank or old content.
    GetNode()->SetActive(row != nullptr);
    if (!row) return;
    TitleText->SetText(LanguageUtil::GetLanguage(row->nameKey));
    UITools::FillIcon(row->icon, ItemImage);
    // The quality sits in the hundreds and thousands digits of the id: 1020304 leaves 304 after
    // the remainder, and the division gives 3.
    UITools::FillQualityImage(ColorImage, item->id % 10000 / 100);
  }

 private:
  Widget<Text> TitleText{this, "TitleText"};
  Widget<Image> ItemImage{this, "ItemImage"};
  Widget<Image> ColorImage{this, "ColorImage"};
};

struct SupplyBoxDetailBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> TitleText{this, "Title"};
  Widget<LoopList> DropInfoScroll{this, "DropInfoScroll"};
};

KESTROW_COMPONENT(SupplyDropItemView);
KESTROW_COMPONENT(SupplyBoxDetailBhvr);
KESTROW_WINDOW(SupplyBoxDetailWin, SupplyBoxDetail);

void SupplyBoxDetailWin::ShowByType(ChestBoxType kind) {
  mType = kind;
  Show();
}

std::vector<BaseItem> SupplyBoxDetailWin::GetRewards() const {
  const PlayerChestProxy& chests = *DB().PlayerChestProxy;
  // Only the branch-chapter chests keep a list; the other kinds, which the event rows give, are read afresh so that
  // their preview is never an empty box.
  const bool isKept = mType >= ChestBoxType::BranchChapterC_1 && mType <= ChestBoxType::BranchChapterC_4;
  std::vector<BaseItem> rewards;
  for (const int id : isKept ? chests.GetItemListForShow(mType) : chests.GetAllItemForShow(mType)) {
    // The chest proxy gives bare ids, so each entry stands for one piece.
    rewards.push_back({id, 1});
  }
  // The key is the quality's order number first and the id second, so pieces of the same quality
  // stand by rising id.
  std::ranges::stable_sort(rewards, {}, [](const BaseItem& item) {
    return std::pair(LogicUtil::GetQualityOrderIdByEquipQuality(LogicUtil::GetEquipQuality(item.id)), item.id);
  });
  return rewards;
}

void SupplyBoxDetailWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void SupplyBoxDetailWin::OnShow() {
  Window::OnShow();
  mUIRes()->TitleText->SetText(LanguageUtil::GetLanguage("ActiveCorposeBox"));
  mUIRes()->DropInfoScroll->ShowRows(GetRewards());
}

}  // namespace kestrow

#include "data/items/base_item.h"
#include "data/items/item_type.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/idle/income/idle_claim.h"

namespace kestrow {

/// The reward cell of the idle windows. While one of them shows, gold goes without its bonus mark; once hidden, the
/// mark stays hidden in the recycled cell.
class fangzhiItemBase : public LoopItemBaseView {
 public:
  void UpdateData(int) override {
    const std::optional<BaseItem> item = GetData<BaseItem>();
    LoopItemBaseView::UpdateData(item ? &*item : nullptr);
    if (item) ShowAddtionGold(item->id);
  }

 private:
  void ShowAddtionGold(int id) {
    if (LogicUtil::GetTypeById(id) != ItemType::Gold || !IsIdleWindowShown()) return;
    AddText.SetActive(false);
    GreenImage.SetActive(false);
  }

  Widget<Node> GreenImage{this, "GreenImage"};
  Widget<Text> AddText{this, "AddText"};
};

KESTROW_COMPONENT(fangzhiItemBase);

}  // namespace kestrow

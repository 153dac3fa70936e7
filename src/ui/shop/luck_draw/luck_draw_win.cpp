/*
 * Lists the wheel's prizes with their chances in a panel over the window. Showing the window opens
 * the panel, which sizes its list by the wheel proxy's item list; each cell then finds its draw
 * id, table row and chance from its index alone. Closing runs the other way: the panel empties its
 * list, hides itself and calls back into the window, which hides too.
 */
#include "ui/shop/luck_draw/luck_draw_win.h"

#include "base/rounding.h"
#include "base/text/format.h"
#include "battle/idle/luck_draw/player_luck_draw_proxy.h"
#include "core/language/language_util.h"
#include "core/util/string_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/reward_rows.h"
#include "engine/ui/widgets.h"
#include "ui/shop/luck_draw/luck_draw_item.h"

namespace kestrow {
namespace {

constexpr float kScrollSpeed = 5000;

}  // namespace

/// One prize of the wheel with its amount and shown chance.
class LuckDrawProbabilityItem : public LoopItemView {
 public:
  void UpdateData(int index) override {
    const PlayerLuckDrawProxy& wheel = *DB().PlayerLuckDrawProxy;
    mDrawId = wheel.GetProbabilityDrawIdByIndex(index);
    GetNode()->SetName("Cell " + std::to_string(index));
    const LuckyDrawData* row = Tables().CfgLuckyDraw.Find(mDrawId);
    if (!row) return;
    const ItemType kind = LogicUtil::GetTypeById(row->rewards);
    std::string nameKey;
    if (kind == ItemType::Equip) {
      if (const EquipmentData* equipment = Tables().CfgEquipment.Find(row->rewards)) {
        nameKey = equipment->nameKey;
        // Gear carries its quality in the thousands and hundreds digits of its id: one ending in
        // 0305 leaves 305, and 305 / 100 gives 3.
        UITools::FillQualityImage(ColorImage, row->rewards % 10000 / 100);
      }
    } else if (const ItemBaseData* item = Tables().CfgItemBase.Find(row->rewards)) {
      nameKey = item->nameKey;
      const bool hasQuality = kind == ItemType::StrengthenStuff || kind == ItemType::ChipBox;
      // Here the quality is the last digit, so an id ending in 4 gets frame 4. Other kinds have no
      // quality in their id and take frame 0.
      UITools::FillQualityImage(ColorImage, hasQuality ? row->rewards % 10 : 0);
    }
    ShowLuckDrawIcon(ItemImageList, row->rewards, row->itemIcon);
    const std::string name = nameKey.empty() ? std::string() : LanguageUtil::GetLanguage(nameKey);
    const std::string count =
        Format(LanguageUtil::GetLanguage("SignRewardCount_01"), StringUtil::FormatNumberToString(row->num));
    // Without a table row or name key the amount stands alone, with no leading space.
    NameText->SetText(name.empty() ? count : name + " " + count);
    // As a percentage of two places, so that 0.3 reads 30 and not 30.000000000000004.
    const double percent = RoundTo(wheel.GetDrawItemProbabilityById(mDrawId) * 100, 2, Rounding::HalfEven);
    ProbabilityText->SetText(Format(LanguageUtil::GetLanguage("ChestProbability_01"), percent));
  }

 private:
  Widgets<Image> ItemImageList{this, "ItemImage", 4};
  Widget<Text> NameText{this, "NameText"};
  Widget<Text> ProbabilityText{this, "ProbabilityText"};
  Widget<Image> ColorImage{this, "ColorImage"};
  int mDrawId = 0;
};

/// The panel of the chances: shown touch-blocking over the window, and emptied when it closes.
class LuckDrawProbabilityView : public UIComponent {
 public:
  void ShowView(Action cb) {
    mCb = std::move(cb);
    ViewCanvasGroup->SetAlpha(1);
    ViewCanvasGroup->SetBlocksRaycasts(true);
    SetScroll();
  }
  void HideView() {
    // The node stays active, so transparency alone is not enough: the raycasts go off too, or the
    // unseen panel would still catch touches.
    ViewCanvasGroup->SetAlpha(0);
    ViewCanvasGroup->SetBlocksRaycasts(false);
  }

 private:
  void OnEnable() override {
    // The exchange returns the old flag, so only the first enabling adds the handler, however
    // often the node is switched off and on.
    if (std::exchange(mIsWired, true)) return;
    CloseButton->OnClick.Add(this, &LuckDrawProbabilityView::OnClickCloseButton);
  }
  void RemoveAllListen() override {
    if (CloseButton) CloseButton->OnClick.Remove({this, &LuckDrawProbabilityView::OnClickCloseButton});
  }

  void SetScroll() {
    // The count comes from one proxy call and the cells' ids from another,
    // GetProbabilityDrawIdByIndex, so that one must accept each index below this size.
    InfoScroll->RefillWith(DB().PlayerLuckDrawProxy->LuckDarwItemList().size());
    InfoScroll->ScrollToCell(0, kScrollSpeed);
  }

  void OnClickCloseButton() {
    InfoScroll->SetCount(0);
    InfoScroll->Refill();
    HideView();
    // Comes last because the callback hides the whole window; by then the list is empty and the
    // panel no longer takes touches.
    if (mCb) mCb();
  }

  Widget<CanvasGroup> ViewCanvasGroup{this, ""};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LoopList> InfoScroll{this, "InfoScroll"};
  Action mCb;
  bool mIsWired = false;
};

struct LuckDrawBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<LuckDrawProbabilityView> ProbabilityView{this, "ProbabilityView"};

 protected:
  void RemoveAllListen() override {
    if (CloseButton) CloseButton->OnClick.Clear();
  }
};

KESTROW_COMPONENT(LuckDrawProbabilityItem);
KESTROW_COMPONENT(LuckDrawProbabilityView);
KESTROW_COMPONENT(LuckDrawBhvr);
KESTROW_WINDOW(LuckDrawWin, LuckDraw);

void LuckDrawWin::OnSetBehavior() { mUIRes()->CloseButton->OnClick.Add(this, &LuckDrawWin::OnClickCloseButton); }

void LuckDrawWin::OnShow() {
  Window::OnShow();
  ShowProView();
}

void LuckDrawWin::ShowProView() {
  mUIRes()->ProbabilityView->ShowView({this, [this] { Hide(); }});
}

}  // namespace kestrow

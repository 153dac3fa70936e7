/*
 * Sets two owned pieces side by side and marks whether the selected one is stronger than the worn
 * one. ShowByData keeps the two uids, and OnShow looks the pieces up and gives each view its own
 * piece and the other's ability. The detail window stays open behind with its content switched
 * off, so both ways out of here have to deal with it as well.
 */
#include "ui/hall/equip_detail/equip_compare_win.h"

#include "core/util/string_util.h"
#include "core/windows/panel_manager.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_detail/equip_property_views.h"

namespace kestrow {

struct SingleEquipCompareView : UIComponent {
  // An arrow appears only on the piece that is not worn: 120 against a worn 100 shows up, 80 shows
  // down, and equal values show neither. Cancelling is offered on that side too.
  void UpdateData(const EquipItem& piece, int otherAbility, bool isCurEquipment) {
    m_Head.Show(piece.EquipId());
    m_LevelText->SetText(LevelLabel(piece));
    m_AbilityText->SetText(StringUtil::FormatNumberToString(piece.Ability()));
    m_CompareUp.SetActive(!isCurEquipment && piece.Ability() > otherAbility);
    m_CompareDown.SetActive(!isCurEquipment && piece.Ability() < otherAbility);
    m_AdditionPropertyRoot.SetActive(piece.EquipQuality() != EquipQuality::Green);
    m_CurEquipTag.SetActive(isCurEquipment);
    m_CancleButton.SetActive(!isCurEquipment);
  }

  EquipHead m_Head{this};
  Widget<Text> m_LevelText{this, "LevelText"};
  Widget<Text> m_AbilityText{this, "AbilityText"};
  Widget<Node> m_CompareUp{this, "CompareUp"};
  Widget<Node> m_CompareDown{this, "CompareDown"};
  Widget<Node> m_AdditionPropertyRoot{this, "AdditionPropertyRoot"};
  Widget<Node> m_CurEquipTag{this, "CurEquipTag"};
  Widget<Button> m_CancleButton{this, "CancleButton"};
};

struct EquipCompareBhvr : UIBehavior {
  Widget<SingleEquipCompareView> SelectEquipCompareView{this, "SelectEquip"};
  Widget<SingleEquipCompareView> CurEquipCompareView{this, "CurEquip"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(SingleEquipCompareView);
KESTROW_COMPONENT(EquipCompareBhvr);
KESTROW_WINDOW(EquipCompareWin, EquipCompare);

void EquipCompareWin::ShowByData(int64_t selectUid, int64_t curEquipUid, ShownAction onShown) {
  // The uids are stored before Show, since OnShow looks the pieces up by them.
  mSelectUid = selectUid;
  mCurEquipUid = curEquipUid;
  Show(std::move(onShown));
}

void EquipCompareWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add([this] {
    // Closing takes the detail window along; left open, it would remain without its content.
    GetWindow<EquipDetailWin>()->Hide();
    Hide();
  });
  mUIRes()->SelectEquipCompareView->m_CancleButton->OnClick.Add([this] {
    // The content that GoCompare switched off is brought back before this window goes.
    GetWindow<EquipDetailWin>()->BackFromCompare();
    Hide();
  });
}

void EquipCompareWin::OnShow() {
  Window::OnShow();
  const EquipItemPtr selected = DB().PlayerEquipProxy->GetEquipByUid(mSelectUid);
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetEquipByUid(mCurEquipUid);
  // If either uid finds no piece, the views are left untouched, as neither side can be judged
  // without the other.
  if (!selected || !worn) return;
  mUIRes()->SelectEquipCompareView->UpdateData(*selected, worn->Ability(), false);
  mUIRes()->CurEquipCompareView->UpdateData(*worn, selected->Ability(), true);
}

}  // namespace kestrow

/*
 * Fills the window of a single chip and lets the player put it on or take it off. OnShow picks one
 * of three states from the slot's lock and from whether the chip is worn, and the buttons then act
 * on the same mEquipItem. The chip tutorial's step 6 is offered once the window has opened and is
 * completed by the equip button.
 */
#include "ui/hall/equip_detail/equip_chip_detail_win.h"

#include "data/equipment/equip_rules.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_detail/equip_property_views.h"
#include "ui/hall/equip_tab/equip_guide.h"

namespace kestrow {

struct EquipChipDetailBhvr : UIBehavior {
  EquipHead Head{this};
  Widget<Text> EquipSkillDescText{this, "EquipSkillDescText"};
  Widget<Text> LockText{this, "LockText"};
  Widget<Button> EquipButton{this, "EquipButton"};
  Widget<Button> UnequipButton{this, "UnequipButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(EquipChipDetailBhvr);
KESTROW_WINDOW(EquipChipDetailWin, EquipChipDetail);

void EquipChipDetailWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add([this] { Hide(); });
  mUIRes()->UnequipButton->OnClick.Add([this] { OnClickUnequip(); });
  mUIRes()->EquipButton->OnClick.Add([this] {
    // The tutorial step is completed before Wear, so it is settled by the time the chip changes
    // hands.
    DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Chip, 6);
    Wear();
  });
}

void EquipChipDetailWin::OnShow() {
  EquipChipDetailBhvr& view = *mUIRes();
  view.Head.Show(mEquipItem->EquipId());
  view.EquipSkillDescText->SetText(FirstBonusText(*mEquipItem));
  // An open slot shows either the equip or the unequip button, and a closed one shows only the
  // lock text. All three are set on each showing, so nothing stays from the chip before.
  const bool isOpen = LogicUtil::CheckChipUnlock(mEquipItem->EquipType());
  view.EquipButton.SetActive(isOpen && !IsWorn());
  view.UnequipButton.SetActive(isOpen && IsWorn());
  view.LockText.SetActive(!isOpen);
  if (!isOpen) view.LockText->SetText(LogicUtil::GetChipUnlockChapterString(mEquipItem->EquipType(), false));
  PieceWindow::OnShow();
}

void EquipChipDetailWin::OnOpenAniComplete() {
  PieceWindow::OnOpenAniComplete();
  ForceOrPassGuideStep(GuideType::Chip, 6, mUIRes()->EquipButton.GetNode(), 6);
}

}  // namespace kestrow

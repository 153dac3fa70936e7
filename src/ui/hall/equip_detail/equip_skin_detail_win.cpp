/*
 * Shows one skin with either a button to wear it or one to take it off, and moves the skin guide
 * along. Steps 4, 9 and 14 point at the equip button once the opening animation is over, and
 * `OnClickEquip` completes them after the skin is worn.
 */
#include "ui/hall/equip_detail/equip_skin_detail_win.h"

#include "data/guide/player_guide_proxy.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_tab/equip_guide.h"

namespace kestrow {
namespace {

/// A step that only talks, and ends with a tap anywhere.
void CheckSkinTalkGuide(int step, Action onComplete = {}) {
  // The callback copies `step` and `onComplete`, because the tap comes after this function has
  // returned.
  const Action complete = [=] { DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Skin, step, onComplete); };
  DB().PlayerGuideProxy->TryActiveGuideStep(GuideType::Skin, step, {}, {.isHideHand = true, .clickBgAction = complete});
}

}  // namespace

struct EquipSkinDetailBhvr : UIBehavior {
  EquipHead Head{this};
  Widget<Node> IsCurEquip{this, "CurEquipTag"};
  Widget<Button> EquipButton{this, "EquipButton"};
  Widget<Button> UnequipButton{this, "UnequipButton"};
  Widget<Button> CloseButton{this, "CloseButton"};
};

KESTROW_COMPONENT(EquipSkinDetailBhvr);
KESTROW_WINDOW(EquipSkinDetailWin, EquipSkinDetail);

void EquipSkinDetailWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add([this] { Hide(); });
  mUIRes()->UnequipButton->OnClick.Add([this] { OnClickUnequip(); });
  mUIRes()->EquipButton->OnClick.Add(this, &EquipSkinDetailWin::OnClickEquip);
}

void EquipSkinDetailWin::OnShow() {
  EquipSkinDetailBhvr& view = *mUIRes();
  view.Head.Show(mEquipItem->EquipId());
  view.IsCurEquip.SetActive(IsWorn());
  view.UnequipButton.SetActive(IsWorn());
  view.EquipButton.SetActive(!IsWorn());
  PieceWindow::OnShow();
}

void EquipSkinDetailWin::OnOpenAniComplete() {
  PieceWindow::OnOpenAniComplete();
  for (const int step : {4, 9, 14}) ForceOrPassGuideStep(GuideType::Skin, step, mUIRes()->EquipButton.GetNode(), step);
}

void EquipSkinDetailWin::OnClickEquip() {
  // `Wear` comes first and also hides the window, so what follows works on the guide alone and
  // touches no view.
  Wear();
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  // The two steps after each of these lead to the skin panel, where the player is already.
  for (const int step : {4, 9}) {
    // A step that was not completed skips nothing. Completing 4 jumps over 5 and 6, and completing
    // 9 jumps over 10 and 11.
    if (!guide.TryCompleteGuideStep(GuideType::Skin, step)) continue;
    guide.JumpGuideStep(GuideType::Skin, step + 1);
    guide.JumpGuideStep(GuideType::Skin, step + 2);
  }
  // The talk steps are chained: the tap that ends 15 opens 16.
  if (guide.TryCompleteGuideStep(GuideType::Skin, 14)) CheckSkinTalkGuide(15, [] { CheckSkinTalkGuide(16); });
}

}  // namespace kestrow

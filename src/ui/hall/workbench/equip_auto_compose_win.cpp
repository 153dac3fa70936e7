/*
 * Lets the player tick the compose proxy's automatic proposals and carries out those left ticked.
 * The rows keep no copy: each reads its entry of `CurCanAutoComposeList` by index and sends its
 * tick back through the proxy, so the list must have been filled for a tab before the window
 * shows. Showing resets the ticks, draws the rows and then decides on the confirm button; later
 * the button follows `EVENT_CLICK_AUTO_COMPOSE_ITEM`.
 */
#include "ui/hall/workbench/equip_auto_compose_win.h"

#include "core/language/language_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_type.h"
#include "engine/ui/widgets.h"
#include "ui/common/items/item_picture.h"
#include "ui/hall/equip_tab/equip_guide.h"
#include "ui/hall/workbench/equip_compose_win.h"

namespace kestrow {
namespace {

constexpr GuideType kTutorials[] = {GuideType::Compose, GuideType::ChipCompose};
constexpr int kConfirmStep = 4;

/// One proposal: its input, how many of them, its result and its tick.
class EquipAutoComposeListItemView : public LoopItemView {
  void OnCreate() override {
    // The index is asked for at the time of the change and not captured here, because a recycled
    // cell may stand for another row by then.
    mIsSelectToggle->OnValueChanged.Add(
        this, [this](bool isOn) { DB().PlayerEquipComposeProxy->ChangeCurCanAutoComposeItemState(Index(), isOn); });
  }

  void UpdateData(int index) override {
    // `at` throws past the end, so the scroll's row count has to be refilled whenever the list
    // shrinks.
    const EquipComposeListItem& proposal =
        DB().PlayerEquipComposeProxy->CurCanAutoComposeList.at(static_cast<size_t>(index));
    mBaseItem.Show(proposal.BaseEquipId);
    mTargetItem.Show(proposal.TargetEquipId);
    numText->SetText(fmt::format("x{}", proposal.BaseEquipUidList.size()));
    mNameText->SetText(LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(proposal.TargetEquipId)));
    // Set silently, as drawing a row would otherwise report a change and write it back to the
    // proxy.
    mIsSelectToggle->SetOnSilently(proposal.IsSelectToCompose);
  }

  ItemPicture mBaseItem{this, "Base"};
  ItemPicture mTargetItem{this, "Target"};
  Widget<Text> numText{this, "Base/CountText"};
  Widget<Text> mNameText{this, "NameText"};
  Widget<Toggle> mIsSelectToggle{this, "IsSelectToggle"};
};

}  // namespace

struct EquipAutoComposeBhvr : UIBehavior {
  Widget<LoopList> ItemScroll{this, "ItemScroll"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> ConfirmButton{this, "ConfirmButton"};
};

KESTROW_COMPONENT(EquipAutoComposeListItemView);
KESTROW_COMPONENT(EquipAutoComposeBhvr);
KESTROW_WINDOW(EquipAutoComposeWin, EquipAutoCompose);

EventTable EquipAutoComposeWin::ListenEvents() {
  return {{EventName::EVENT_CLICK_AUTO_COMPOSE_ITEM, {this, &EquipAutoComposeWin::CheckComposeButtom}}};
}

void EquipAutoComposeWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, &EquipAutoComposeWin::Hide);
  mUIRes()->ConfirmButton->OnClick.Add(this, &EquipAutoComposeWin::OnClickConfirm);
}

void EquipAutoComposeWin::OnShow() {
  Window::OnShow();
  // Comes before the rows are drawn, since they read their ticks from the list as they appear.
  DB().PlayerEquipComposeProxy->ResetCurCanAutoComposeListIsSelect();
  ShowProposals();
  CheckComposeButtom();
}

void EquipAutoComposeWin::ShowProposals() {
  mUIRes()->ItemScroll->RefillWith(DB().PlayerEquipComposeProxy->CurCanAutoComposeList.size());
}

void EquipAutoComposeWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  for (const GuideType tutorial : kTutorials) {
    ForceOrPassGuideStep(tutorial, kConfirmStep, mUIRes()->ConfirmButton.GetNode(), kConfirmStep);
  }
}

void EquipAutoComposeWin::OnHide() {
  Window::OnHide();
  // The tutorial goes on in the workbench behind this window; the call does nothing if that is no
  // longer active.
  GetWindow<EquipComposeWin>()->CheckCloseGuide();
}

void EquipAutoComposeWin::CheckComposeButtom() {
  // With nothing ticked the count is 0 and the button goes away.
  mUIRes()->ConfirmButton.SetActive(DB().PlayerEquipComposeProxy->GetCurSelectCanComposeToAutoMixNum() > 0);
}

void EquipAutoComposeWin::OnClickConfirm() {
  for (const GuideType tutorial : kTutorials) DB().PlayerGuideProxy->TryCompleteGuideStep(tutorial, kConfirmStep);
  // What is left to propose has changed by now, and the list may still be dragged while the window closes.
  DB().PlayerEquipComposeProxy->DoAutoCompose({this, [this] {
                                                 ShowProposals();
                                                 Hide();
                                               }});
}

}  // namespace kestrow

/*
 * Runs the workbench: switches between its four tabs, mirrors the compose proxy's selection in the
 * open tab's area and buttons, and moves the tutorials along. A tab switch runs through
 * `OnActiveToggle`, which refills the bag and the proposals, then `OnRefreshComposeView`, which
 * draws the selection, and last `RefreshComposeButtonState`. Events enter this chain at the depth
 * they need. The selection and the proposals live in the proxy, while the window keeps just its
 * tabs and whether a finger is due.
 */
#include "ui/hall/workbench/equip_compose_win.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "ui/hall/equip_tab/equip_guide.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/workbench/compose_areas.h"
#include "ui/hall/workbench/decompose_windows.h"
#include "ui/hall/workbench/equip_auto_compose_win.h"
#include "ui/hall/workbench/equip_compose_bag_view.h"

namespace kestrow {
namespace {

using enum ComposeItemType;

// The size of this array is also the number of toggles, red points and areas that are bound, so
// `IndexOf` must stay below it for each entry.
constexpr ComposeItemType kTabs[] = {LargeItem, SmallItem, Material, Chip};
constexpr float kGuideDelay = 0.3f;

// A tab of value 1 gets index 0, and one of value 4 gets index 3. A value of 0 would wrap round to
// the largest `size_t`, so only the entries of `kTabs` may be passed.
size_t IndexOf(ComposeItemType tab) { return static_cast<size_t>(tab) - 1; }

}  // namespace

struct EquipComposeBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> BgCloseButton{this, "BgCloseButton"};
  Widget<EquipComposeBagView> BagView{this, "BagView"};
  Widget<Text> TipText{this, "TipText"};

  // One of each for a tab.
  Widgets<Toggle> Toggles{this, "Toggle", std::size(kTabs)};
  Widgets<Node> RedPoints{this, "RedPoint", std::size(kTabs)};
  Widgets<Node> Areas{this, "Area", std::size(kTabs)};

  Widget<Button> ComposeButton{this, "ComposeButton"};
  Widget<Button> ComposeGrayButton{this, "ComposeGrayButton"};
  Widget<Button> AutoComposeButton{this, "AutoComposeButton"};
  // A plain node that takes no taps, unlike `ComposeGrayButton`, which answers with a toast.
  Widget<Node> AutoComposeGrayButton{this, "AutoComposeGrayButton"};
  Widget<Button> DeComposeButton{this, "DeComposeButton"};
};

KESTROW_COMPONENT(EquipComposeBhvr);
KESTROW_WINDOW(EquipComposeWin, EquipCompose);

void EquipComposeWin::ShowByComposeType(ComposeItemType tab) {
  // Stored before `Show`, because `OnShow` reads it to choose the tab.
  mBeginShowType = tab;
  Show();
}

EventTable EquipComposeWin::ListenEvents() {
  // A change of the selection redraws just the area and the buttons. Decomposing and automatic
  // composing change the pieces themselves, so they go through `RefreshView`, which loads the bag
  // again and drops the selection.
  return {{EventName::EVENT_CLICK_COMPOSE_ITEM, {this, &EquipComposeWin::OnRefreshComposeView}},
          {EventName::EVENT_CLICK_MATERIAL_COMPOSE_ITEM, {this, &EquipComposeWin::RefreshComposeButtonState}},
          {EventName::EVENT_EQUIP_DECOMPOSE, {this, &EquipComposeWin::RefreshView}},
          {EventName::EVENT_AUTO_COMPOSE_EQUIP, {this, &EquipComposeWin::RefreshView}},
          {EventName::EVENT_COMPOSE_COMPLETE_AFTER_SHOW_REWARD, {this, &EquipComposeWin::CheckMaterialGuide}}};
}

void EquipComposeWin::OnSetBehavior() {
  EquipComposeBhvr& view = *mUIRes();
  for (const ComposeItemType tab : kTabs) {
    view.Toggles[IndexOf(tab)]->OnValueChanged.Add([this, tab](bool isOn) {
      // The toggle that goes off reports as well; without this check it would open the tab that is
      // being left.
      if (!isOn) return;
      // A quick player may be here before the tutorial has pointed the way.
      if (tab == Material) DB().PlayerGuideProxy->JumpGuideStep(GuideType::Material, 3);
      OnActiveToggle(tab);
    });
  }
  view.CloseButton->OnClick.Add(this, &EquipComposeWin::OnClickClose);
  view.BgCloseButton->OnClick.Add(this, &EquipComposeWin::OnClickClose);
  view.ComposeButton->OnClick.Add(this, &EquipComposeWin::OnClickCompose);
  view.ComposeGrayButton->OnClick.Add([] { UITools::ShowToastByKey("CombinationTips_02"); });
  view.AutoComposeButton->OnClick.Add(this, &EquipComposeWin::OnClickAutoCompose);
  view.DeComposeButton->OnClick.Add([] { GetWindow<DecomposeBatchWin1>()->ShowBySelect(); });
}

void EquipComposeWin::OnShow() {
  Window::OnShow();
  mUIRes()->Toggles[IndexOf(Chip)].SetActive(DB().PlayerEquipComposeProxy->CheckIsUnlockChipCompose());
  // Set silently and followed by a direct call, so that the tab is built exactly once, even if its
  // toggle was on already and would report no change.
  mUIRes()->Toggles[IndexOf(mBeginShowType)]->SetOnSilently(true);
  OnActiveToggle(mBeginShowType);
}

void EquipComposeWin::ShowWithDecomposeFinger() {
  mIsDecomposeFingerDue = true;
  Show();
}

void EquipComposeWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  // The flag is cleared as it is read, so the finger appears for one opening and not for the next
  // plain one.
  if (std::exchange(mIsDecomposeFingerDue, false))
    GetWindow<GetStrongGuideWin>()->ShowByFingerPos(GetDeComposeButtonPos());
  mUIRes()->After(Seconds(kGuideDelay), {this, &EquipComposeWin::CheckOpenGuide});
}

void EquipComposeWin::OnActiveToggle(ComposeItemType tab) {
  // `RefreshView` also comes from events and from the compose callback, which may find the window
  // hidden.
  if (!IsActive()) return;
  EquipComposeBhvr& view = *mUIRes();
  mCurComposeItemType = tab;
  CheckRedPoint();
  // The bag clears the selection and the next call fills the proposals. Both must be done before
  // `OnRefreshComposeView`, which draws the selection and shows the automatic button by whether
  // there are proposals.
  view.BagView->ShowBag(tab);
  DB().PlayerEquipComposeProxy->GetCanAutoComposeList(tab);
  for (const ComposeItemType other : kTabs) view.Areas[IndexOf(other)].SetActive(other == tab);
  view.TipText->SetText(Format(LanguageUtil::GetLanguage(tab == Material ? "CombinationTips_05" : "CombinationTips_04"),
                               PlayerEquipComposeProxy::GetComposeOneTargetNeedBaseNum(tab)));
  OnRefreshComposeView();
  // The material to point at is looked up among the cells that `ShowBag` has just loaded, so this
  // cannot move further up.
  if (tab == Material && DB().PlayerGuideProxy->IsCurrentStep(GuideType::Material, 4)) {
    ForceOrPassGuideStep(GuideType::Material, 4, view.BagView->FindWorthwhileMaterial(), 5);
  }
}

void EquipComposeWin::OnRefreshComposeView() {
  const PlayerEquipComposeProxy& compose = *DB().PlayerEquipComposeProxy;
  mUIRes()->BagView->Refresh();
  const Node& area = *mUIRes()->Areas[IndexOf(mCurComposeItemType)];
  if (mCurComposeItemType == Material) {
    area.GetComponent<MaterialComposeView>()->ShowComposeView(compose.GetCurComposeMaterialId());
  } else {
    // A target of 0 means that there is no result to show yet; the real id is asked for only once
    // the selection is complete.
    const int target = compose.CheckCanCompose(mCurComposeItemType) ? compose.GetCurTargetComposeEquipId() : 0;
    area.GetComponent<EquipComposeView>()->ShowComposeView(compose.GetCurComposeEquipIdList(), target);
  }
  RefreshComposeButtonState();
}

void EquipComposeWin::RefreshComposeButtonState() {
  const PlayerEquipComposeProxy& compose = *DB().PlayerEquipComposeProxy;
  EquipComposeBhvr& view = *mUIRes();
  const ComposeItemType tab = mCurComposeItemType;
  const bool hasProposals = !compose.CurCanAutoComposeList.empty();
  // Materials have neither automatic button; on the other tabs exactly one of the two shows.
  view.AutoComposeButton.SetActive(tab != Material && hasProposals);
  view.AutoComposeGrayButton.SetActive(tab != Material && !hasProposals);
  view.DeComposeButton.SetActive(tab == LargeItem || tab == SmallItem);
  const bool canCompose = compose.CheckCanCompose(tab);
  view.ComposeButton.SetActive(canCompose);
  view.ComposeGrayButton.SetActive(!canCompose);
  if (!canCompose) return;
  // A compose that has become possible means that the material is picked. Step 4 is completed
  // first, so that step 5 can point at the button that was shown just above.
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Material, 4);
  ForceGuideStep(GuideType::Material, 5, view.ComposeButton.GetNode());
}

void EquipComposeWin::CheckRedPoint() {
  PlayerEquipComposeProxy& compose = *DB().PlayerEquipComposeProxy;
  for (const ComposeItemType tab : kTabs) {
    mUIRes()->RedPoints[IndexOf(tab)].SetActive(tab == Material ? compose.CheckIsShowMaterialRedPoint()
                                                                : compose.CheckIsHaveEquipCanCompose(tab));
  }
}

void EquipComposeWin::OnClickCompose() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Material, 5);
  // The callback loads the bag again, because the selected pieces are used up and must not stay
  // selected.
  DB().PlayerEquipComposeProxy->DoOnceCompose(mCurComposeItemType, {this, &EquipComposeWin::RefreshView});
}

void EquipComposeWin::OnClickAutoCompose() {
  // A quick player may tap before the tutorial has pointed here.
  DB().PlayerGuideProxy->JumpGuideStep(GuideType::Compose, 3);
  DB().PlayerGuideProxy->JumpGuideStep(GuideType::ChipCompose, 3);
  // The list shown there is the one that the last `OnActiveToggle` worked out for the current tab.
  GetWindow<EquipAutoComposeWin>()->Show();
}

void EquipComposeWin::OnClickClose() {
  Hide();
  // Step 6 leads to the equipment tab, where the player is already.
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  if (guide.TryCompleteGuideStep(GuideType::Compose, 5)) guide.JumpGuideStep(GuideType::Compose, 6);
}

// Runs `kGuideDelay` after the opening animation, time enough for the player to have closed the
// window again.
void EquipComposeWin::CheckOpenGuide() {
  // A window that is closing takes no touches, and must not be pointed at.
  if (!mUIRes()->GetComponent<CanvasGroup>()->BlocksRaycasts()) return;
  const Ref<Node> autoCompose = mUIRes()->AutoComposeButton.GetNode();
  if (ForceOrPassGuideStep(GuideType::Compose, 3, autoCompose, 4)) CheckCloseGuide();
  CheckMaterialGuide();
  ForceOrPassGuideStep(GuideType::ChipCompose, 3, autoCompose, 4);
}

// Runs on opening and again after the rewards of a compose were shown, so the material tutorial
// can also start while the workbench is already open.
void EquipComposeWin::CheckMaterialGuide() {
  ForceGuideStep(GuideType::Material, 3, mUIRes()->Toggles[IndexOf(Material)].GetNode(),
                 GuideHandRotation::TopToBottom);
}

Vec3 EquipComposeWin::GetDeComposeButtonPos() const { return mUIRes()->DeComposeButton->GetNode()->Position(); }

void EquipComposeWin::CheckCloseGuide() {
  // The automatic window calls this as it hides, when the workbench itself may be closed.
  if (IsActive()) ForceGuideStep(GuideType::Compose, 5, mUIRes()->CloseButton.GetNode());
}

}  // namespace kestrow

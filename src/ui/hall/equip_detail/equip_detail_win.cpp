/*
 * Shows one piece of equipment, worn, owned or only previewed, and lets the player wear,
 * strengthen or compare it. OnShow sets up what the state of mEquipItem allows, and FillLevel
 * writes the figures, again after each strengthening that OnStrengthenUp hears of. Two kinds of
 * guidance run alongside: the tutorial, whose steps are forced once the window has opened and
 * completed by the buttons or on hiding, and the get-strong advice of CheckGetStrongGuide. While
 * the tutorial is unfinished, touch is blocked from OnShow until OnOpenAniComplete.
 */
#include "ui/hall/equip_detail/equip_detail_win.h"

#include "base/text/format.h"
#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/anim/clip_player.h"
#include "engine/anim/tween.h"
#include "ui/hall/equip_detail/equip_compare_win.h"
#include "ui/hall/equip_detail/equip_property_views.h"
#include "ui/hall/equip_detail/equip_strengthen_view.h"
#include "ui/hall/equip_tab/equip_guide.h"
#include "ui/hall/equip_tab/equip_tween_config.h"
#include "ui/hall/equip_tab/hall_equip_view.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"
#include "ui/hall/hall_win.h"
#include "ui/hall/workbench/decompose_windows.h"

namespace kestrow {
namespace {

// Marks a piece that is shown without being owned. OnShow tests for it to keep the equip button
// away.
constexpr int64_t kPreviewUid = 0;
constexpr int kPropertyRows = 6;

}  // namespace

struct EquipDetailBhvr : UIBehavior {
  Widget<Node> RootGroup{this, "Frame"};
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Button> BgCloseButton{this, "BgCloseButton"};

  EquipHead Head{this};
  Widget<Node> CurEquipTag{this, "CurEquipTag"};
  Widget<Text> LevelText{this, "LevelText"};
  Widget<Node> StrengthenEffect{this, "StrengthenEffect"};
  // The nodes LevelText and Ability are each bound twice, once for their figures and once for the
  // clip played on them, so renaming either in the layout breaks both bindings.
  Widget<ClipPlayer> LevelAnimator{this, "LevelText"};
  Widget<ClipPlayer> AbilityAnimator{this, "Ability"};

  Widget<EquipDetailBasePropertyItemView> AbilityPropertyView{this, "Ability"};
  Widgets<EquipDetailBasePropertyItemView> BasePropertyItemViews{this, "Property", kPropertyRows};
  Widget<UiRect> PropertyRectMask{this, "PropertyRectMask"};
  Widget<UiRect> BasePropertyContent{this, "BasePropertyContent"};
  Widget<Button> FoldButton{this, "FoldButton"};
  Widget<Button> UnfoldButton{this, "UnfoldButton"};
  Widget<EquipDetailAdditionPropertyView> AdditionPropertyTemplate{this, "AdditionProperties"};

  Widget<EquipStrengthenView> Strengthen{this, "Strengthen"};
  Widget<Node> EquipTransformRoot{this, "EquipTransformRoot"};
  Widget<Button> EquipButton{this, "EquipButton"};

  // The layout keeps these four switched off.
  Widget<Button> DecomposeButton{this, "DecomposeButton"};
  Widget<Button> CompareButton{this, "CompareButton"};
  Widget<Button> BatchButton{this, "BatchButton"};
  Widget<Button> DontBatchButton{this, "DontBatchButton"};
};

KESTROW_COMPONENT(EquipDetailBhvr);
KESTROW_WINDOW(EquipDetailWin, EquipDetail);

// Builds a piece just for this showing, so nothing has to be in the bag. It counts as not worn and
// has the preview uid, so neither strengthening nor equipping is offered.
void EquipDetailWin::ShowByLook(int equipId) { ShowPiece(std::make_shared<EquipItem>(kPreviewUid, equipId, 1), {}); }

// Only the content is switched off and the window itself stays open, so BackFromCompare can bring
// it back as it was. Both do nothing while no layout is bound.
void EquipDetailWin::GoCompare() {
  if (IsBindUI()) mUIRes()->RootGroup.SetActive(false);
}

void EquipDetailWin::BackFromCompare() {
  if (IsBindUI()) mUIRes()->RootGroup.SetActive(true);
}

EventTable EquipDetailWin::ListenEvents() {
  return {{EventName::EVENT_EQUIP_STRENGTHEN, {this, &EquipDetailWin::OnStrengthenUp}}};
}

void EquipDetailWin::OnSetBehavior() {
  EquipDetailBhvr& view = *mUIRes();
  const Action close(this, &EquipDetailWin::Hide);
  view.CloseButton->OnClick.Add(this, &EquipDetailWin::OnClickCloseButton);
  view.BgCloseButton->OnClick.Add(close);
  view.FoldButton->OnClick.Add([this] { SetFolded(true); });
  view.UnfoldButton->OnClick.Add([this] { SetFolded(false); });
  view.EquipButton->OnClick.Add(this, &EquipDetailWin::OnClickEquip);
  view.Strengthen->LevelUpButton->OnClick.Add(this, &EquipDetailWin::OnClickLevelUp);
  view.Strengthen->LevelUpButton2->OnClick.Add(this, &EquipDetailWin::OnClickLevelUp);
  // The free button strengthens directly. It does not pass through OnClickLevelUp, so no tutorial
  // step is completed and the advice finger is not moved.
  view.Strengthen->FreeLevelUpButton->OnClick.Add([this] { mUIRes()->Strengthen->LevelUp(*mEquipItem, true); });

  view.CompareButton->OnClick.Add(this, &EquipDetailWin::OnClickCompare);
  view.DecomposeButton->OnClick.Add(
      [this, close] { GetWindow<DeComposeWin>()->ShowBySelectId(mEquipItem->uid(), close); });
  // One action serves both buttons, because it reads the mark at the moment of the press and turns
  // it round.
  const Action flipBatchMark = [this] { mEquipItem->SetIsBatchDecompose(!mEquipItem->IsBatchDecompose()); };
  view.BatchButton->OnClick.Add(flipBatchMark);
  view.DontBatchButton->OnClick.Add(flipBatchMark);
}

void EquipDetailWin::OnShow() {
  EquipDetailBhvr& view = *mUIRes();
  view.Head.Show(mEquipItem->EquipId());
  view.CurEquipTag.SetActive(IsWorn());
  view.Strengthen.SetActive(IsWorn());
  // A worn piece gets the strengthening part, an owned one that is not worn gets the equip button,
  // and a preview gets neither.
  view.EquipTransformRoot.SetActive(!IsWorn() && mEquipItem->uid() != kPreviewUid);
  FillLevel();
  // OnOpenAniComplete lowers the blocker under the same condition. The two tests must stay alike,
  // or the blocker would be left up.
  if (!DB().PlayerGuideProxy->IsFinish()) Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  PieceWindow::OnShow();
}

void EquipDetailWin::FillLevel() {
  EquipDetailBhvr& view = *mUIRes();
  const EquipItem& piece = *mEquipItem;
  // The cost comes first, because OffersLevelUp takes no piece and is asked about the one that was
  // filled in last.
  if (IsWorn()) view.Strengthen->FillStrengthenCost(piece);
  const bool showsGain = IsWorn() && view.Strengthen->OffersLevelUp();

  const int cap = LogicUtil::GetStrengthenCap(piece.EquipQuality());
  view.LevelText->SetText(
      Format(LanguageUtil::GetLanguage("Level"), fmt::format("{}/{}", piece.StrengthenCount(), cap)));
  // Without a gain to show, the present ability is passed twice, so the view has no difference to
  // display. The rows below follow the same flag.
  view.AbilityPropertyView->ShowAbility(piece.Ability(),
                                        showsGain ? piece.GetNextStrengthenCountAbility() : piece.Ability());
  const auto rows = EquipDetailBasePropertyItemData::RowsOf(piece, showsGain);
  // The layout has six fixed rows. With four properties the first four are filled and the last two
  // switched off; a seventh property would have no row to appear in.
  for (size_t i = 0; i < view.BasePropertyItemViews.size(); ++i) {
    view.BasePropertyItemViews[i].SetActive(i < rows.size());
    if (i < rows.size()) view.BasePropertyItemViews[i]->UpdateData(rows[i]);
  }
  view.AdditionPropertyTemplate->ChangeState(piece.TransformIds(), piece.StrengthenCount());
}

void EquipDetailWin::SetFolded(bool isFolded) {
  EquipDetailBhvr& view = *mUIRes();
  view.FoldButton.SetActive(!isFolded);
  view.UnfoldButton.SetActive(isFolded);
  const Ref<UiRect> mask = view.PropertyRectMask;
  const float height = isFolded ? 0 : view.BasePropertyContent->Size().y;
  // A tween still running on the mask would go on setting its height against the new one. Since
  // the new tween starts from the present height, a press halfway turns the movement round without
  // a jump.
  Tween::KillAll(mask);
  Tween::Value(mask, mask->Size().y, height, EquipTweenConfig::CommonDuration, [mask](float value) {
    mask->SetHeight(value);
  }).RealTime();
}

void EquipDetailWin::OnStrengthenUp(int64_t uid) {
  // The event carries the uid of the piece that was strengthened, and one that is not on show here
  // changes nothing in this window.
  if (uid != mEquipItem->uid()) return;
  FillLevel();
  EquipDetailBhvr& view = *mUIRes();
  // Switching the effect off and on again restarts it when the last one is still showing.
  view.StrengthenEffect.SetActive(false);
  view.StrengthenEffect.SetActive(true);
  view.LevelAnimator->Play("wuqi_01");
  view.AbilityAnimator->Play("wuqi_02");
}

void EquipDetailWin::OnOpenAniComplete() {
  PieceWindow::OnOpenAniComplete();
  EquipDetailBhvr& view = *mUIRes();
  if (!DB().PlayerGuideProxy->IsFinish()) {
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    // The hands come from below, where the window has nothing to read; from above they would lie on the figures.
    if (view.EquipTransformRoot.IsActive()) {
      // These three equip steps all point at the same button, and CompleteGuideSteps completes the
      // same three when it is pressed.
      for (const int step : {5, 9, 13}) {
        ForceGuideStep(GuideType::Equip, step, view.EquipButton.GetNode(), GuideHandRotation::BottomToTop);
      }
    }
    ForceOrPassGuideStep(GuideType::Compose, 8, view.Strengthen->LevelUpButton.GetNode(), 8,
                         GuideHandRotation::BottomToTop);
    ForceGuideStep(GuideType::Compose, 9, view.CloseButton.GetNode());
  }
  // Stands outside the tutorial's condition, so the advice is also given to players who have
  // finished the tutorial.
  CheckGetStrongGuide();
}

void EquipDetailWin::CheckGetStrongGuide() {
  if (!DB().PlayerGetStrongProxy->CheckIsShowGuideByGetStrongId(GetStrongItemType::EquipLevelUp)) return;
  const EquipDetailBhvr& view = *mUIRes();
  // The finger goes to the level-up button while the piece can be strengthened, and otherwise to
  // the close button, whose handler carries the advice on to the equipment tab.
  const Widget<Button>& target = mEquipItem->ComputeCanStrengthen() ? view.Strengthen->LevelUpButton : view.CloseButton;
  GetWindow<GetStrongGuideWin>()->ShowByFingerPos(target->GetNode()->Position());
}

// Only this button continues the advice; a tap on the background merely hides the window. The
// piece is still read after Hide, so hiding must not clear mEquipItem.
void EquipDetailWin::OnClickCloseButton() {
  Hide();
  if (mEquipItem->ComputeCanStrengthen()) return;
  // This piece has had all it can take for now: the advice goes on at the next slot that can be strengthened.
  DB().PlayerGetStrongProxy->SetGetStrongGuideContinue();
  GetWindow<HallWin>()->GetChildView(HallChildViewType::Equip).As<HallEquipView>()->CheckIsShowGetStrongGuide();
}

void EquipDetailWin::OnHide() {
  PieceWindow::OnHide();
  // Placed here and not in the close button's handler, so that the step is tried whichever way the
  // window closes. The hall's own check comes after it and sees the step already settled.
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Compose, 9,
                                              [] { PanelManager::Instance().GetWindow(ViewName::Comment)->Show(); });
  GetWindow<HallWin>()->CheckGuide();
}

void EquipDetailWin::OnClickEquip() {
  // The piece is put on first, then the steps are completed, and only then does the hall look for
  // the next guide, so that it judges the finished state.
  Wear();
  CompleteGuideSteps();
  GetWindow<HallWin>()->CheckGuide();
}

void EquipDetailWin::OnClickLevelUp() {
  // After a level gained the advice is judged again: once the piece can take no more, the finger
  // moves from the level-up button to the close button.
  if (mUIRes()->Strengthen->LevelUp(*mEquipItem, false)) CheckGetStrongGuide();
  CompleteGuideSteps();
  // Follows CompleteGuideSteps, which completes step 8, so that the tutorial can go on to the
  // close button without the window being opened again.
  ForceGuideStep(GuideType::Compose, 9, mUIRes()->CloseButton.GetNode());
}

// Shared by the equip and level-up buttons. It tries each step that either can complete, and the
// jump and the first-chapter event follow only when the step in question was completed.
void EquipDetailWin::CompleteGuideSteps() {
  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  // The steps 6 and 10 lead to the equipment tab, where the player is already.
  for (const int step : {5, 9}) {
    if (guide.TryCompleteGuideStep(GuideType::Equip, step)) guide.JumpGuideStep(GuideType::Equip, step + 1);
  }
  if (guide.TryCompleteGuideStep(GuideType::Equip, 13)) Events().Trigger(EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE);
  guide.TryCompleteGuideStep(GuideType::Compose, 8);
}

void EquipDetailWin::OnClickCompare() {
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(mEquipItem->EquipType());
  // With nothing worn in the slot there is nothing to compare, and the press does nothing. The
  // content here is switched off by the other window's shown action, so it stays visible until
  // that window is up.
  if (worn)
    GetWindow<EquipCompareWin>()->ShowByData(mEquipItem->uid(), worn->uid(), [this](UIWindow&) { GoCompare(); });
}

}  // namespace kestrow

/*
 * Runs the equipment tab: it connects toggles, buttons and slots once in `Initialize`, and returns
 * to the gear panel on each `Show`. A tab change goes through `SwitchActiveToggle`, which fills
 * the bag; a panel change goes through `SwitchPanel`, which waits for the old panel to close
 * before it opens the next and picks a tab there. Wearing a piece starts in the bag and comes back
 * through `OnEquipEquipment`. Delays that must not be disturbed by taps go through
 * `AfterBlocking`, which pairs each showing of the touch blocker with a hiding.
 */
#include "ui/hall/equip_tab/hall_equip_view.h"
#include "ui/collection/skin_windows.h"
#include "ui/collection/tu_jian_win.h"

#include "core/time/coroutine_util.h"
#include "core/util/string_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/anim/tween.h"
#include "ui/hall/equip_tab/current_equip_item_view.h"
#include "ui/hall/equip_tab/equip_bag_item_view.h"
#include "ui/hall/equip_tab/equip_guide.h"
#include "ui/hall/equip_tab/equip_toggle_red_tag.h"
#include "ui/hall/equip_tab/equip_tween_config.h"
#include "ui/hall/get_strong/get_strong_win.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"
#include "ui/hall/workbench/equip_compose_win.h"

namespace kestrow {
namespace {

using Tab = EquipBagViewItemType;

constexpr float kGuideCheckDelay = 0.1f;
constexpr float kFlightTime = EquipTweenConfig::CommonDuration;
constexpr float kLingerTime = 0.1f;

/// Flies a copy of `look` onto `slot`, where it shortly disappears.
void FlyCopy(const Ref<Node>& look, const Ref<Node>& slot, const Ref<Node>& parent) {
  // The size is read from the original and set again after the anchors have changed, so that the
  // copy starts out as large as the original. Neither side may be zero, since the scale below
  // divides by it.
  const Vec2 size = look->GetComponent<UiRect>()->Size();
  const Ref<Node> copy = look->Clone(parent);
  const Ref<UiRect> rect = copy->GetComponent<UiRect>();
  rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect->SetSize(size);
  // The copy passes over other controls and must not catch their touches.
  copy->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  copy->SetPosition(look->Position());
  Tween::Move(copy, slot->Position(), kFlightTime);
  // The copy is scaled and not resized, so its contents shrink with it: from 200 by 200 to a slot
  // of 100 by 100 the scale is 0.5 on both axes.
  Tween::Scale(copy, Vec3(slot->GetComponent<UiRect>()->Size() / size, 1), kFlightTime);
  // The copy goes 0.3 seconds after the start: 0.2 for the flight and 0.1 at rest on the slot.
  copy->Destroy(kFlightTime + kLingerTime);
}

}  // namespace

KESTROW_COMPONENT(HallEquipView);

void HallEquipView::Initialize() {
  HallChildView::Initialize();
  // The search includes inactive nodes, because slots and toggles of a panel that is hidden now
  // are needed later. The order in which it finds the slots is the order of `mGearSlots`.
  for (const auto& slot : GetNode()->GetComponentsInChildren<CurrentEquipItemBaseView>(Search::InactiveToo)) {
    CurrentEquipItemViews[slot->EquipType] = slot;
    if (slot->EquipType != EquipType::None && LogicUtil::IsEquipEquip(slot->EquipType)) mGearSlots.push_back(slot);
  }
  for (const auto& tag : GetNode()->GetComponentsInChildren<EquipToggleRedTag>(Search::InactiveToo)) {
    mToggles[tag->m_Type] = tag->m_Toggle;
    tag->m_Toggle->OnValueChanged.Add(this, [this, tab = tag->m_Type](bool isOn) {
      // The toggle that goes off reports a change as well; only the one that goes on may fill the
      // bag.
      if (isOn) SwitchActiveToggle(tab, true);
    });
  }
  BatchDecomposeButton->OnClick.Add(this, &HallEquipView::OnClickCompose);
  ChipBatchDecomposeButton->OnClick.Add(this, &HallEquipView::OnClickChipCompose);
  SwitchToSkinButton->OnClick.Add(this, &HallEquipView::OnClickSwitchToSkin);
  SwitchToChipButton->OnClick.Add(this, &HallEquipView::OnClickSwitchToChip);
  SwitchToEquipButton->OnClick.Add(this, [this] { SwitchPanel(SkinRoot, EquipRoot, Tab::MainWeapon); });
  SwitchChipToEquipButton->OnClick.Add(this, [this] { SwitchPanel(ChipRoot, EquipRoot, Tab::MainWeapon); });
  TuJianButton->OnClick.Add(this, [] { GetWindow<TuJianWin>()->Show(); });
  FashionQualityButton->OnClick.Add(this, [] { GetWindow<FashionAdditionWin>()->Show(); });
  // These handlers stay registered while the tab is hidden, until `RemoveAllListen`, so the tags
  // and the power also follow changes made elsewhere.
  Events().Register(Handlers());
}

EventTable HallEquipView::Handlers() {
  return {{EventName::EVENT_EQUIP_DATA_CHANGE, {this, &HallEquipView::UpdateAbilityValue}},
          {EventName::EVENT_NEW_EQUIP_TAG_CHANGE, {this, &HallEquipView::CheckSkinAndChipRed}},
          {EventName::EVENT_REMOVE_NEW_FRAGMENT_TAG, {this, &HallEquipView::CheckSkinAndChipRed}},
          {EventName::EVENT_EQUIP_CHANGE_BY_COMPOSE, {this, &HallEquipView::OnRefreshEquipViewByCompose}},
          {EventName::EVENT_COMPOSE_EQUIP, {this, &HallEquipView::OnComposeEquip}},
          {EventName::EVENT_COMPOSE_MATERIAL, {this, &HallEquipView::OnComposeEquip}},
          {EventName::EVENT_EQUIP_DECOMPOSE, {this, &HallEquipView::OnComposeEquip}},
          {EventName::EVENT_STAGE_CHANGE, {this, &HallEquipView::CheckChipUnLock}},
          {EventName::EVENT_GAME_UI_HIDE, {this, &HallEquipView::OnUIHide}}};
}

void HallEquipView::Show(bool isActiveGuideComplete, bool isByClickToggle) {
  HallChildView::Show(isActiveGuideComplete, isByClickToggle);
  // The reset also drops the action of a switch that was cut short by `Hide`, so it cannot open a
  // panel now.
  for (const Panel* panel : {&EquipRoot, &SkinRoot, &ChipRoot}) (*panel)->Reset(panel == &EquipRoot);
  Image3DAnimation->Play("equip_juese_init");
  // The toggle is set silently and the bag is filled by the explicit call, which passes false so
  // that the new marks survive an opening that is no tab change by the player. The layout must
  // hold a toggle for this tab, or `at` throws.
  mToggles.at(Tab::MainWeapon)->SetOnSilently(true);
  SwitchActiveToggle(Tab::MainWeapon, false);
  UpdateAbilityValue();
  CheckSkinAndChipRed();
  OnComposeEquip();
  CheckChipUnLock();
  Events().Trigger(EventName::EVENT_SHOW_EQUIP_UI);

  AfterBlocking(kGuideCheckDelay, {this, &HallEquipView::CheckEntryGuide});
  DB().PlayerGuideProxy->JumpGuideStep(GuideType::Equip, 2);
  CheckIsShowGetStrongGuide();
  ForceGuideStep(GuideType::Compose, 2, BatchDecomposeButton.GetNode());
}

Ref<CurrentEquipItemBaseView> HallEquipView::GetEquipLevelUpOrTransformView(bool isLevelUp) const {
  // No piece can be transformed here.
  if (!isLevelUp) return nullptr;
  for (const Ref<CurrentEquipItemBaseView>& slot : mGearSlots) {
    if (slot->IsCanStrengthen()) return slot;
  }
  return nullptr;
}

void HallEquipView::CheckIsShowGetStrongGuide() {
  PlayerGetStrongProxy& advice = *DB().PlayerGetStrongProxy;
  GetStrongGuideWin& finger = *GetWindow<GetStrongGuideWin>();
  for (const auto& [type, isLevelUp] :
       {std::pair{GetStrongItemType::EquipLevelUp, true}, std::pair{GetStrongItemType::EquipTransform, false}}) {
    if (!advice.CheckIsShowGuideByGetStrongId(type)) continue;
    // An advice to transform never finds a slot, so it is ended here whenever it leads. An advice
    // to level up ends only when no gear slot can be strengthened.
    if (const Ref<CurrentEquipItemBaseView> slot = GetEquipLevelUpOrTransformView(isLevelUp)) {
      finger.ShowByFingerPos(slot->GetNode()->Position());
    } else {
      advice.ClearGetStrongGuideContinue();
      advice.CloseGetStrongGuide();
    }
  }
  if (advice.CheckIsShowGuideByGetStrongId(GetStrongItemType::DecomposeEquip)) {
    GetWindow<EquipComposeWin>()->ShowWithDecomposeFinger();
  }
  if (advice.CheckIsShowGuideByGetStrongId(GetStrongItemType::ComposeEquip)) {
    finger.ShowByFingerPos(BatchDecomposeButton->GetNode()->Position());
  }
}

void HallEquipView::Hide() {
  HallChildView::Hide();
  // The action that would lift the blocker at the end of the closing animation may never run once
  // the tab is hidden, so the blocker is lifted here. The exchange keeps that to a switch really
  // under way.
  if (std::exchange(mIsSwitching, false)) Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
  Events().Trigger(EventName::EVENT_HIDE_EQUIP_UI);
}

void HallEquipView::AfterBlocking(float seconds, Action action) {
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  CoroutineUtil::StartDelayExec(seconds, [tab = Ref(this), action] {
    // The blocker is lifted before the check, so touches come back even if the tab was closed in
    // the meantime.
    Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
    if (tab && tab->IsLive()) action();
  });
}

void HallEquipView::SwitchActiveToggle(Tab tab, bool isByInteraction) {
  EquipBagView->ShowBag(tab, {this, &HallEquipView::OnEquipEquipment}, isByInteraction);
  AfterBlocking(kGuideCheckDelay, {this, &HallEquipView::CheckTabSwitchGuide});
}

void HallEquipView::SwitchPanel(const Panel& from, const Panel& to, Tab firstTab, Action onOpened) {
  mIsSwitching = true;
  Events().Trigger(EventName::EVENT_SHOW_OBSTRUCT_TOUCH);
  // Panels are told apart by address, so callers must pass the member panels themselves. The
  // closure below keeps a reference to `to` until the animation ends, which a temporary would not
  // outlast.
  Image3DAnimation->Play(&to == &EquipRoot ? "equip_juese_close" : "equip_juese_open");
  // Refreshes the compose red points, which the gear and the chip panel each have, before the next
  // panel comes into view.
  OnComposeEquip();
  from->Close({this, [this, &to, firstTab, onOpened] {
                 mIsSwitching = false;
                 Events().Trigger(EventName::EVENT_HIDE_OBSTRUCT_TOUCH);
                 to->Open(onOpened);
                 // As in `Show`, a silent toggle avoids filling the bag twice. Here the call
                 // passes true, because the player has left the former tab and its new marks are
                 // to go.
                 mToggles.at(firstTab)->SetOnSilently(true);
                 SwitchActiveToggle(firstTab, true);
               }});
}

void HallEquipView::OnClickSwitchToSkin() {
  for (const int step : {2, 6, 11}) DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Skin, step);
  SwitchPanel(EquipRoot, SkinRoot, Tab::Emoji);
}

void HallEquipView::OnClickSwitchToChip() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Chip, 4);
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::ChipCompose, 1);
  // The tutorial steps above are reported even if chips are locked; the lock only stops the panel
  // from opening.
  if (!LogicUtil::CheckChipUnlock(EquipType::Chip1)) {
    // There is no hint while the game lacks the chapter that it would name.
    const std::string hint = LogicUtil::GetChipUnlockChapterString(EquipType::Chip1, true);
    return UITools::ShowToastByKey(hint.empty() ? "EquipmentChipLocked" : hint);
  }
  SwitchPanel(EquipRoot, ChipRoot, ChipLessonTab(), {this, &HallEquipView::CheckChipPanelGuide});
}

void HallEquipView::OnClickCompose() {
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Compose, 2);
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Material, 2);
  GetWindow<EquipComposeWin>()->ShowByComposeType(ComposeItemType::LargeItem);
}

void HallEquipView::OnClickChipCompose() {
  GetWindow<EquipComposeWin>()->ShowByComposeType(ComposeItemType::Chip);
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::ChipCompose, 2);
}

void HallEquipView::OnEquipEquipment(int64_t uid, Ref<EquipBagItemView> cell) {
  PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  const EquipItemPtr piece = equips.GetEquipByUid(uid);
  // The piece may have gone between the opening of its window and the tap that wears it.
  if (!piece) return;
  const Ref<CurrentEquipItemBaseView> slot = CurrentEquipItemViews.at(piece->EquipType());
  // The copy is taken before `Equip`, since a change of the equipment data rebuilds the bag and
  // the cell could then show another piece. Without a cell the piece is worn with no flight.
  if (cell) FlyCopy(cell->FlyingLook(), slot->GetNode(), GetNode());
  // Power is read on both sides of `Equip` and cut to whole numbers, so 1520.7 is reported as
  // 1520.
  const int before = TruncToInt(equips.GetActorAbility());
  equips.Equip(uid);
  const int after = TruncToInt(equips.GetActorAbility());

  // The slot is redrawn only when the copy arrives; until then it keeps showing its former
  // content.
  const Action land(this, [this, slot, before, after] {
    Events().Trigger(EventName::EVENT_ABILITY_CHANGE, before, after);
    slot->UpdateView();
    if (IsLive()) CheckNextPieceGuide();
  });
  // Once the tutorial is finished, touches stay free during the flight, so several pieces can be
  // put on in quick succession. Before that they are blocked, so that no tap comes between the
  // landing and the next guide step. The plain delay does not ask whether the tab is still shown,
  // which is why `land` asks before it guides.
  if (DB().PlayerGuideProxy->IsFinish()) {
    CoroutineUtil::StartDelayExec(kFlightTime, land);
  } else {
    AfterBlocking(kFlightTime, land);
  }
}

void HallEquipView::UpdateAbilityValue() {
  AbilityValueText->SetText(StringUtil::FormatNumberToString(Decimal(DB().PlayerEquipProxy->GetActorAbility())));
}

void HallEquipView::OnRefreshEquipViewByCompose(EquipType type) { CurrentEquipItemViews.at(type)->UpdateView(); }

void HallEquipView::CheckSkinAndChipRed() {
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  const auto isSkin = [](EquipType type) { return LogicUtil::IsEquipSkin(type); };
  const auto isChip = [](EquipType type) { return LogicUtil::IsEquipChip(type); };
  NewSkinTag.SetActive(equips.HasAnyOfType(equips.GetNewGetEquips(), isSkin));
  // This reads the tag set on the line above, so the order matters: a new skin outranks new
  // fragments, and the two tags are never lit together.
  NewSkinFragmentTag.SetActive(!NewSkinTag.IsActive() && equips.HasAnyOfType(equips.GetNewFragments(), isSkin));
  // While chips are locked, new ones do not light the tag, as their panel cannot be opened yet.
  NewChipTag.SetActive(LogicUtil::CheckChipUnlock(EquipType::Chip1) &&
                       equips.HasAnyOfType(equips.GetNewGetEquips(), isChip));
}

void HallEquipView::OnComposeEquip() {
  // There is one answer for all kinds of pieces, so the gear and the chip button light together.
  const bool canCompose = DB().PlayerEquipComposeProxy->IsHaveCanComposeEquip();
  ComposeRedPoint.SetActive(canCompose);
  ChipComposeRedPoint.SetActive(canCompose);
}

void HallEquipView::CheckChipUnLock() {
  // Only the look changes: the button still takes taps, and `OnClickSwitchToChip` answers them
  // with a toast while chips are locked.
  const bool isLocked = !LogicUtil::CheckChipUnlock(EquipType::Chip1);
  for (const Ref<Image>& image : SwitchToChipButton.GetNode()->GetComponentsInChildren<Image>()) {
    UITools::SetImageGray(image, isLocked);
  }
}

}  // namespace kestrow

// The tutorial steps that point into the equipment tab.

#include "core/windows/panel_manager.h"
#include "data/equipment/player_equip_compose_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "ui/hall/equip_tab/current_equip_item_view.h"
#include "ui/hall/equip_tab/equip_guide.h"
#include "ui/hall/equip_tab/hall_equip_view.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

using enum GuideType;

/// The equipment tutorial has three pieces put on, each by a tap on its tab, on its cell and on "Equip".
struct PieceLesson {
  // The toggle to point at; it is looked up with `at`, so every tab listed here needs an entry in
  // `mToggles`.
  EquipBagViewItemType tab;
  // The step for the tap on the tab. The step right after it has to be the one for the bag's first
  // cell, since `CheckTabSwitchGuide` adds 1 to get there.
  int tabStep;
  int lastStep;
};

// Rows stand in step order, and the last one is special: when its piece is missing,
// `CheckTabSwitchGuide` closes the chapter instead of looking for a next piece.
constexpr PieceLesson kPieceLessons[] = {{EquipBagViewItemType::UAV, 3, 6},
                                         {EquipBagViewItemType::BodyArmor, 7, 10},
                                         {EquipBagViewItemType::Accessory, 11, 13}};

}  // namespace

void HallEquipView::CheckEntryGuide() {
  CheckNextPieceGuide();
  for (const int step : {2, 6, 11}) ForceGuideStep(Skin, step, SwitchToSkinButton.GetNode());
  ForceGuideStep(Chip, 4, SwitchToChipButton.GetNode());

  PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  // Asked here and again after the material step, so that a lesson which has just begun keeps the
  // following ones from being unlocked on top of it.
  if (guide.IsInGuide()) return;
  guide.TryUnlockMaterial();
  ForceGuideStep(Material, 2, BatchDecomposeButton.GetNode(), GuideHandRotation::TopToBottom);

  if (guide.IsInGuide()) return;
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  // The flag is set together with the unlock, so the lesson is unlocked here once and later visits
  // skip the search for composable chips.
  if (!store.HasFlag(KVKey::IsRunChipComposeGuide) &&
      DB().PlayerEquipComposeProxy->CheckIsHaveEquipCanCompose(ComposeItemType::Chip)) {
    guide.UnlockGuide(ChipCompose);
    store.SetFlag(KVKey::IsRunChipComposeGuide);
  }
  ForceGuideStep(ChipCompose, 1, SwitchToChipButton.GetNode());
}

// One tap completes at most one lesson's tab step, because every path after a completed step
// returns. For body armor, completing step 7 leads to step 8 on the first cell, with 10 as the
// last step to pass over.
void HallEquipView::CheckTabSwitchGuide() {
  for (const PieceLesson& lesson : kPieceLessons) {
    if (!DB().PlayerGuideProxy->TryCompleteGuideStep(Equip, lesson.tabStep)) continue;
    if (!ForceOrPassGuideStep(Equip, lesson.tabStep + 1, EquipBagView->FirstCell(), lesson.lastStep)) return;
    // The bag has no such piece.
    if (&lesson != std::end(kPieceLessons) - 1) return CheckNextPieceGuide();
    Events().Trigger(EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE);
    GetWindow<HallWin>()->CheckGuide();
    return;
  }
  DB().PlayerGuideProxy->TryCompleteGuideStep(Chip, 5);
  CheckStrengthenGuide();
}

void HallEquipView::CheckNextPieceGuide() {
  for (const PieceLesson& lesson : kPieceLessons)
    ForceGuideStep(Equip, lesson.tabStep, mToggles.at(lesson.tab)->GetNode());
  CheckStrengthenGuide();
}

void HallEquipView::CheckChipPanelGuide() {
  ForceOrPassGuideStep(Chip, 5, EquipBagView->FirstCell(), 6);
  ForceGuideStep(ChipCompose, 2, ChipBatchDecomposeButton.GetNode());
}

// During step 5 of the chip lesson this is the first chip tab that holds anything: with chips in
// the third and fifth only, `Chip3`. With none at all it falls back to `Chip1`.
EquipBagViewItemType HallEquipView::ChipLessonTab() const {
  using Tab = EquipBagViewItemType;
  if (!DB().PlayerGuideProxy->IsCurrentStep(Chip, 5)) return Tab::Chip1;
  // The lesson's chips may all be of another slot than the first.
  for (const Tab tab : {Tab::Chip1, Tab::Chip2, Tab::Chip3, Tab::Chip4, Tab::Chip5}) {
    if (!DB().PlayerEquipProxy->GetDatasByBagViewType(tab).empty()) return tab;
  }
  return Tab::Chip1;
}

void HallEquipView::CheckStrengthenGuide() {
  if (!EquipRoot.IsActive()) return;
  const bool isArmed = DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType::MainWeapon) != nullptr;
  // Without a main weapon there is no view to point at, so null goes in, with 9 as the last step
  // to pass over.
  ForceOrPassGuideStep(Compose, 7, isArmed ? CurrentEquipItemViews.at(EquipType::MainWeapon)->GetNode() : nullptr, 9);
}

void HallEquipView::OnUIHide(ViewName name) {
  if (name == ViewName::EquipCompose && IsLive()) CheckStrengthenGuide();
}

}  // namespace kestrow

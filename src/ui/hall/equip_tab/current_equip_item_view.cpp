/*
 * Draws the worn slots and answers taps on them. The base view asks the equip proxy for the piece
 * of its `EquipType` at each draw and each tap, so it holds no copy that could go stale.
 * Subclasses extend `UpdateView` with their own marks and decide in `OnClick` what a tap does.
 * Gear slots also listen to events while they are enabled.
 */
#include "ui/hall/equip_tab/current_equip_item_view.h"

#include "core/windows/panel_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "engine/scene/fields.h"
#include "ui/hall/equip_detail/equip_chip_detail_win.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_detail/equip_property_views.h"
#include "ui/hall/get_strong/player_get_strong_proxy.h"

namespace kestrow {
namespace {

/// A gear slot, with the piece's level and a tag while the next one can be paid for.
class CurrentEquipItemView : public CurrentEquipItemBaseView {
  // Reads the tag as it was last drawn and computes nothing, so the answer is as fresh as the last
  // check.
  bool IsCanStrengthen() const override { return mCanStrengthenTag.IsActive(); }

  void UpdateView() override {
    CurrentEquipItemBaseView::UpdateView();
    UpdateStrengthen();
    CheckCanStrengthenTag();
  }

  void UpdateStrengthen() {
    const EquipItemPtr piece = Worn();
    mLevelText->SetText(piece ? LevelLabel(*piece) : "");
  }

  void CheckCanStrengthenTag() {
    const EquipItemPtr piece = Worn();
    mCanStrengthenTag.SetActive(piece && piece->ComputeCanStrengthen());
  }

  // Registering and unregistering each build this table anew, so it must list the same pairs both
  // times. Equipment, gold and material changes can alter what is affordable and recheck the tag;
  // a strengthening event redraws the level text.
  EventTable Handlers() {
    const EventFunc checkTag(this, &CurrentEquipItemView::CheckCanStrengthenTag);
    return {{EventName::EVENT_EQUIP_DATA_CHANGE, checkTag},
            {EventName::EVENT_GAME_MAIN_GOLD, checkTag},
            {EventName::EVENT_STUFF_DATA_CHANGE, checkTag},
            {EventName::EVENT_EQUIP_STRENGTHEN, {this, &CurrentEquipItemView::UpdateStrengthen}}};
  }

  void OnEnable() override {
    // The base call draws the whole slot first, which catches up with changes missed while it was
    // disabled.
    CurrentEquipItemBaseView::OnEnable();
    Events().Register(Handlers());
  }

  void OnDisable() override { Events().Unregister(Handlers()); }

  void OnClick(const EquipItem& piece) override {
    DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Compose, 7);
    // The advice to strengthen goes on in the detail window.
    DB().PlayerGetStrongProxy->SetGetStrongGuideContinue();
    GetWindow<EquipDetailWin>()->ShowByData(piece.uid());
  }

  Widget<Text> mLevelText{this, "LevelText"};
  Widget<Node> mCanStrengthenTag{this, "CanStrengthenTag"};
};

/// A chip slot. While it is locked it names the chapter that opens it.
class CurrentEquipChipItemView : public CurrentEquipItemBaseView {
  void UpdateView() override {
    CurrentEquipItemBaseView::UpdateView();
    // A worn chip hides the lock even if its slot counts as locked.
    mLockRoot.SetActive(!Worn() && !LogicUtil::CheckChipUnlock(EquipType));
    if (mLockRoot.IsActive()) mLockText->SetText(LogicUtil::GetChipUnlockChapterString(EquipType, true));
  }

  void OnClick(const EquipItem& piece) override {
    // The redraw is passed as the equip action, so the slot follows when the chip is worn or taken
    // off in that window.
    GetWindow<EquipChipDetailWin>()->ShowByData(piece.uid(), {this, &CurrentEquipChipItemView::UpdateView});
  }

  Widget<Node> mLockRoot{this, "LockRoot"};
  Widget<Text> mLockText{this, "LockText"};
};

/// A skin slot, which a tap empties.
class CurrentEquipSkinItemView : public CurrentEquipItemBaseView {
  void OnClick(const EquipItem& piece) override {
    DB().PlayerEquipProxy->Unequip(piece.uid());
    UpdateView();
  }
};

}  // namespace

KESTROW_COMPONENT(CurrentEquipItemView);
KESTROW_COMPONENT(CurrentEquipChipItemView);
KESTROW_COMPONENT(CurrentEquipSkinItemView);

// The scene sets the slot's type under this key, so the two must stay in step.
void CurrentEquipItemBaseView::Describe(Fields& f) { f("equipType", EquipType); }

void CurrentEquipItemBaseView::OnCreate() {
  mButton->OnClick.Add(this, [this] {
    // The piece is looked up at the tap, not taken from the last draw.
    if (const EquipItemPtr piece = Worn()) OnClick(*piece);
  });
}

EquipItemPtr CurrentEquipItemBaseView::Worn() const { return DB().PlayerEquipProxy->GetCurrentEquipByType(EquipType); }

void CurrentEquipItemBaseView::UpdateView() {
  const EquipItemPtr piece = Worn();
  // An empty slot passes id 0 to the picture and shows the empty background.
  mPicture.Show(piece ? piece->EquipId() : 0);
  mEmptyBg.SetActive(!piece);
}

}  // namespace kestrow

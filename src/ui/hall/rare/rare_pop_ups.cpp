/*
 * Drives three reward windows, of which two only display and one also grants. GetRewardWin and
 * SkinRewardWin take their data first, then show it and close on a click.
 * NewVersionCompensationWin turns its type into a reward list in OnShow, and its button records
 * the claim, adds the items and compares the player's level before and after. If the level rose,
 * it passes its place in the hall's queue to the level-up window.
 */
#include "ui/hall/rare/rare_pop_ups.h"

#include "core/analytics/statistics_tools.h"
#include "core/language/language_util.h"
#include "core/windows/loop_item_view.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/equipment_rows.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/widgets.h"
#include "ui/battle/popups/level_up_win.h"
#include "ui/common/items/equip_icon_size_fitter.h"
#include "ui/common/items/loop_item_base_view.h"
#include "ui/hall/pop_ups/player_begin_proxy.h"

namespace kestrow {
namespace {

// Must match the number of Reward widgets listed in the view below, since OnShow fills exactly
// this many cells.
constexpr int kCompensationCells = 4;

}  // namespace

struct GetRewardBhvr : UIBehavior {
  Widget<Button> GetButton{this, "GetButton"};
  Widget<LoopList> ShopScroll{this, "ShopScroll"};
};

struct SkinRewardBhvr : UIBehavior {
  Widget<Button> CloseButton{this, "CloseButton"};
  Widget<Text> NameText{this, "NameText"};
  Widget<EquipIconSizeFitter> Icon{this, "SkinIcon"};
  Widget<Node> IsCurEquip{this, "IsCurEquip"};
  Widget<Text> QualityText{this, "QualityText"};
  Widget<Text> EquipTypeText{this, "EquipTypeText"};
  Widget<Image> QualityIcon{this, "QualityIcon"};
};

struct NewVersionCompensationBhvr : UIBehavior {
  Widget<Button> GetButton{this, "GetButton"};
  Widget<Text> Title{this, "CompensationTitle"};
  Widget<LoopItemBaseView> Rewards[kCompensationCells] = {
      {this, "Reward0"}, {this, "Reward1"}, {this, "Reward2"}, {this, "Reward3"}};
};

KESTROW_COMPONENT(GetRewardBhvr);
KESTROW_COMPONENT(SkinRewardBhvr);
KESTROW_COMPONENT(NewVersionCompensationBhvr);
KESTROW_WINDOW(GetRewardWin, GetReward);
KESTROW_WINDOW(SkinRewardWin, SkinReward);
KESTROW_WINDOW(NewVersionCompensationWin, NewVersionCompensation);

void GetRewardWin::ShowByData(std::vector<BaseItem> items) {
  // Stored before Show, because the rows are read from this member once the opening animation has
  // ended.
  mRewardListItems = std::move(items);
  Show();
}

void GetRewardWin::OnSetBehavior() {
  mUIRes()->GetButton->OnClick.Add(this, [this] { Hide(); });
}

void GetRewardWin::OnOpenAniComplete() {
  Window::OnOpenAniComplete();
  // The list is filled here and not in OnShow, so the rows appear only after the window has
  // finished opening.
  mUIRes()->ShopScroll->ShowRows(mRewardListItems);
}

void SkinRewardWin::ShowByData(int64_t uid) {
  // Checked before mUid changes, so a rejected call leaves the previous piece in place.
  if (!DB().PlayerEquipProxy->GetEquipByUid(uid)) return;
  mUid = uid;
  Show();
}

void SkinRewardWin::OnSetBehavior() {
  mUIRes()->CloseButton->OnClick.Add(this, [this] { Hide(); });
}

void SkinRewardWin::OnShow() {
  Window::OnShow();
  const EquipItemPtr piece = DB().PlayerEquipProxy->GetEquipByUid(mUid);
  // The piece is looked up again by its id rather than kept from ShowByData, so it may be gone by
  // now. The view then keeps what it had.
  if (!piece) return;
  SkinRewardBhvr& view = *mUIRes();
  const EquipmentData& row = piece->CSV();
  view.NameText->SetText(LanguageUtil::GetLanguage(row.nameKey));
  view.Icon->UpdateIcon(row.icon, LogicUtil::IsUseEquipLargeView(piece->EquipType()));
  // The text key uses an order number derived from the quality, not the enum value itself, whereas
  // the quality image below takes the enum value.
  view.QualityText->SetText(LanguageUtil::GetLanguage(
      "Quality" + std::to_string(LogicUtil::GetQualityOrderIdByEquipQuality(piece->EquipQuality()))));
  view.EquipTypeText->SetText(
      LanguageUtil::GetLanguage("EquipType" + std::to_string(static_cast<int>(piece->EquipType()))));
  view.IsCurEquip.SetActive(DB().PlayerEquipProxy->IsCurEquip(mUid));
  UITools::FillQualityImage(view.QualityIcon.Get(), static_cast<int>(piece->EquipQuality()));
}

void NewVersionCompensationWin::ShowByBegin(const std::vector<std::any>& params) {
  // The pointer form of any_cast gives null for a value of another type instead of throwing.
  // Missing and mistyped parameters therefore both end up as None.
  const auto* type = params.empty() ? nullptr : std::any_cast<NewVersionCompensationType>(&params.front());
  mType = type ? *type : NewVersionCompensationType::None;
  Show();
}

void NewVersionCompensationWin::OnSetBehavior() {
  mUIRes()->GetButton->OnClick.Add(this, &NewVersionCompensationWin::OnClickGetButton);
}

void NewVersionCompensationWin::OnShow() {
  Window::OnShow();
  NewVersionCompensationBhvr& view = *mUIRes();
  // The enum value completes the key: LevelChange is 1 and gives CompensateTips_01, PerksChange is
  // 2 and gives CompensateTips_02. Reordering the enum would swap the texts.
  view.Title->SetText(LanguageUtil::GetLanguage("CompensateTips_0" + std::to_string(static_cast<int>(mType))));
  // None yields an empty list, so all the cells are cleared and the button grants nothing.
  mRewards = mType == NewVersionCompensationType::PerksChange   ? LogicUtil::NewVersionCompensation1()
             : mType == NewVersionCompensationType::LevelChange ? LogicUtil::NewVersionCompensation()
                                                                : std::vector<BaseItem>();
  for (int i = 0; i < kCompensationCells; ++i) {
    // Cells beyond the list get null: with two rewards, cells 2 and 3 receive it. Rewards past the
    // fourth have no cell, though the button still grants them.
    view.Rewards[i]->UpdateData(i < std::ssize(mRewards) ? &mRewards[static_cast<size_t>(i)] : nullptr);
  }
}

void NewVersionCompensationWin::OnClickGetButton() {
  using KVKey = PlayerKVProxy::KVKey;
  // Each type has its own flag, so claiming one compensation does not mark the other as claimed.
  if (mType == NewVersionCompensationType::PerksChange)
    DB().PlayerKVProxy->SetFlag(KVKey::IsGetNewVersionCompensation1);
  if (mType == NewVersionCompensationType::LevelChange) DB().PlayerKVProxy->SetFlag(KVKey::IsGetNewVersionCompensation);
  // Read before the loop, because the items granted there may raise the level.
  const auto before = static_cast<int>(DB().PlayerBaseProxy->Level());
  const Vec3 from = mUIRes()->GetButton->GetComponent<UiRect>()->WorldCenter();
  for (const BaseItem& item : mRewards) {
    // Nothing of an amount of 0 is granted: the talent points come through the talents' own rules.
    if (item.value <= 0) continue;
    LogicUtil::AddItem(item.id, item.value, StatisticsTools::ResouceChangeReason::NewVersionCompensation, true, from);
  }
  const auto after = static_cast<int>(DB().PlayerBaseProxy->Level());
  if (after > before) {
    // One window covers the whole rise: from level 4 to level 6 it is shown once, with 4 and 6.
    GetWindow<LevelUpWin>()->ShowByPrevLevel(before, after);
    // Has to come before Hide. The queue entry now carries the name LevelUp, so hiding this window
    // no longer advances the queue, and hiding the level-up window does.
    DB().PlayerBeginProxy->ReplaceViewName(ViewName::NewVersionCompensation, ViewName::LevelUp);
  }
  Hide();
}

}  // namespace kestrow

/*
 * Shows the collection's families tab by tab and lets the player try them on, either together on
 * the role or one at a time as a model. A tap on a cell travels through mCellEvents to the bag,
 * which updates the choice, repaints the list and tells the rest of the screen by window events.
 * The choice lives in mSelectItems and in two flags on the shared families: IsSelect for being
 * chosen and IsShowSelect for showing the mark, so both have to change together.
 */
#include "ui/collection/tu_jian_bag_view.h"

#include <algorithm>

#include "core/language/language_util.h"
#include "core/windows/panel_manager.h"
#include "core/windows/ui_tools.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "ui/collection/tu_jian_equip_win.h"

namespace kestrow {
namespace {

PlayerTuJianProxy& Collection() { return *DB().PlayerTuJianProxy; }

EquipType TypeOf(const TuJianItem& family) { return LogicUtil::GetEquipType(family.BestEquipId); }

EquipBagViewItemType TabOf(const TuJianItem& family) { return LogicUtil::GetViewTypeByEuipType(TypeOf(family)); }

}  // namespace

KESTROW_COMPONENT(TuJianItemView);
KESTROW_COMPONENT(TuJianBagView);

// A family's cell.

void TuJianItemView::OnActive() {
  m_Look->OnClick.Add(this, &TuJianItemView::OnClickLook);
  m_Click->OnClick.Add(this, &TuJianItemView::OnClickItem);
}

// Undoes OnActive. A cell that wakes again with its old handlers still attached would answer one
// tap twice.
void TuJianItemView::OnSleep() {
  m_Look->OnClick.Remove({this, &TuJianItemView::OnClickLook});
  m_Click->OnClick.Remove({this, &TuJianItemView::OnClickItem});
}

void TuJianItemView::UpdateData(int) {
  // The source gives an empty value for an index out of range. The item is then null and taps on
  // the cell do nothing.
  mItem = GetData<TuJianItemPtr>().value_or(nullptr);
  if (!mItem) return;
  UITools::FillIcon(Tables().CfgEquipment.At(mItem->BestEquipId).icon, m_Icon.Get());
  UITools::FillQualityImage(m_Quality.Get(), static_cast<int>(LogicUtil::GetEquipQuality(mItem->BestEquipId)));
  // A chosen family can have its mark hidden, as ShowEquipment does, without losing the choice.
  m_Select.SetActive(mItem->IsSelect && mItem->IsShowSelect);
  m_Lock.SetActive(!mItem->IsUnlock);
}

void TuJianItemView::OnClickLook() {
  if (mItem) mPartEventManger->Trigger(EventName::EVENT_PART_TUJIAN_LOOK_EQUIP, mItem->BestEquipId);
}

// Sends the index, not the family; the bag looks it up in the tab's list. Locked families are sent
// too, so they can be tried on.
void TuJianItemView::OnClickItem() {
  // A family already marked has nothing to change.
  if (mItem && !m_Select.IsActive()) mPartEventManger->Trigger(EventName::EVENT_TUJIAN_SELECT_ITEM, Index());
}

// The bag.

void TuJianBagView::OnCreate() {
  mCellEvents.Register(EventName::EVENT_TUJIAN_SELECT_ITEM, {this, &TuJianBagView::OnClickItem});
  mCellEvents.Register(EventName::EVENT_PART_TUJIAN_LOOK_EQUIP, {this, &TuJianBagView::OnLookEquip});
  // Reads mCurViewDatas at each call, so one source serves every tab and both lists. A new tab
  // needs only a new count and a refill.
  const auto source = [this](int index) -> std::any {
    if (index < 0 || index >= std::ssize(mCurViewDatas)) return {};
    return mCurViewDatas[static_cast<size_t>(index)];
  };
  mSmallScrollRect->SetSource(source, &mCellEvents);
  m_BigScrollRect->SetSource(source, &mCellEvents);
}

void TuJianBagView::OnEnable() {
  mSelectItems = Collection().GetInitItems();
  Collection().SetDefault();
  // Written directly and not through SetIsChange, so ChangeAction does not run on opening.
  mIsChange = false;
  mIsShowRole = true;
}

void TuJianBagView::OnDisable() {
  mSelectItems.clear();
  mCurViewDatas.clear();
  // Both lists are emptied, as either may be the one last shown.
  for (LoopList* list : {&*mSmallScrollRect, &*m_BigScrollRect}) {
    list->SetCount(0);
    list->Refill();
  }
}

void TuJianBagView::SetIsChange(bool isChange) {
  mIsChange = isChange;
  ChangeAction(isChange);
}

LoopList& TuJianBagView::ActiveList() const {
  return LogicUtil::IsUseEquipLargeView(mBagViewItemType) ? *m_BigScrollRect : *mSmallScrollRect;
}

// The data must be in place before Refill, which asks the source for it. The list that is not used
// gets a count of zero, so it keeps no cells of the earlier tab.
void TuJianBagView::ShowBag(EquipBagViewItemType tab) {
  mBagViewItemType = tab;
  mCurViewDatas = Collection().GetItemsByBagViewType(tab);
  const bool isLarge = LogicUtil::IsUseEquipLargeView(tab);
  m_BigScrollRect.SetActive(isLarge);
  mSmallScrollRect.SetActive(!isLarge);
  m_BigScrollRect->SetCount(isLarge ? GetDataCount() : 0);
  mSmallScrollRect->SetCount(isLarge ? 0 : GetDataCount());
  m_BigScrollRect->Refill();
  mSmallScrollRect->Refill();
  if (!mIsShowRole) ChangeEquip3D(GetCurViewSelectEquipId());
}

// Prefers the chosen family of this tab whose mark is shown, then the tab's first family. An empty
// tab gives 0, for which ChangeEquip3D finds no row.
int TuJianBagView::GetCurViewSelectEquipId() const {
  for (const TuJianItemPtr& family : mSelectItems) {
    if (TabOf(*family) == mBagViewItemType && family->IsShowSelect) return family->BestEquipId;
  }
  return mCurViewDatas.empty() ? 0 : mCurViewDatas.front()->BestEquipId;
}

void TuJianBagView::ShowRole() {
  m_EquipmentNameText->SetText("");
  mIsShowRole = true;
  m_Equip3D.SetActive(false);
  m_Role3D.SetActive(true);
  // The role wears all chosen families at once, so every mark that the model view hid comes back.
  for (const TuJianItemPtr& family : mSelectItems) family->IsShowSelect = true;
  Refresh();
  Events().Trigger(EventName::EVENT_TUJIAN_SWITCH_ROLE);
}

void TuJianBagView::ShowEquipment() {
  mIsShowRole = false;
  m_Equip3D.SetActive(true);
  m_Role3D.SetActive(false);
  // With the marks gone, GetCurViewSelectEquipId falls through to the tab's first family, and the
  // model view starts with that one.
  for (const TuJianItemPtr& family : mSelectItems) family->IsShowSelect = false;
  ChangeEquip3D(GetCurViewSelectEquipId());
  Refresh();
}

void TuJianBagView::ChangeEquip3D(int equipId) {
  // A tab without families shows no model.
  const EquipmentData* row = Tables().CfgEquipment.Find(equipId);
  if (!row) return;
  m_EquipmentNameText->SetText(LanguageUtil::GetLanguage(row->nameKey));
  m_Equip3D.SetActive(true);
  Events().Trigger(EventName::EVENT_TUJIAN_CHANGE_EQUIP_EQUIP, equipId);
}

void TuJianBagView::OnClickItem(int index) {
  if (index < 0 || index >= std::ssize(mCurViewDatas)) return;
  const TuJianItemPtr family = mCurViewDatas[static_cast<size_t>(index)];
  const EquipType type = TypeOf(*family);
  // Keeps at most one chosen family per equip type: a new body armour replaces the old one and
  // leaves the helmet alone.
  const auto same = std::ranges::find_if(mSelectItems, [type](const TuJianItemPtr& f) { return TypeOf(*f) == type; });
  if (same != mSelectItems.end()) {
    (*same)->IsSelect = false;
    mSelectItems.erase(same);
  }
  // Has to follow the clearing above. When the mark of a chosen family is hidden, a tap finds that
  // same family as the old one, and the flag would otherwise end up false.
  family->IsSelect = true;
  family->IsShowSelect = true;
  mSelectItems.push_back(family);
  // Alone as one model, a helmet and a body armour do not both show their marks.
  if (!mIsShowRole && (type == EquipType::Helmet || type == EquipType::BodyArmor)) {
    const EquipType other = type == EquipType::Helmet ? EquipType::BodyArmor : EquipType::Helmet;
    for (const TuJianItemPtr& chosen : mSelectItems) {
      if (TypeOf(*chosen) == other) chosen->IsShowSelect = false;
    }
  }
  Refresh();
  CheckIsChange();
  if (!mIsShowRole) ChangeEquip3D(family->BestEquipId);
  // Sent in the model view as well, so listeners for the role hear of each choice whichever view
  // is open.
  Events().Trigger(EventName::EVENT_TUJIAN_CHANGE_ROLE_EQUIP, family->BestEquipId);
}

// Looks in one direction only. That is enough because a tap replaces a family by one of the same
// type and never just removes it, so any difference shows up as a chosen family that is not worn.
// Choosing the worn one again clears the change.
void TuJianBagView::CheckIsChange() {
  const std::vector<TuJianItemPtr> worn = Collection().GetInitItems();
  SetIsChange(
      std::ranges::any_of(mSelectItems, [&](const TuJianItemPtr& f) { return std::ranges::count(worn, f) == 0; }));
}

void TuJianBagView::ResetSelect() {
  SetIsChange(false);
  mSelectItems = Collection().GetInitItems();
  Collection().SetDefault();
  Refresh();
}

// Repaints the visible list only, which suits changed flags; a change in the number of families
// needs ShowBag.
void TuJianBagView::Refresh() { ActiveList().Refresh(); }

void TuJianBagView::OnLookEquip(int equipId) { GetWindow<TuJianEquipWin>()->ShowByLook(equipId); }

}  // namespace kestrow

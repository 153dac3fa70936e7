/*
 * Fills one of five lists with the pieces of a bag tab and turns taps on its cells into actions.
 * `ShowBag` picks the tab and its list, `ChangeViewData` fetches and orders the pieces, and
 * `OnGetItemData` puts the current marks on a piece each time a cell asks for its row. A change of
 * the marks alone therefore needs only `Redraw`, while a change of the equipment data rebuilds the
 * rows first. Taps come back through `mCellEvents`, which the lists share, and end in a detail
 * window, in the action given to `ShowBag`, or in trying a skin on.
 */
#include "ui/hall/equip_tab/equip_bag_view.h"

#include <algorithm>

#include "core/windows/panel_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/guide/player_guide_proxy.h"
#include "data/tables/equipment_rows.h"
#include "ui/hall/equip_detail/equip_chip_detail_win.h"
#include "ui/hall/equip_detail/equip_detail_win.h"
#include "ui/hall/equip_tab/equip_bag_item_view.h"

namespace kestrow {
namespace {

// Goes to `PadWithEmptyCells` together with the list's lane count. Tabs of skins are not padded.
constexpr int kMinimumRows = 5;

/// The slot of the weapon that skins of this type dress; `None` for the other skins.
EquipType DressedWeapon(EquipType skinType) {
  if (skinType == EquipType::MainWeaponSkin) return EquipType::MainWeapon;
  return skinType == EquipType::SubWeaponSkin ? EquipType::SubWeapon : EquipType::None;
}

/// Lower comes first: owned skins, then those for the worn weapon, then by weapon and by quality.
auto WeaponSkinOrder(const EquipItemPtr& skin) {
  // False sorts before true, so an owned skin for another weapon still precedes an unowned one
  // that fits. The quality is negated to put the highest first.
  return std::tuple(skin->uid() < 0, !FitsWornWeapon(*skin), skin->CSV().subType,
                    -static_cast<int>(skin->EquipQuality()));
}

/// Pieces are compared as if none had been strengthened.
int BaseAbility(const EquipItem& piece) { return piece.ComputeEquipAbility(1); }

}  // namespace

KESTROW_COMPONENT(EquipBagView);

bool FitsWornWeapon(const EquipItem& skin) {
  const EquipType slot = DressedWeapon(skin.EquipType());
  if (slot == EquipType::None) return true;
  const EquipItemPtr weapon = DB().PlayerEquipProxy->GetCurrentEquipByType(slot);
  // With nothing worn in the slot, no skin for that weapon fits.
  return weapon && weapon->CSV().subType == skin.CSV().subType;
}

void EquipBagView::OnCreate() {
  mCellEvents.Register(EventName::EVENT_EQUIP_BAG_SELECT_ITEM, {this, &EquipBagView::OnClickItem});
  for (const Widget<LoopList>& list : mLists) {
    list->SetSource([this](int index) { return OnGetItemData(index); }, &mCellEvents);
  }
}

EventTable EquipBagView::Handlers() {
  return {{EventName::EVENT_EQUIP_DATA_CHANGE, {this, &EquipBagView::OnEquipDataChanged}},
          {EventName::EVENT_EQUIP_FRAGMENT_CHANGE, {this, &EquipBagView::OnEquipDataChanged}},
          {EventName::EVENT_NEW_EQUIP_TAG_CHANGE, {this, &EquipBagView::Redraw}},
          {EventName::EVENT_EQUIP_BATCH_CHANGE, {this, &EquipBagView::Redraw}}};
}

void EquipBagView::OnEnable() { Events().Register(Handlers()); }

void EquipBagView::OnDisable() {
  Events().Unregister(Handlers());
  // With the tab set to `None`, the next `ShowBag` has no tab to leave and so clears no new marks.
  mBagViewItemType = EquipBagViewItemType::None;
  mCurViewDatas.clear();
}

LoopList& EquipBagView::List() const {
  return *mLists.at(static_cast<size_t>(LogicUtil::GetEquipBagViewSizeType(mBagViewItemType)));
}

void EquipBagView::ShowBag(EquipBagViewItemType type, EquipAction equipAction, bool isByInteraction) {
  // This must run before `mBagViewItemType` is overwritten, since the marks to clear are those of
  // the tab being left.
  if (isByInteraction && mBagViewItemType != EquipBagViewItemType::None) {
    DB().PlayerEquipProxy->RemoveNewEquipByEquipBagViewType(mBagViewItemType);
  }
  mBagViewItemType = type;
  mEquipEquipmentAction = std::move(equipAction);
  for (const Widget<LoopList>& list : mLists) list.SetActive(list.Get() == &List());
  ChangeViewData();
  List().Refill();
}

Ref<Node> EquipBagView::FirstCell() const {
  return mCurViewDatas.empty() || mCurViewDatas.front()->IsEmpty() ? nullptr : List().CellAt(0);
}

void EquipBagView::ChangeViewData() {
  std::vector<EquipItemPtr> pieces = DB().PlayerEquipProxy->GetDatasByBagViewType(mBagViewItemType);
  const EquipType type = LogicUtil::GetListedEquipType(mBagViewItemType).value_or(EquipType::None);
  // Only weapon skins are sorted here; the sort is stable, so skins with equal keys keep the order
  // in which the proxy gave them.
  if (DressedWeapon(type) != EquipType::None) std::ranges::stable_sort(pieces, {}, WeaponSkinOrder);
  mCurViewDatas.assign(pieces.begin(), pieces.end());
  mHigherAbility.reset();
  // Skins being tried on survive a move between skin tabs, and are dropped as soon as a tab
  // without skins is filled. The padding goes into `mCurViewDatas` only, so `pieces` still tells
  // whether the tab is really empty.
  if (!LogicUtil::IsEquipSkin(type)) {
    mCurrentTrySkin.clear();
    Events().Trigger(EventName::EVENT_SKIN_TRY_WEAR_RESET);
    PadWithEmptyCells(mCurViewDatas, List().Lanes(), kMinimumRows);
    FindAbilityHigherEquip(pieces);
  }
  List().SetCount(static_cast<int>(mCurViewDatas.size()));
  EmptyChipRoot.SetActive(pieces.empty() &&
                          LogicUtil::GetEquipBagViewSizeType(mBagViewItemType) == EquipBagViewSizeType::EquipChip);
}

void EquipBagView::FindAbilityHigherEquip(const std::vector<EquipItemPtr>& pieces) {
  if (pieces.empty()) return;
  // The list is in the order of quality, and power at level 1 grows with quality alone.
  const EquipItem& best = *pieces.front();
  const EquipItemPtr worn = DB().PlayerEquipProxy->GetCurrentEquipByType(best.EquipType());
  // If the best piece has 150 at level 1 and the worn one 120, 150 is kept and every piece with
  // exactly 150 gets the mark. If the worn one has 150 too, the value stays empty and no piece
  // matches it. An empty slot counts as weaker than any piece.
  if (!worn || BaseAbility(best) > BaseAbility(*worn)) mHigherAbility = BaseAbility(best);
}

BagCell EquipBagView::OnGetItemData(int index) const {
  if (index >= std::ssize(mCurViewDatas)) return nullptr;
  const BagCell& cell = mCurViewDatas[static_cast<size_t>(index)];
  auto* piece = dynamic_cast<EquipItem*>(cell.get());
  if (!piece) return cell;
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  // The marks are stored in the piece that the cell is about to read, so they are worked out anew
  // for each request. An empty `mHigherAbility` equals no number, which leaves the mark off.
  piece->SetIsNew(equips.IsNewEquip(piece->uid()));
  piece->SetIsHigher(BaseAbility(*piece) == mHigherAbility);
  if (LogicUtil::IsEquipSkin(piece->EquipId())) {
    piece->SetLock(equips.GetRememberedWeaponSkin(piece->CSV().subType) == piece->EquipId());
    piece->SetSelect(ValueOr(mCurrentTrySkin, piece->EquipType()) == piece->EquipId());
  }
  return cell;
}

void EquipBagView::OnEquipDataChanged() {
  ChangeViewData();
  Redraw();
}

void EquipBagView::Redraw() { List().Refresh(); }

void EquipBagView::OnClickItem(int /*index*/, Ref<EquipBagItemView> cell) {
  // `Piece()` returns a reference to the cell's own pointer. The copy keeps this piece in hand
  // even if the cell is given another row further down.
  const EquipItemPtr piece = cell->Piece();
  for (const int step : {4, 8, 12}) DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Equip, step);
  DB().PlayerGuideProxy->TryCompleteGuideStep(GuideType::Chip, 5);
  DB().PlayerEquipProxy->RemoveNewEquip(piece->uid());
  if (LogicUtil::IsEquipSkin(piece->EquipId())) return OnClickSkin(*piece, cell);

  // The window may call this much later, so it carries the uid and not the piece;
  // `HallEquipView::OnEquipEquipment` looks the uid up again and does nothing if it is gone.
  const Action wear(this, [this, uid = piece->uid(), cell] { mEquipEquipmentAction(uid, cell); });
  if (LogicUtil::IsEquipChip(piece->EquipId())) {
    GetWindow<EquipChipDetailWin>()->ShowByData(piece->uid(), wear);
  } else {
    GetWindow<EquipDetailWin>()->ShowByData(piece->uid(), wear);
  }
}

void EquipBagView::OnClickSkin(const EquipItem& skin, Ref<EquipBagItemView> cell) {
  // A complete skin that fits is worn at once. A complete one for another weapon is remembered for
  // that weapon and also tried on, while an incomplete one is only tried on.
  const bool isHave = skin.uid() > 0 && skin.IsFullFragment();
  if (isHave && FitsWornWeapon(skin)) {
    mCurrentTrySkin.erase(skin.EquipType());
    return mEquipEquipmentAction(skin.uid(), cell);
  }
  if (isHave) DB().PlayerEquipProxy->SetRememberedWeaponSkin(skin.CSV().subType, skin.EquipId());
  int& tried = mCurrentTrySkin[skin.EquipType()];
  // A second tap on the same skin takes it off again. For skin 301 the entry goes from 0 to 301
  // and the event says true; the next tap sets it back to 0 and the event says false. The entry is
  // changed before `Redraw`, because the selection frame is derived from it.
  const bool isPutOn = tried != skin.EquipId();
  tried = isPutOn ? skin.EquipId() : 0;
  Redraw();
  Events().Trigger(EventName::EVENT_SKIN_TRY_WEAR, skin.EquipId(), isPutOn);
}

}  // namespace kestrow

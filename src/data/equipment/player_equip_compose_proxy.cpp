/*
 * Fuses equal pieces or stacked materials into a better quality. A manual compose selects uids, or
 * a material and an amount, and runs through DoOnceCompose; an automatic one needs
 * GetCanAutoComposeList to fill the proposals before DoAutoCompose carries out those still
 * selected. Both piece routes meet in ComposePieces, which grants the results, deletes the inputs
 * and parks the refunds in mPendingRefunds. The callback of the reward reveal then pays them.
 * Materials skip that path and are exchanged on the spot.
 */
#include "data/equipment/player_equip_compose_proxy.h"

#include <algorithm>

#include "base/ranges.h"
#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_stuff_proxy.h"
#include "data/items/reward_display.h"

namespace kestrow {
namespace {

using enum ComposeItemType;

constexpr int kMinimumGridRows = 4;
constexpr auto kReason = StatisticsTools::ResouceChangeReason::Compose;

// Without a registered display onClosed runs at once, inside this call, so refunds and events
// still follow. Callers must cope with both timings.
void Reveal(std::vector<BaseItem> items, Action onClosed) {
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) {
    display->Reveal(std::move(items), std::move(onClosed));
  } else {
    onClosed();
  }
}

}  // namespace

KESTROW_PROXY(PlayerEquipComposeProxy);

ComposeItemType PlayerEquipComposeProxy::GetComposeItemTypeByEquipId(int equipId) {
  if (LogicUtil::IsEquipChip(equipId)) return Chip;
  return LogicUtil::IsUseEquipLargeView(LogicUtil::GetEquipType(equipId)) ? LargeItem : SmallItem;
}

int PlayerEquipComposeProxy::GetComposeOneTargetNeedBaseNum(ComposeItemType tab) {
  if (tab == Material) return MaterialCanComposeNum;
  // At least 1 for gear, because Proposals steps through a group by this number and a step of 0
  // would not end.
  return tab == Chip ? ChipCanComposeNum : std::max(AppConst::EquipCanComposeNum, 1);
}

// Compares the numbers inside ids. DrakRedPlus has the highest, so it alone stops gear; for chips
// the limit DrakRed lets White to Orange through and also stops the Plus qualities, whose numbers
// lie above it.
bool PlayerEquipComposeProxy::CheckEquipQualityCanCompose(int equipId) {
  if (LogicUtil::IsEquipSkin(equipId)) return false;
  const EquipQuality limit = LogicUtil::IsEquipChip(equipId) ? EquipQuality::DrakRed : EquipQuality::DrakRedPlus;
  return LogicUtil::GetEquipQuality(equipId) < limit;
}

bool PlayerEquipComposeProxy::CheckMaterialQualityCanCompose(int stuffId) {
  return LogicUtil::GetStuffQuality(stuffId) < EquipQuality::DrakRed;
}

// Gear moves one place, through the Plus qualities; chips move two and so skip them. Gear 4010103,
// Green, becomes 4000703, GreenPlus, and loses its grades; chip 30000102 becomes 30000202, Blue.
int PlayerEquipComposeProxy::GetTargetComposeEquipId(int equipId) {
  const int steps = LogicUtil::IsEquipChip(equipId) ? 2 : 1;
  const EquipQuality quality = LogicUtil::GetQualityByRightWay(LogicUtil::GetEquipQuality(equipId), steps);
  return LogicUtil::GetSameTypeAndIdNumByDiffQualityEquipId(equipId, quality);
}

// Moves two places to reach the next base quality: 60401 becomes 60402. Answers 0 for a material
// that cannot go further, which CheckCanCompose tests.
int PlayerEquipComposeProxy::GetCurTargetComposeMaterialId(int stuffId) {
  if (!CheckMaterialQualityCanCompose(stuffId)) return 0;
  const EquipQuality quality = LogicUtil::GetQualityByRightWay(LogicUtil::GetStuffQuality(stuffId), 2);
  return LogicUtil::SpellStrengthenStuffId(LogicUtil::GetStuffEquipType(stuffId), quality);
}

std::vector<EquipItemPtr> PlayerEquipComposeProxy::Candidates(ComposeItemType tab) const {
  std::vector<EquipItemPtr> pieces;
  std::map<int, int> copies;
  for (const auto& [uid, piece] : DB().PlayerEquipProxy->GetAllHaveEquipDic()) {
    if (GetComposeItemTypeByEquipId(piece->EquipId()) != tab || !CheckEquipQualityCanCompose(piece->EquipId()))
      continue;
    pieces.push_back(piece);
    ++copies[piece->EquipId()];
  }
  std::ranges::sort(pieces, EquipItem::SortBase);
  const int needed = GetComposeOneTargetNeedBaseNum(tab);
  // Ids with enough copies for a compose move to the front. The partition is stable, so the
  // standard order survives in both halves.
  std::ranges::stable_partition(pieces, [&](const EquipItemPtr& piece) { return copies[piece->EquipId()] >= needed; });
  return pieces;
}

std::vector<BagCell> PlayerEquipComposeProxy::GetDatasByBagViewType(ComposeItemType tab) const {
  if (tab != Material) {
    const std::vector<EquipItemPtr> pieces = Candidates(tab);
    return {pieces.begin(), pieces.end()};
  }
  std::vector<BagCell> cells;
  for (const StuffItemPtr& stack : DB().PlayerStuffProxy->GetAllEquipStuffItems()) {
    if (CheckMaterialQualityCanCompose(stack->GetId())) cells.push_back(stack);
  }
  std::ranges::stable_sort(cells, std::greater(),
                           [](const BagCell& cell) { return LogicUtil::GetStuffQuality(cell->GetId()); });
  return cells;
}

std::vector<BagCell> PlayerEquipComposeProxy::GetEquipBagItemArrByEquipType(ComposeItemType tab,
                                                                            int columnCount) const {
  std::vector<BagCell> cells = GetDatasByBagViewType(tab);
  PadWithEmptyCells(cells, columnCount, kMinimumGridRows);
  return cells;
}

void PlayerEquipComposeProxy::ResetCurComposeIdList() {
  mCurEquipComposeIdList.clear();
  mMaterialId = mMaterialCount = 0;
}

// For Material the id is that of the stuff, not a uid. A new choice sets the amount back to 0, so
// SetNumToCurMaterialComposeIdAndCnt has to come after it. A piece that does not fit is ignored.
void PlayerEquipComposeProxy::AddEquipUidToComposeList(int64_t id, ComposeItemType tab) {
  if (tab == Material) {
    mMaterialId = static_cast<int>(id);
    mMaterialCount = 0;
  } else if (CheckIsCanAddToComposeList(id, tab)) {
    mCurEquipComposeIdList.push_back(id);
  }
}

void PlayerEquipComposeProxy::DelEquipUidFromComposeList(int64_t id, bool isMaterial) {
  if (isMaterial) {
    mMaterialId = mMaterialCount = 0;
  } else {
    std::erase(mCurEquipComposeIdList, id);
  }
}

// The first piece fixes the equipment id; later ones must share it, be new to the selection and
// find room.
bool PlayerEquipComposeProxy::CheckIsCanAddToComposeList(int64_t uid, ComposeItemType tab) const {
  if (tab == Material) return true;
  const EquipItemPtr piece = DB().PlayerEquipProxy->GetEquipByUid(uid);
  if (!piece || !CheckEquipQualityCanCompose(piece->EquipId())) return false;
  const std::vector<int> selected = GetCurComposeEquipIdList();
  if (selected.empty()) return true;
  return std::ssize(selected) < GetComposeOneTargetNeedBaseNum(tab) && piece->EquipId() == selected.front() &&
         !Contains(mCurEquipComposeIdList, uid);
}

EquipItemComposeState PlayerEquipComposeProxy::GetEquipItemComposeState(int64_t id, ComposeItemType tab) const {
  using State = EquipItemComposeState;
  if (id == 0) return State::Empty;
  if (tab == Material) return id == mMaterialId ? State::Select : State::CanSelect;
  if (Contains(mCurEquipComposeIdList, id)) return State::Select;
  return mCurEquipComposeIdList.empty() || CheckIsCanAddToComposeList(id, tab) ? State::CanSelect : State::CanNotSelect;
}

// Leaves out uids whose piece is gone, so the list can be shorter than the selection.
std::vector<int> PlayerEquipComposeProxy::GetCurComposeEquipIdList() const {
  std::vector<int> ids;
  for (const int64_t uid : mCurEquipComposeIdList) {
    if (const EquipItemPtr piece = DB().PlayerEquipProxy->GetEquipByUid(uid)) ids.push_back(piece->EquipId());
  }
  return ids;
}

int PlayerEquipComposeProxy::GetCurTargetComposeEquipId() const {
  const std::vector<int> selected = GetCurComposeEquipIdList();
  return selected.empty() ? 0 : GetTargetComposeEquipId(selected.front());
}

// Takes the number of results, not of materials: with 3 to a result and 10 in stock at most 3 are
// possible, and 2 sets the amount to 6. A number out of range leaves the old amount.
void PlayerEquipComposeProxy::SetNumToCurMaterialComposeIdAndCnt(int results) {
  const int most = DB().PlayerStuffProxy->GetCount(mMaterialId) / MaterialCanComposeNum;
  if (results >= 0 && results <= most) mMaterialCount = results * MaterialCanComposeNum;
}

bool PlayerEquipComposeProxy::CheckCanCompose(ComposeItemType tab) const {
  if (tab != Material) return std::ssize(GetCurComposeEquipIdList()) == GetComposeOneTargetNeedBaseNum(tab);
  const PlayerStuffProxy& stuff = *DB().PlayerStuffProxy;
  const int target = GetCurTargetComposeMaterialId(mMaterialId);
  return mMaterialCount > 0 && stuff.CanCostStuffs(mMaterialId, mMaterialCount) && target != 0 && !stuff.IsFull(target);
}

void PlayerEquipComposeProxy::DoOnceCompose(ComposeItemType tab, Action onDone) {
  if (!CheckCanCompose(tab)) return;
  if (tab == Material) return ComposeMaterial(onDone);
  const EquipComposeListItem compose{.BaseEquipUidList = mCurEquipComposeIdList,
                                     .TargetEquipId = GetCurTargetComposeEquipId()};
  // Refunds are paid and the selection is cleared before EVENT_COMPOSE_EQUIP, so its listeners and
  // onDone see the finished state. Here onDone comes before the closing event; in DoAutoCompose it
  // comes last.
  Reveal(ComposePieces({compose}), Action(this, [this, onDone] {
           PayRefunds(true);
           ResetCurComposeIdList();
           Events().Trigger(EventName::EVENT_COMPOSE_EQUIP, 1);
           onDone();
           Events().Trigger(EventName::EVENT_COMPOSE_COMPLETE_AFTER_SHOW_REWARD);
         }));
}

// Relies on CheckCanCompose having passed. The result is worked out before the reset clears the
// amount, and onDone does not wait for the reveal to close.
void PlayerEquipComposeProxy::ComposeMaterial(const Action& onDone) {
  const BaseItem result{GetCurTargetComposeMaterialId(mMaterialId), mMaterialCount / MaterialCanComposeNum};
  LogicUtil::AddItem(result.id, result.value, kReason);
  LogicUtil::CostItem(mMaterialId, mMaterialCount, kReason);
  Reveal({result}, {});
  ResetCurComposeIdList();
  Events().Trigger(EventName::EVENT_COMPOSE_MATERIAL);
  onDone();
}

// Composes passed together must not share a uid: inputs are deleted after the loop, so a shared
// piece would still count as owned the second time. Proposals keeps to this by cutting its groups
// into separate runs.
std::vector<BaseItem> PlayerEquipComposeProxy::ComposePieces(const std::vector<EquipComposeListItem>& composes) {
  PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  const auto isOwned = [&](int64_t uid) { return equips.GetEquipByUid(uid) != nullptr; };
  std::vector<BaseItem> results;
  std::vector<int64_t> inputs;
  for (const EquipComposeListItem& compose : composes) {
    const std::vector<int64_t>& uids = compose.BaseEquipUidList;
    // Proposals may be older than the inventory, so one with a piece that is gone is skipped
    // whole.
    if (!compose.IsSelectToCompose || !std::ranges::all_of(uids, isOwned)) continue;
    if (!LogicUtil::IsValidId(compose.TargetEquipId)) continue;
    LogicUtil::AddItem(compose.TargetEquipId, 1, kReason);
    // If an input was worn, the result takes its place while that input still exists. The last of
    // GetNewGetEquips is taken as the piece just granted, so no other grant may come between.
    if (std::ranges::any_of(uids, [&](int64_t uid) { return equips.IsCurEquip(uid); })) {
      equips.Equip(equips.GetNewGetEquips().back());
      Events().Trigger(EventName::EVENT_EQUIP_CHANGE_BY_COMPOSE, LogicUtil::GetEquipType(compose.TargetEquipId));
    }
    results.push_back({compose.TargetEquipId, 1});
    inputs.insert(inputs.end(), uids.begin(), uids.end());
  }
  if (results.empty()) return results;
  // Refunds are worked out from the uids, so this must precede DeleteEquip. Chips give none, and
  // since just the first result is tested, chips and gear must not be mixed in one call.
  if (!LogicUtil::IsEquipChip(results.front().id)) {
    std::ranges::copy(equips.GetDeComposeRewards(inputs), std::back_inserter(mPendingRefunds));
  }
  equips.DeleteEquip(inputs);
  return results;
}

void PlayerEquipComposeProxy::PayRefunds(bool isPlayFlyEffect) {
  // The exchange empties the list before the first payment, so a second call, even one made during
  // a payment, pays nothing twice.
  for (const BaseItem& refund : std::exchange(mPendingRefunds, {})) {
    LogicUtil::AddItem(refund.id, refund.value, kReason, isPlayFlyEffect);
  }
}

std::vector<EquipComposeListItem> PlayerEquipComposeProxy::Proposals(ComposeItemType tab) const {
  OrderedMap<int, std::vector<int64_t>> groups;
  for (const EquipItemPtr& piece : Candidates(tab)) {
    std::vector<int64_t>& uids = groups[piece->EquipId()];
    uids.push_back(piece->uid());
    // A worn piece is swapped to the front so that it falls into the first proposal of its group
    // and not among the leftovers.
    if (DB().PlayerEquipProxy->IsCurEquip(piece->uid())) std::swap(uids.front(), uids.back());
  }
  const int needed = GetComposeOneTargetNeedBaseNum(tab);
  std::vector<EquipComposeListItem> proposals;
  for (const auto& [equipId, uids] : groups) {
    // Cuts full runs and leaves the remainder: 7 copies at 3 to a result give two proposals and
    // one spare piece.
    for (auto first = uids.begin(); uids.end() - first >= needed; first += needed) {
      proposals.push_back({equipId, {first, first + needed}, GetTargetComposeEquipId(equipId)});
    }
  }
  return proposals;
}

void PlayerEquipComposeProxy::GetCanAutoComposeList(ComposeItemType tab) {
  if (tab != Material) CurCanAutoComposeList = Proposals(tab);
}

void PlayerEquipComposeProxy::ChangeCurCanAutoComposeItemState(int index, bool isSelect) {
  if (index < 0 || index >= std::ssize(CurCanAutoComposeList)) return;
  CurCanAutoComposeList[static_cast<size_t>(index)].IsSelectToCompose = isSelect;
  Events().Trigger(EventName::EVENT_CLICK_AUTO_COMPOSE_ITEM);
}

void PlayerEquipComposeProxy::ResetCurCanAutoComposeListIsSelect() {
  for (EquipComposeListItem& proposal : CurCanAutoComposeList) proposal.IsSelectToCompose = true;
}

int PlayerEquipComposeProxy::GetCurSelectCanComposeToAutoMixNum() const {
  return static_cast<int>(std::ranges::count_if(CurCanAutoComposeList, &EquipComposeListItem::IsSelectToCompose));
}

void PlayerEquipComposeProxy::DoAutoCompose(Action onDone) {
  // Works on a copy, because ComposePieces raises events on the way and a listener may refill
  // CurCanAutoComposeList. Without a result neither the events below nor onDone follow.
  const std::vector<BaseItem> results = ComposePieces(std::vector(CurCanAutoComposeList));
  if (results.empty()) return;
  Reveal(results, Action(this, [this, onDone, count = static_cast<int>(results.size())] {
           PayRefunds(true);
           Events().Trigger(EventName::EVENT_COMPOSE_EQUIP, count);
           Events().Trigger(EventName::EVENT_AUTO_COMPOSE_EQUIP);
           Events().Trigger(EventName::EVENT_COMPOSE_COMPLETE_AFTER_SHOW_REWARD);
           onDone();
         }));
}

bool PlayerEquipComposeProxy::CheckEquipIdCanCompose(int equipId) const {
  return DB().PlayerEquipProxy->CountEquips(equipId) >=
         GetComposeOneTargetNeedBaseNum(GetComposeItemTypeByEquipId(equipId));
}

bool PlayerEquipComposeProxy::CheckIsUnlockChipCompose() const { return LogicUtil::CheckChipUnlock(EquipType::Chip1); }

bool PlayerEquipComposeProxy::IsHaveCanComposeEquip() {
  // Stops at the first hit. The material check comes last, so this call refreshes
  // mMaterialHighestQualityDic only when the others find nothing.
  return CheckIsHaveEquipCanCompose(LargeItem) || CheckIsHaveEquipCanCompose(SmallItem) ||
         (CheckIsUnlockChipCompose() && CheckIsHaveEquipCanCompose(Chip)) || CheckIsShowMaterialRedPoint();
}

bool PlayerEquipComposeProxy::CheckIsShowMaterialRedPoint() {
  SetMaterialHighestQualityDicData();
  return std::ranges::any_of(DB().PlayerStuffProxy->GetAllEquipStuffItems(),
                             [this](const StuffItemPtr& stack) { return CheckMaterialIsCanShowRedPoint(*stack); });
}

// Compares the material with the base quality of the map's entry for its type: with BluePlus
// there, Green counts and Blue does not. A type without an entry shows no point. The map must be
// filled first, as CheckIsShowMaterialRedPoint does.
bool PlayerEquipComposeProxy::CheckMaterialIsCanShowRedPoint(const StuffItem& stack) const {
  const auto best = mMaterialHighestQualityDic.find(LogicUtil::GetStuffEquipType(stack.GetId()));
  return best != mMaterialHighestQualityDic.end() && stack.Count() >= MaterialCanComposeNum &&
         LogicUtil::GetStuffQuality(stack.GetId()) < LogicUtil::GetCurEquipQuality(best->second);
}

void PlayerEquipComposeProxy::SetMaterialHighestQualityDicData() {
  mMaterialHighestQualityDic = DB().PlayerEquipProxy->GetHighestQualityByType();
}

}  // namespace kestrow

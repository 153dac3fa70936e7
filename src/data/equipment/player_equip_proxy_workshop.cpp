// Strengthening pieces and taking them apart.

#include <algorithm>

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/items/item_type.h"
#include "data/tables/equipment_rows.h"

namespace kestrow {

// The event carries the count read after the piece was strengthened, so listeners get the new
// total and not the levels added.
void PlayerEquipProxy::Strength(int64_t uid, int levels) {
  const EquipItemPtr piece = GetEquipByUid(uid);
  if (!piece) return;
  piece->Strength(levels);
  Events().Trigger(EventName::EVENT_EQUIP_DATA_CHANGE);
  Events().Trigger(EventName::EVENT_EQUIP_STRENGTHEN, uid, piece->StrengthenCount());
}

void PlayerEquipProxy::Transform(int64_t uid, std::vector<int> transformIds) {
  const EquipItemPtr piece = GetEquipByUid(uid);
  if (!piece) return;
  piece->Transform(std::move(transformIds));
  Events().Trigger(EventName::EVENT_EQUIP_DATA_CHANGE);
}

PlayerEquipProxy::Uids PlayerEquipProxy::GetCanStrengthenEquip() const {
  Uids uids;
  for (const auto& [slot, piece] : mCurEquipItems) {
    if (piece->ComputeCanStrengthen()) uids.push_back(piece->uid());
  }
  return uids;
}

// Works out what the pieces would yield without removing them or granting anything. Each piece
// found adds one entry of strengthening material and one of gold, and CombineBaseItems then merges
// the list. Unknown uids are skipped, while a uid listed twice is counted twice.
std::vector<BaseItem> PlayerEquipProxy::GetDeComposeRewards(const Uids& uids) const {
  using namespace LogicUtil;
  std::vector<BaseItem> yield;
  for (const int64_t uid : uids) {
    const EquipItemPtr piece = GetEquipByUid(uid);
    if (!piece) continue;
    const EquipQuality quality = piece->EquipQuality();
    // The flat amounts and the kind of material depend on this quality, but the share for
    // strengthen levels is worked out from the piece's own quality.
    const EquipQuality base = GetCurEquipQuality(quality);
    const int level = piece->StrengthenCount();
    yield.push_back({SpellStrengthenStuffId(piece->EquipType(), base),
                     Decimal(DeComposeQualityCount(base)) + DecomposeStrengthenStuff(level, quality)});
    yield.push_back({AppConst::GoldId, Decimal(DecomposeGoldCount(base)) + DecomposeStrengthenGold(level, quality)});
  }
  return CombineBaseItems(yield);
}

PlayerEquipProxy::Uids PlayerEquipProxy::GetBatchDecomposeUid() const {
  Uids uids;
  for (const EquipItemPtr& piece : GetSortedEquipItemsExceptCurEquip(EquipType::None)) {
    if (LogicUtil::IsEquipEquip(piece->EquipId()) && piece->IsBatchDecompose()) uids.push_back(piece->uid());
  }
  return uids;
}

// The check keeps an unknown uid from being announced: BatchDecompose counts the uids it is given,
// while Remove silently skips those it cannot find.
void PlayerEquipProxy::Decompose(int64_t uid) {
  if (mEquipItems.contains(uid)) BatchDecompose({uid});
}

void PlayerEquipProxy::BatchDecompose(const Uids& uids) {
  if (uids.empty()) return;
  const auto count = static_cast<int>(uids.size());
  Remove(uids, StatisticsTools::ResouceChangeReason::Decompose);
  Events().Trigger(EventName::EVENT_EQUIP_DECOMPOSE, count);
}

// Same removal as for decomposing, but recorded under another reason and without the decompose
// event.
void PlayerEquipProxy::DeleteEquip(const Uids& uids) { Remove(uids, StatisticsTools::ResouceChangeReason::Compose); }

// `piece` is still read after the erase, for the skin entry and the statistics, so the local
// pointer has to keep it alive.
void PlayerEquipProxy::Remove(const Uids& uids, std::string_view reason) {
  for (const int64_t uid : uids) {
    const EquipItemPtr piece = GetEquipByUid(uid);
    if (!piece) continue;
    // Unequip clears a slot by type, so without the check the loss of a spare would take off the
    // worn piece of that type. This has to come before the erase, as both calls look the piece up
    // by uid.
    if (IsCurEquip(uid)) Unequip(uid);
    mEquipItems.erase(uid);
    mSkinsItems.erase(piece->EquipId());
    StatisticsTools::TriggerResourceChange(piece->EquipId(), LanguageUtil::GetLanguage(piece->CSV().nameKey),
                                           StatisticsTools::ResouceChangeType::Cost, 1, 1, 0, reason, {});
  }
  RemoveNewEquipList(uids);
  Events().Trigger(EventName::EVENT_EQUIP_DATA_CHANGE);
}

}  // namespace kestrow

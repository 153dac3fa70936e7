/*
 * Groups equipment rows into families by name type and derives from them the collection count, the
 * bonus level and the tab lists. Init builds all this from the tables and the ids ever obtained,
 * then listens for newly unlocked equipment, which updates the one family and recounts. Queries
 * hand out the same shared family objects that the map holds, so a selection mark set here is seen
 * by every holder.
 */
#include "data/collection/player_tu_jian_proxy.h"

#include <algorithm>

#include "core/events/event_manager.h"
#include "data/equipment/equip_item.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerTuJianProxy);

void PlayerTuJianProxy::Init() {
  mNameIdToItems.clear();
  mTypeToNameIds.clear();
  // Only these tabs get a list; a family whose type falls under another tab still counts towards
  // the collection but is listed nowhere.
  for (const EquipBagViewItemType tab : Tabs) mTypeToNameIds[tab];
  const PlayerEquipProxy& equips = *DB().PlayerEquipProxy;
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    if (row.nameType == 0 || LogicUtil::IsEquipSkin(id)) continue;
    TuJianItemPtr& family = mNameIdToItems[row.nameType];
    if (!family) family = std::make_shared<TuJianItem>(TuJianItem{.NameId = row.nameType});
    family->BestEquipId = std::max(family->BestEquipId, id);
    if (!family->IsUnlock) family->IsUnlock = !equips.IsDontHaveEquipId(id);
  }
  // A second pass, because the tab depends on the family's largest id, which is known only after
  // all rows are read.
  for (const auto& [nameId, family] : mNameIdToItems) {
    const auto tab =
        mTypeToNameIds.find(LogicUtil::GetViewTypeByEuipType(LogicUtil::GetEquipType(family->BestEquipId)));
    if (tab != mTypeToNameIds.end()) tab->second.push_back(nameId);
  }
  ComputeCollection();
  Events().Register(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, {this, &PlayerTuJianProxy::OnUnlockNewEquip});
}

void PlayerTuJianProxy::Uninit() {
  Events().Unregister(EventName::EVENT_EQUIP_UNLOCK_NEW_EQUIP, {this, &PlayerTuJianProxy::OnUnlockNewEquip});
}

void PlayerTuJianProxy::ComputeCollection() {
  mCollectionCount =
      static_cast<int>(std::ranges::count_if(mNameIdToItems, [](const auto& entry) { return entry.second->IsUnlock; }));
  mAdditionLevel = 0;
  // The last row that passes wins, so this relies on rows coming by rising threshold. With
  // thresholds 5, 10 and 20 for ids 1 to 3, 12 unlocked families give level 2.
  for (const auto& [id, level] : Tables().CfgEquipmentAtlas.Dic) {
    if (mCollectionCount >= level.unlock) mAdditionLevel = id;
  }
}

float PlayerTuJianProxy::GetCollectionAddition() const {
  const EquipmentAtlasData* level = Tables().CfgEquipmentAtlas.Find(mAdditionLevel);
  return level ? level->goldUp : 0;
}

std::vector<TuJianItemPtr> PlayerTuJianProxy::GetItemsByBagViewType(EquipBagViewItemType tab) const {
  std::vector<TuJianItemPtr> items;
  const auto listed = mTypeToNameIds.find(tab);
  if (listed == mTypeToNameIds.end()) return items;
  for (const int nameId : listed->second) items.push_back(mNameIdToItems.at(nameId));
  return items;
}

TuJianItemPtr PlayerTuJianProxy::FamilyOf(int equipId) const {
  const EquipmentData* row = Tables().CfgEquipment.Find(equipId);
  if (!row || row->nameType == 0 || LogicUtil::IsEquipSkin(equipId)) return nullptr;
  const auto family = mNameIdToItems.find(row->nameType);
  return family == mNameIdToItems.end() ? nullptr : family->second;
}

std::vector<TuJianItemPtr> PlayerTuJianProxy::GetInitItems() const {
  std::vector<TuJianItemPtr> items;
  for (const EquipItemPtr& worn : DB().PlayerEquipProxy->GetCurrentEquips()) {
    if (!worn || LogicUtil::IsEquipChip(worn->EquipId())) continue;
    if (TuJianItemPtr family = FamilyOf(worn->EquipId())) items.push_back(std::move(family));
  }
  return items;
}

void PlayerTuJianProxy::SetDefault() {
  const std::vector<TuJianItemPtr> worn = GetInitItems();
  // Comparing pointers is enough, since GetInitItems returns the map's own objects; families not
  // worn are set to false in the same pass.
  for (const auto& [nameId, family] : mNameIdToItems) family->IsSelect = std::ranges::count(worn, family) > 0;
}

void PlayerTuJianProxy::OnUnlockNewEquip(int equipId) {
  const TuJianItemPtr family = FamilyOf(equipId);
  // A further piece of an unlocked family changes no count.
  if (!family || family->IsUnlock) return;
  family->IsUnlock = true;
  ComputeCollection();
}

}  // namespace kestrow

#include "data/items/item_rules.h"

#include "base/seam.h"
#include "base/text/text.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/log.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/chest_opener.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/items/player_stuff_proxy.h"
#include "data/items/reward_display.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/text_rows.h"

namespace kestrow::LogicUtil {
namespace {

/// Pieces are made one by one, so a wild amount would hang the game.
constexpr int kMaxPiecesPerGrant = 9999;

bool IsMaterial(ItemType kind) {
  return kind == ItemType::StrengthenStuff || kind == ItemType::TransformStuff || kind == ItemType::TransformLock ||
         kind == ItemType::TalentStuff;
}

uint64_t ToDiamonds(const Decimal& count) {
  return count >= UINT64_MAX ? UINT64_MAX : Parse<uint64_t>(count.Truncate().ToString());
}

/// The amount held, for the kinds whose changes are reported; 0 for the others.
Decimal Held(int id) {
  const ItemType kind = GetTypeById(id);
  if (kind == ItemType::Gold) return DB().PlayerBaseProxy->RealGold();
  if (kind == ItemType::Diamond) return DB().PlayerBaseProxy->RealDiamond();
  if (kind == ItemType::Energy) return DB().PlayerBaseProxy->Energy();
  if (IsMaterial(kind)) return DB().PlayerStuffProxy->GetCount(id);
  if (kind != ItemType::EquipFragment) return 0;
  const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(id);
  return skin ? skin->FramgneCount() : 0;
}

void TriggerBriscaChange(int id, const std::string& nameKey, int change, int after, std::string_view reason) {
  const ItemType kind = GetTypeById(id);
  const int addOrReduce = change > 0 ? 1 : 0;
  if (kind == ItemType::Gold || kind == ItemType::Diamond) {
    const CurrentType currency = kind == ItemType::Gold ? CurrentType::Gold : CurrentType::Diamond;
    StatisticsTools::TriggerBriscaMoneyFlow(currency, id, addOrReduce, change, after, reason);
    return;
  }
  const LanguageData* name = Tables().CfgLanguage.Find(nameKey);
  StatisticsTools::TriggerBriscaItemFlow(kind, id, name ? name->Chinese : "", addOrReduce, change, after, reason);
}

void ReportChange(int id, const Decimal& before, const Decimal& after, std::string_view reason,
                  std::string_view reasonDetail = {}) {
  using Change = StatisticsTools::ResouceChangeType;
  if (after == before) return;
  const std::string nameKey = GetItemNameKey(id);
  const int change = (after - before).ToInt();
  StatisticsTools::TriggerResourceChange(id, LanguageUtil::GetLanguage(nameKey),
                                         after > before ? Change::Get : Change::Cost, change, before.ToInt(),
                                         after.ToInt(), reason, reasonDetail);
  TriggerBriscaChange(id, nameKey, change, after.ToInt(), reason);
  DB().PlayerSaveClientDataProxy->PlayerItemsChange();
}

void Fly(const BaseItem& item, const Vec3& from, Action onLanded) {
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) {
    display->Fly(item, from, std::move(onLanded));
  } else {
    onLanded();
  }
}

void AddPieces(int id, const Decimal& count, std::string_view reason) {
  const int pieces = std::min(count.Ceiling().ToInt(), kMaxPiecesPerGrant);
  for (int i = 0; i < pieces; ++i) DB().PlayerEquipProxy->PushEquip(id, 1);
  ReportChange(id, 0, 1, reason);
}

/// Each chest of a grant is opened, so that none is lost.
void OpenChests(int id, const Decimal& count, std::string_view reason) {
  ChestOpener* opener = Seam<ChestOpener>::Find();
  if (!opener) return Log::Error("No chest can be opened: {}", id);
  const int chests = std::min(count.Ceiling().ToInt(), kMaxPiecesPerGrant);
  for (int i = 0; i < chests; ++i) opener->OpenChestItem(id);
  ReportChange(id, 0, 1, reason);
}

}  // namespace

void AddItem(int id, const Decimal& count, std::string_view reason, bool isPlayFlyEffect, const Vec3& flyFromGlobalPos,
             bool followUpShowChange) {
  const ItemType kind = GetTypeById(id);
  if (kind == ItemType::None) return Log::Error("当前添加物品类型不存在。 : {}", id);
  if (count <= 0) return;
  if (kind == ItemType::Equip) return AddPieces(id, count, reason);
  if (kind == ItemType::SupplyBox) return OpenChests(id, count, reason);

  PlayerBaseProxy& base = *DB().PlayerBaseProxy;
  const bool isShownLater = isPlayFlyEffect || followUpShowChange;
  const Decimal before = Held(id);
  Action onLanded;
  if (kind == ItemType::Gold) {
    base.AddGold(count, isShownLater);
    onLanded = Action(&base, [&base, count] { base.ShowFollowUpGold(count.Floor()); });
  } else if (kind == ItemType::Diamond) {
    base.AddDiamond(ToDiamonds(count), isShownLater);
    onLanded = Action(&base, [&base, count] { base.ShowFollowUpDiamond(ToDiamonds(count)); });
  } else if (kind == ItemType::Exp) {
    base.AddExp(count);
  } else if (kind == ItemType::Energy) {
    base.AddEnergy(count.ToInt());
  } else if (IsMaterial(kind)) {
    DB().PlayerStuffProxy->PushStuffs(id, count.ToInt());
  } else if (kind == ItemType::EquipFragment) {
    DB().PlayerEquipProxy->PushEquipFragment(id, count.ToInt());
  } else {
    return;
  }
  const Decimal after = Held(id);
  if (isPlayFlyEffect && count >= 1) Fly({id, count.Floor()}, flyFromGlobalPos, onLanded);
  if (kind == ItemType::TalentStuff) Events().Trigger(EventName::EVENT_TALENTSTUFF_CHANGE, id);
  ReportChange(id, before, after, reason);
}

void CostItem(int id, const Decimal& count, std::string_view reason, std::string_view reasonDetail) {
  if (count <= 0) return;
  const ItemType kind = GetTypeById(id);
  const Decimal before = Held(id);
  if (kind == ItemType::Gold) DB().PlayerBaseProxy->CostGold(count);
  if (kind == ItemType::Diamond) DB().PlayerBaseProxy->CostDiamond(ToDiamonds(count));
  if (kind == ItemType::Energy) DB().PlayerBaseProxy->CostEnergy(count.ToInt());
  if (IsMaterial(kind)) DB().PlayerStuffProxy->CostStuffs(id, count.ToInt());
  const Decimal after = Held(id);
  if (kind == ItemType::TalentStuff) Events().Trigger(EventName::EVENT_TALENTSTUFF_CHANGE, id);
  ReportChange(id, before, after, reason, reasonDetail);
}

std::vector<BaseItem> WillAddFragmentOverReplaceInActivity(int fragmentId, int addCount) {
  const EquipItemPtr skin = DB().PlayerEquipProxy->GetEquipByFragmentId(fragmentId);
  const int room = skin ? skin->FragmentMaxCount() - skin->FramgneCount() : addCount;
  if (addCount <= room) return {{fragmentId, addCount}};
  const BaseItem diamonds{AppConst::DiamondId, GetFragmentToDimaondValue(addCount - room)};
  if (room > 0) return {{fragmentId, room}, diamonds};
  return {diamonds};
}

int GetFragmentToDimaondValue(int fragmentCount) {
  return (Decimal(fragmentCount) * AppConst::ActivityFragmentOverReplaceDiamond).ToInt();
}

std::vector<BaseItem> NewVersionCompensation() { return {}; }

std::vector<BaseItem> NewVersionCompensation1() { return {{AppConst::DiamondId, 500}, {AppConst::PerksPoint, 0}}; }

}  // namespace kestrow::LogicUtil

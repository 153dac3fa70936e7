/*
 * Rolls supply chests from the chest tables, grants the rewards and then shows them. A roll goes
 * from the chapter's row through weighted slots to chest entries, and from each entry to an item,
 * whose amount comes from the slot. Shop chests first pay or record a free use, while chests
 * received as items go straight to the grant. The player record holds the daily video count, the
 * time of the last free diamond chest and the air drop's waiting roll, which `Init` reads and
 * `Serialize` writes back.
 */
#include "platform/shop/player_chest_proxy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/random.h"
#include "base/seam.h"
#include "base/text/text.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "core/windows/red_dot.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/equipment/equip_rules.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/shop_rows.h"
#include "data/talents/player_talent_proxy.h"
#include "engine/scene/engine.h"
#include "platform/ads/player_video_proxy.h"
#include "platform/player_vip_proxy.h"

namespace kestrow {
namespace {

constexpr std::string_view kShopReason = StatisticsTools::ResouceChangeReason::Shop;
constexpr int kFragmentItemType = 11, kStrengthenItemType = 6;
// Separates chips from the other gear in `CfgEquipment`: ids from here on are chips.
constexpr int kFirstChipId = 30000000;

// The three columns of one slot, as member pointers, so that the same code can read any slot of a
// row. They are parallel lists: the index drawn from the weights also picks the candidate and the
// amount.
struct SlotColumns {
  std::vector<int> ChestBoxData::*candidates;
  std::vector<float> ChestBoxData::*weights;
  std::vector<int> ChestBoxData::*amounts;
};

#define KESTROW_SLOT(N) \
  { &ChestBoxData::Poss##N, &ChestBoxData::probability##N, &ChestBoxData::number##N }
constexpr SlotColumns kSlots[] = {KESTROW_SLOT(1), KESTROW_SLOT(2), KESTROW_SLOT(3), KESTROW_SLOT(4), KESTROW_SLOT(5),
                                  KESTROW_SLOT(6), KESTROW_SLOT(7), KESTROW_SLOT(8), KESTROW_SLOT(9), KESTROW_SLOT(10)};
#undef KESTROW_SLOT
// Kept out of `kSlots`, so that `Possquantity` cannot reach it and the month-card conditions alone
// decide on it.
constexpr SlotColumns kMonthSlot{&ChestBoxData::Monthposs, &ChestBoxData::probability999, &ChestBoxData::number999};

/// The video chests opened today.
DailyCount VideoChestsToday() {
  return DailyCount(DayRule::LocalDate, PlayerRecord().LastResetSupplyFreeTime, PlayerRecord().SupplyFreeDailyBuyNum);
}

int ReachedChapter() { return Seam<ChapterProgress>::Get().EasyChapter(); }

// Before the VIP proxy exists the player counts as not VIP.
bool IsVip() { return DB().PlayerVipProxy && DB().PlayerVipProxy->IsVip(); }

/// One of the candidates, uniformly.
std::optional<BaseItem> PickOne(const std::vector<int>& ids) {
  if (ids.empty()) return std::nullopt;
  // The amount stays 0 here; `GetResultByChest` fills it in from the slot.
  return BaseItem{ids[SharedRandom().Range(0, static_cast<int>(ids.size()))], 0};
}

/// The slot's (chest item id, amount); nothing, logged, when its lists are missing.
std::optional<std::pair<int, int>> EachChest(const ChestBoxData& row, const SlotColumns& slot) {
  const std::vector<int>& candidates = row.*slot.candidates;
  const std::vector<float>& weights = row.*slot.weights;
  const std::vector<int>& amounts = row.*slot.amounts;
  if (candidates.empty()) {
    Log::Error("EachChest 出问题: {}", row.id);
    return std::nullopt;
  }
  float total = 0;
  for (const float weight : weights) total += weight;
  // Draws a whole number below the truncated sum. Weights 10, 30 and 60 give 0 to 99, and a draw
  // of 35 falls in the second span, 10 to 40, so index 1 is taken.
  const int draw = SharedRandom().Range(0, static_cast<int>(std::trunc(total)));
  const int index = PlayerChestProxy::RandomEachChest(weights, draw);
  // The weights may be longer than the other two lists, so the index is checked against both.
  // Unlike an empty candidate list, which skips its slot, a failure here throws and ends the whole
  // roll.
  if (index < 0 || row.ChestType < 1 || row.ChestType > 9 || index >= std::ssize(candidates) ||
      index >= std::ssize(amounts)) {
    Log::Error("Randomi == -1  未给randomi赋值成功，检查补给箱的类型: {}", row.id);
    throw std::runtime_error("a chest slot that cannot be drawn");
  }
  return std::pair(candidates[index], amounts[index]);
}

}  // namespace

KESTROW_PROXY(PlayerChestProxy);
// The shop tab's dot: a chest opens free, or the free diamonds are ready.
KESTROW_RED_DOT(Shop,
                {EventName::EVENT_REFRESH_SHOP_SUPPLY, EventName::EVENT_FREEDIAMOND_CHECK_CHANGE,
                 EventName::EVENT_FREEDIAMOND_ZREOREFREASH},
                [] {
                  const bool isChestFree = DB().PlayerChestProxy && DB().PlayerChestProxy->CheckIsHaveFreeSupply();
                  return isChestFree || RedDots::Find("FreeDiamond").count() > 0;
                });

void PlayerChestProxy::Init() {
  PlayerSimpleData& record = PlayerRecord();
  VideoChestsToday().Refresh();
  Events().Trigger(EventName::EVENT_REFRESH_SHOP_SUPPLY);
  // A record without a time starts its wait now, less one second. Left at 0, the wait would count
  // from the epoch and the diamond chest would be free at once.
  if (record.LastFreeAgentSupplyTime == 0) record.LastFreeAgentSupplyTime = DateTimeUtil::GetTimeNow() - 1;
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerChestProxy::OnZeroRefresh});
  ReadSupplyFlyLastReward();
  if (DB().PlayerGuideProxy->isUnlockGuideType(GuideType::Activity)) {
    // Kinds 5 to 8 are the branch-chapter chests, the kinds whose previews are kept. If the guide
    // has not unlocked them yet, `OnUnlockChapter` fills the lists chapter by chapter.
    for (int kind = 5; kind <= 8; ++kind) {
      ItemListDicForShow[ChestBoxType(kind)] = GetAllItemForShow(ChestBoxType(kind));
    }
  }
  Events().Register(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerChestProxy::OnUnlockChapter});
  Seam<ChestOpener>::Connect(this);
}

void PlayerChestProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerChestProxy::OnZeroRefresh});
  Events().Unregister(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerChestProxy::OnUnlockChapter});
}

// Writes the waiting rewards with the same "|" that `ReadSupplyFlyLastReward` splits on. An empty
// list is stored as an empty text, which reads back as no roll waiting.
void PlayerChestProxy::Serialize() {
  std::vector<std::string> pieces;
  for (const BaseItem& reward : SupplyFlyReward) pieces.push_back(reward.ToString());
  PlayerRecord().SupplyFlyLastReward = Join(pieces, "|");
}

void PlayerChestProxy::ReadSupplyFlyLastReward() {
  const UnsetText& stored = PlayerRecord().SupplyFlyLastReward;
  if (!stored || stored->empty()) return;
  SupplyFlyReward.clear();
  for (const std::string_view piece : Split(*stored, '|')) {
    if (piece.empty()) continue;
    // Each piece is parsed by itself, so an unreadable one, or an item that no longer has a type,
    // costs that reward and leaves the others.
    try {
      const BaseItem reward = BaseItem::Parse(piece);
      if (LogicUtil::GetTypeById(reward.id) == ItemType::None) throw std::invalid_argument("no such item");
      SupplyFlyReward.push_back(reward);
    } catch (const std::invalid_argument&) {
      Log::Warning("The air drop's stored reward \"{}\" is dropped", piece);
    }
  }
}

// Rolls

const ChestBoxData* PlayerChestProxy::FindChestRow(ChestBoxType kind) const {
  const int reached = ReachedChapter();
  const ChestBoxData* chosen = nullptr;
  int best = 0;
  for (const auto& [id, row] : Tables().CfgChestBox.Dic) {
    // With chapter 7 reached and rows at 1, 5 and 10, the row at 5 is chosen. As `best` starts at
    // 0, a row with `costoms` 0 or less is passed over, and the `<=` keeps the first of equal
    // rows.
    if (row.ChestType != static_cast<int>(kind) || row.costoms > reached || row.costoms <= best) continue;
    chosen = &row;
    best = row.costoms;
  }
  return chosen;
}

// Walks the running sum of the weights, each span including its lower end but not its upper one.
// An entry of weight 0 has an empty span and cannot be drawn: with weights 10, 0 and 90, a draw of
// 10 gives index 2.
int PlayerChestProxy::RandomEachChest(const std::vector<float>& weights, int draw) {
  float below = 0;
  const auto point = static_cast<float>(draw);
  for (size_t k = 0; k < weights.size(); ++k) {
    const float above = below + weights[k];
    if (below <= point && point < above) return static_cast<int>(k);
    below = above;
  }
  return -1;
}

std::vector<std::pair<int, int>> PlayerChestProxy::OpenChest(ChestBoxType kind, bool IsHaveMonthlyCard) const {
  const ChestBoxData* row = FindChestRow(kind);
  if (!row) {
    Log::Error("ChestBox 没有找到对应章节的配置: {}", static_cast<int>(kind));
    return {};
  }
  std::vector<std::pair<int, int>> entries;
  // The count comes from the table, so it is held to the ten slots that exist; a negative one
  // rolls none.
  const int slots = std::clamp(row->Possquantity, 0, static_cast<int>(std::size(kSlots)));
  for (int i = 0; i < slots; ++i) {
    // Each slot is drawn on its own, so the same entry can come up more than once. A slot without
    // candidates is left out.
    if (const auto entry = EachChest(*row, kSlots[i])) entries.push_back(*entry);
  }
  // Both must agree: the caller's flag for the player and the row's own `Monthcard`.
  if (IsHaveMonthlyCard && row->Monthcard == 1) {
    if (const auto entry = EachChest(*row, kMonthSlot)) entries.push_back(*entry);
  }
  return entries;
}

// Turns a chest entry into an item with amount 0. What `parameter` means depends on the entry's
// type: a drop bag for equipment, a quality for the ornament, material and chip entries, and
// nothing for gold. An unknown entry, an unknown type or an empty choice gives no reward.
std::optional<BaseItem> PlayerChestProxy::RewardOfEntry(int chestItemId) const {
  const ChestItemData* entry = Tables().CfgChestItem[chestItemId];
  if (!entry) return std::nullopt;
  std::vector<int> candidates;
  switch (ChestType(entry->chestType)) {
    case ChestType::Gold: return BaseItem{AppConst::GoldId, 0};
    case ChestType::Equipment: {
      ChestDropBags* bags = Seam<ChestDropBags>::Find();
      const std::optional<BaseItem> drawn = bags ? bags->DropChestItem(entry->parameter) : std::nullopt;
      // Only the id of the bag's draw is kept, since the amount belongs to the chest's slot.
      return drawn ? std::optional(BaseItem{drawn->id, 0}) : std::nullopt;
    }
    case ChestType::Ornament:
      for (const auto& [id, item] : Tables().CfgItemBase.Dic) {
        // The quality sits in the thousands and hundreds digits of the id: one ending in 0305 has
        // 305 / 100 = 3.
        if (item.type == kFragmentItemType && id % 10000 / 100 == entry->parameter) candidates.push_back(id);
      }
      return PickOne(candidates);
    case ChestType::EquipmentUpMaterial:
      for (const auto& [id, item] : Tables().CfgItemBase.Dic) {
        // For these materials the quality is the last digit of the id.
        if (item.type == kStrengthenItemType && id % 10 == entry->parameter) candidates.push_back(id);
      }
      return PickOne(candidates);
    case ChestType::Chip:
      for (const auto& [id, piece] : Tables().CfgEquipment.Dic) {
        // Chips carry the quality in the same digits as the fragments, but one whose type is still
        // locked is not a candidate.
        if (id >= kFirstChipId && id % 10000 / 100 == entry->parameter &&
            LogicUtil::CheckChipUnlock(LogicUtil::GetEquipType(id))) {
          candidates.push_back(id);
        }
      }
      return PickOne(candidates);
  }
  return std::nullopt;
}

std::vector<BaseItem> PlayerChestProxy::GetResultByChest(ChestBoxType kind, bool IsHaveMonthlyCard) const {
  // The tutorial's video chest is fixed, so neither the tables nor the month card change it.
  if (kind == ChestBoxType::VideoC && IsInGuide()) return GetGuideVideoCList();
  std::vector<BaseItem> rewards;
  for (const auto& [chestItemId, amount] : OpenChest(kind, IsHaveMonthlyCard)) {
    std::optional<BaseItem> reward = RewardOfEntry(chestItemId);
    // An entry that yields nothing is skipped, so the list can be shorter than the number of slots
    // rolled.
    if (!reward) {
      Log::Warning("The chest entry {} gives nothing", chestItemId);
      continue;
    }
    reward->value = amount;
    rewards.push_back(*reward);
  }
  return rewards;
}

std::vector<BaseItem> PlayerChestProxy::GetGuideVideoCList() {
  return {{1000001, 1}, {4000001, 1}, {5000001, 1}, {60100, 2}, {AppConst::GoldId, 1500}};
}

// Reads the guide proxy without a null check, so it must exist before a video chest is rolled or
// counted.
bool PlayerChestProxy::IsInGuide() const {
  const PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  return guide.CurGuideTypeNew() == GuideType::OpenChest && !guide.IsFinish();
}

ChestBoxType PlayerChestProxy::GetChestBoxTypeById(int itemId) {
  // The order must follow `ChestBoxType`, whose values start at 1: `BranchChapterChest_1` at index
  // 4 becomes kind 5. An id that is not listed opens as the diamond chest.
  const int ids[] = {AppConst::VideoChest,
                     AppConst::DiamondChest,
                     AppConst::OrangeChest,
                     AppConst::RedChest,
                     AppConst::BranchChapterChest_1,
                     AppConst::BranchChapterChest_2,
                     AppConst::BranchChapterChest_3,
                     AppConst::BranchChapterChest_4,
                     AppConst::TaskChest};
  const auto found = std::ranges::find(ids, itemId);
  return found == std::end(ids) ? ChestBoxType::DiamondC : ChestBoxType(found - std::begin(ids) + 1);
}

int PlayerChestProxy::GetChestBaseItemId(ChestBoxType kind) {
  // Chest items are numbered from 2000 by kind, so kind 5 is item 2005.
  const int id = 2000 + static_cast<int>(kind);
  if (Tables().CfgItemBase.Find(id)) return id;
  Log::Error("enum ChestBoxType 和表ItemBase中宝箱对应不上: {}", static_cast<int>(kind));
  return -1;
}

// Follows the same cases as `GetResultByChest`, with the tutorial's list first and one more for
// the month slot of a VIP, so the two have to change together.
int PlayerChestProxy::GetChestNumWithChapter(ChestBoxType kind) const {
  if (kind == ChestBoxType::VideoC && IsInGuide()) return static_cast<int>(GetGuideVideoCList().size());
  const ChestBoxData* row = FindChestRow(kind);
  if (!row) return 0;
  return row->Possquantity + (row->Monthcard == 1 && IsVip() ? 1 : 0);
}

// Gathers the entries of the slots that this player's chest would roll, takes the drop bags of the
// gear entries and lists the items in those bags. Repeats are removed at both ends with the first
// occurrence kept, so the preview follows the table's order.
std::vector<int> PlayerChestProxy::GetAllItemForShow(ChestBoxType kind) const {
  const ChestBoxData* row = FindChestRow(kind);
  if (!row) return {};
  std::vector<int> entries;
  const auto addSlot = [&](const SlotColumns& slot) {
    for (const int id : (*row).*slot.candidates) {
      if (std::ranges::find(entries, id) == entries.end()) entries.push_back(id);
    }
  };
  const int slots = std::clamp(row->Possquantity, 0, static_cast<int>(std::size(kSlots)));
  for (int i = 0; i < slots; ++i) addSlot(kSlots[i]);
  if (IsVip() && row->Monthcard == 1) addSlot(kMonthSlot);
  std::vector<int> bags;
  for (const int id : entries) {
    // Only a gear entry names a bag; the others' parameters are qualities.
    const ChestItemData* entry = Tables().CfgChestItem[id];
    if (entry && ChestType(entry->chestType) == ChestType::Equipment) bags.push_back(entry->parameter);
  }
  ChestDropBags* dropBags = Seam<ChestDropBags>::Find();
  std::vector<int> items;
  // Without a connected `ChestDropBags` the preview is empty.
  for (const int id : dropBags ? dropBags->GetDropBagItems(bags) : std::vector<int>{}) {
    if (std::ranges::find(items, id) == items.end()) items.push_back(id);
  }
  return items;
}

const std::vector<int>& PlayerChestProxy::GetItemListForShow(ChestBoxType kind) const {
  // Static, because the method returns a reference and this list has to outlive the call.
  static const std::vector<int> kNone;
  const auto found = ItemListDicForShow.find(kind);
  return found == ItemListDicForShow.end() ? kNone : found->second;
}

void PlayerChestProxy::OnUnlockChapter() {
  const int reached = ReachedChapter();
  for (int kind = 5; kind <= 8; ++kind) {
    // A list is rebuilt only when one of its rows begins exactly at the reached chapter. Otherwise
    // `FindChestRow` would still choose the row that the list was made from.
    const bool isNew = std::ranges::any_of(Tables().CfgChestBox.Dic, [&](const auto& entry) {
      return entry.second.ChestType == kind && entry.second.costoms == reached;
    });
    if (isNew) ItemListDicForShow[ChestBoxType(kind)] = GetAllItemForShow(ChestBoxType(kind));
  }
}

// Counts and timers

int PlayerChestProxy::DailyVideoChests() const {
  int count = AppConst::MaxDailyFreeSupplyNum;
  // The constant goes in as the base, and the talent's bonus is applied to `count` in place.
  DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::ShopChestAdCountAddAbs, count);
  return count;
}

bool PlayerChestProxy::CheckCanBuySupplyFree() const {
  return PlayerRecord().SupplyFreeDailyBuyNum < DailyVideoChests();
}

int PlayerChestProxy::GetDailySupplyFreeMaxNum(ChestBoxType kind) const {
  if (kind == ChestBoxType::DiamondC) return AppConst::FreeDiamondSupplyMaxNum;
  return kind == ChestBoxType::VideoC ? DailyVideoChests() : 0;
}

int PlayerChestProxy::GetDailySupplyFreeLeftNum(ChestBoxType kind) const {
  int used = 0;
  if (kind == ChestBoxType::VideoC) used = PlayerRecord().SupplyFreeDailyBuyNum;
  // The diamond chest has no counter: a running wait counts as its one use.
  if (kind == ChestBoxType::DiamondC) used = GetSupplyNextFreeSecond(kind) > 0 ? 1 : 0;
  // Held at 0, as the used count may exceed a limit that has since become smaller.
  return std::max(0, GetDailySupplyFreeMaxNum(kind) - used);
}

// Seconds until the diamond chest is free again, 0 once it is. With a wait of 72 hours and a last
// free opening 70 hours ago, 7200 remain. Other kinds have no timer and give 0.
double PlayerChestProxy::GetSupplyNextFreeSecond(ChestBoxType kind) const {
  if (kind != ChestBoxType::DiamondC) return 0;
  const double freeAt = PlayerRecord().LastFreeAgentSupplyTime + AppConst::FreeDiamondSupplyTime;
  return std::max(0.0, freeAt - DateTimeUtil::GetTimeNow());
}

ShopSupplyStateType PlayerChestProxy::GetSupplyState(ChestBoxType kind) const {
  if (kind != ChestBoxType::DiamondC) return ShopSupplyStateType::Watch;
  return GetSupplyNextFreeSecond(kind) > 0 ? ShopSupplyStateType::Buy : ShopSupplyStateType::Free;
}

bool PlayerChestProxy::CheckIsHaveFreeSupply() const {
  // The exact comparison with 0 works because `GetSupplyNextFreeSecond` cuts a passed wait off at
  // exactly 0.0.
  return CheckCanBuySupplyFree() || GetSupplyNextFreeSecond(ChestBoxType::DiamondC) == 0;
}

void PlayerChestProxy::OnZeroRefresh() {
  // The count is reset before the event, so that its listeners read the new day's number.
  VideoChestsToday().Reset();
  Events().Trigger(EventName::EVENT_REFRESH_SHOP_SUPPLY);
}

// Opening

void PlayerChestProxy::OpenBox(ChestBoxType kind, ShopSupplyStateType state) {
  // Free and watched openings record a use and cost nothing; a bought one pays and leaves the
  // counter and the timer alone.
  if (state == ShopSupplyStateType::Free) return BuySupplyBoxNoCost(kind);
  if (state == ShopSupplyStateType::Buy) return BuySupplyBox(kind, false);
  BuySupplyBoxByWatch(kind);
}

void PlayerChestProxy::BuySupplyBoxNoCost(ChestBoxType kind) {
  if (kind != ChestBoxType::VideoC && kind != ChestBoxType::DiamondC) return;
  // The use is recorded before the opening, so the save that the grant requests holds both the use
  // and the rewards.
  AddOnceBuyData(kind);
  BuySupplyBox(kind, true);
}

void PlayerChestProxy::BuySupplyBoxByWatch(ChestBoxType kind) {
  if (kind != ChestBoxType::VideoC) return;
  // Counting and opening both wait in the callback, so until `ShowVideo` runs it no use is taken
  // and nothing is granted.
  DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeSuppleBox, {this, [this, kind] {
                                                                 AddOnceBuyData(kind);
                                                                 BuySupplyBox(kind, true);
                                                               }});
}

// A diamond chest restarts its wait from now, a video chest adds one to today's count, and other
// kinds record nothing.
void PlayerChestProxy::AddOnceBuyData(ChestBoxType kind) {
  if (kind == ChestBoxType::DiamondC) PlayerRecord().LastFreeAgentSupplyTime = DateTimeUtil::GetTimeNow();
  if (kind == ChestBoxType::VideoC) ++PlayerRecord().SupplyFreeDailyBuyNum;
}

void PlayerChestProxy::BuySupplyBox(ChestBoxType kind, bool isFree) {
  if (!isFree) {
    // Too few diamonds end the purchase with a toast, before anything is paid, counted or rolled.
    if (!DB().PlayerBaseProxy->CanCostDiamond(kSupplyPrice)) return UITools::ShowToastByKey("SC_10002");
    LogicUtil::CostItem(AppConst::DiamondId, kSupplyPrice, kShopReason,
                        kind == ChestBoxType::DiamondC ? "传奇补给箱" : "");
  }
  // Reported for shop openings, free or paid. Chests received as items go through `OpenSupplyBox`
  // and skip it.
  StatisticsTools::TriggerOpenSuppleBox(kind);
  GetSupplyBoxItem(kind, {});
}

void PlayerChestProxy::OpenSupplyBox(ChestBoxType kind, Action onHidden) {
  GetSupplyBoxItem(kind, std::move(onHidden));
}

void PlayerChestProxy::GetSupplyBoxItem(ChestBoxType kind, Action onHidden) {
  Log::Info("*********************开始5连抽*******************************");
  // The grant runs as an argument, so the rewards are in the inventory before the window is asked
  // to show them.
  ShowSupplyBoxItem(GrantSupplyBoxItem(kind), kind, std::move(onHidden));
}

// The month slot follows the VIP state at the moment of opening. The save is requested after the
// items are added, so that it includes them.
std::vector<BaseItem> PlayerChestProxy::GrantSupplyBoxItem(ChestBoxType kind) {
  std::vector<BaseItem> rewards = GetResultByChest(kind, IsVip());
  AddSupplyItemList(rewards);
  PlayerSaveClientDataProxy::SaveNextFrame();
  return rewards;
}

void PlayerChestProxy::ShowSupplyBoxItem(const std::vector<BaseItem>& rewards, ChestBoxType kind, Action onHidden) {
  if (ChestDisplay* display = Seam<ChestDisplay>::Find()) {
    display->ShowByChestIdList(rewards, kind, std::move(onHidden));
  } else if (onHidden) {
    // Without a window `onHidden` runs at once, so a caller that waits for the end of the showing
    // still goes on.
    onHidden();
  }
  // Raised as soon as the showing has been requested, without waiting for `onHidden`.
  Events().Trigger(EventName::EVENT_OPEN_ONE_SUPPLY_BOX);
}

// The granting half of an opening, for a caller that shows the chest later. The returned rewards
// are what `ShowSupplyBox` should be given with the same item id, as that one neither rolls nor
// adds anything.
std::vector<BaseItem> PlayerChestProxy::GrantSupplyBox(int chestItemId) {
  return GrantSupplyBoxItem(GetChestBoxTypeById(chestItemId));
}

void PlayerChestProxy::ShowSupplyBox(int chestItemId, const std::vector<BaseItem>& rewards) {
  ShowSupplyBoxItem(rewards, GetChestBoxTypeById(chestItemId));
}

void PlayerChestProxy::AddSupplyItemList(const std::vector<BaseItem>& rewards) {
  for (const BaseItem& reward : rewards) {
    const ItemType kind = LogicUtil::GetTypeById(reward.id);
    const bool isShownLater = kind == ItemType::Gold || kind == ItemType::Diamond;
    // Each reward is booked under the shop's reason, even when the chest came as an item. Gold and
    // diamonds are the two kinds passed with `isShownLater` set.
    LogicUtil::AddItem(reward.id, reward.value, kShopReason, false, Vec3(0), isShownLater);
  }
}

}  // namespace kestrow

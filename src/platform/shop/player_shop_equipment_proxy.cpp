/*
 * Draws four gear offers, keeps them with their sold marks in the player record, and sells them.
 * Two parallel lists hold the state in memory, one for piece ids and one for sold marks, and the
 * record stores each as a joined string. InitData either draws a new set or keeps the stored one,
 * then loads the lists from the record and starts a timer for the time left; when that fires,
 * refreshData runs InitData again. A chapter unlock can force a new draw earlier. Each sale marks
 * its slot and writes both lists back, and Grant finishes the video and the diamond path alike.
 */
#include "platform/shop/player_shop_equipment_proxy.h"

#include <cmath>

#include "base/random.h"
#include "base/seam.h"
#include "base/text/text.h"
#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "core/windows/ui_tools.h"
#include "data/chapter_progress.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/equip_types.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/items/player_base_proxy.h"
#include "data/items/reward_display.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_save_client_data_proxy.h"
#include "data/tables/equipment_rows.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/shop_rows.h"
#include "engine/scene/engine.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

using Reason = StatisticsTools::ResouceChangeReason;
// Passed on to GetEquipmentByChest like a real quality. When no piece has it, the candidate list
// stays empty and the slot gets 0.
constexpr int kNoQuality = -999;
// Needs exactly one mark for each of the kSlots slots, otherwise InitBuyEquipmentData takes the
// record for damaged and draws again.
constexpr char kUnsold[] = "0|0|0|0";
/// Keeps the offers' stream apart from others that start from the same seed.
constexpr uint64_t kOfferStream = 0x5e11'9ea7'0ff3'4d21;

int EasyChapter() { return Seam<ChapterProgress>::Get().EasyChapter(); }

std::string SerializeDataByList(const std::vector<int>& list) { return Join(list, "|"); }

/// The stored form: numbers joined by "|". None when a part is not a number.
std::optional<std::vector<int>> ReadList(std::string_view stored) {
  std::vector<int> list;
  // A lone "0" stands for an empty list, not for one offer with id 0. Its size then differs from
  // kSlots, which leads to a new draw.
  if (stored == "0") return list;
  for (const std::string& part : Split(stored, '|', EmptyFields::Skip)) {
    const std::optional<int> number = TryParse<int>(part);
    if (!number) return std::nullopt;
    list.push_back(*number);
  }
  return list;
}

// Depends on the order of the enumerators: a type placed between these two becomes eligible as an
// offer.
bool IsGear(EquipType type) { return type >= EquipType::MainWeapon && type <= EquipType::Accessory; }

}  // namespace

KESTROW_PROXY(PlayerShopEquipmentProxy);

void PlayerShopEquipmentProxy::Init() {
  // A stream of its own, which the seed and the clock decide, so that drawing offers moves no other feature's draws.
  mRandom.Seed(Engine::Config().seed ^ static_cast<uint64_t>(DateTimeUtil::GetTimeNow()) ^ kOfferStream);
  // Has to follow the seeding, since it may draw offers at once.
  InitData();
  Events().Register(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerShopEquipmentProxy::OnUnlockChapter});
}

void PlayerShopEquipmentProxy::Uninit() {
  // The timer's callback is bound to this object, so it must not outlive it.
  mTimer.Cancel();
  Events().Unregister(EventName::EVENT_STAGE_UNLOCK, {this, &PlayerShopEquipmentProxy::OnUnlockChapter});
}

// Offers drawn 4000 seconds ago are kept, and the timer gets the remaining 14400 - 4000 = 10400
// seconds. When a renewal is due, it draws first and waits the full period.
void PlayerShopEquipmentProxy::InitData() {
  double now = 0;
  double wait = RefreshTime;
  if (CheckIsResetData(now)) {
    ResetEquipmentData();
  } else {
    wait = RefreshTime - (now - PlayerRecord().LastBuyEquipmentTime);
  }
  // Runs after a fresh draw too, and then reads back what ResetEquipmentData has just written.
  InitBuyEquipmentData();
  StartTimer(static_cast<float>(wait));
}

void PlayerShopEquipmentProxy::StartTimer(float seconds) {
  // The timer loops, but refreshData cancels it on its first firing, so a shortened wait is never
  // repeated as the period.
  mTimer = TimerManager::Instance().Register(seconds, {this, &PlayerShopEquipmentProxy::refreshData},
                                             {.isLooped = true, .useRealTime = true, .owner = this});
}

void PlayerShopEquipmentProxy::refreshData() {
  // InitData registers a new timer with its own wait, so the old one has to end first.
  mTimer.Cancel();
  InitData();
}

bool PlayerShopEquipmentProxy::CheckIsResetData(double& now) const {
  // Hands the clock reading back as well, so that InitData computes the wait from the same moment.
  // A false result therefore means that the wait is above 0.
  now = DateTimeUtil::GetTimeNow();
  return RefreshTime <= now - PlayerRecord().LastBuyEquipmentTime;
}

void PlayerShopEquipmentProxy::OnUnlockChapter() {
  if (!IsNeedRefreshShop()) return;
  ResetEquipmentData();
  InitBuyEquipmentData();
  // The draw has just set a new renewal time, so the old countdown would fire too early.
  mTimer.Cancel();
  StartTimer(static_cast<float>(RefreshTime));
}

bool PlayerShopEquipmentProxy::IsNeedRefreshShop() const {
  const int chapter = EasyChapter();
  for (const auto& [id, row] : Tables().CfgShopEquip.Dic) {
    // Only an exact match counts, because the row used for qualities changes just at the chapters
    // the table names. Pieces that open at other chapters join at the next renewal.
    if (row.inMission == chapter) return true;
  }
  return false;
}

void PlayerShopEquipmentProxy::ResetEquipmentData() {
  PlayerSimpleData& record = PlayerRecord();
  record.LastBuyEquipmentTime = DateTimeUtil::GetTimeNow();
  // Must run before the list is serialized below. It triggers the view's refresh while the
  // record's two strings are still old, so listeners should read the offers through the getters,
  // which use the lists.
  RefreshEquipmentShop();
  record.PlayerShopEquipment = SerializeDataByList(mPlayerShopEquipmentList);
  record.PlayerShopBuyEquipment = kUnsold;
}

void PlayerShopEquipmentProxy::RefreshEquipmentShop() {
  mPlayerShopEquipmentList.clear();
  mPlayerShopBuyEquipmentList.clear();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Each slot draws its quality and piece independently, so the same piece can appear twice.
    mPlayerShopEquipmentList.push_back(GetEquipmentByChest(GetEquipQualityForShop()));
    mPlayerShopBuyEquipmentList.push_back(0);
  }
  // Remembered for GetPriceByIndex, so that prices come from the row the qualities were drawn from
  // even if the player advances afterwards.
  PlayerRecord().LastChapter = EasyChapter();
  Events().Trigger(EventName::EVENT_REFRESH_EQUIPMENT_VIEW);
}

void PlayerShopEquipmentProxy::InitBuyEquipmentData() {
  const PlayerSimpleData& record = PlayerRecord();
  std::optional<std::vector<int>> offers = ReadList(record.PlayerShopEquipment);
  std::optional<std::vector<int>> sold = ReadList(record.PlayerShopBuyEquipment);
  // Both lists must have one entry per slot, since the same index is used in both.
  if (!offers || !sold || offers->size() != kSlots || sold->size() != kSlots) {
    // A damaged record: new offers rather than slots that point nowhere.
    Log::Warning("Drew the gear offers anew over the stored \"{}\" and \"{}\"", record.PlayerShopEquipment,
                 record.PlayerShopBuyEquipment);
    ResetEquipmentData();
    return;
  }
  for (int& id : *offers) {
    if (id != 0 && !Tables().CfgEquipment.Find(id)) {
      Log::Warning("Dropped the stored gear offer {}", id);
      // The entry is emptied and not erased, so the later offers stay aligned with their sold
      // marks.
      id = 0;
    }
  }
  mPlayerShopEquipmentList = std::move(*offers);
  mPlayerShopBuyEquipmentList = std::move(*sold);
}

// Needs the rows in ascending order of `inMission`, because the search stops at the first one
// above the chapter. With rows for 1, 3 and 6, chapter 4 passes 1 and 3, stops at 6 and returns
// the row for 3.
const ShopEquipData* PlayerShopEquipmentProxy::GetLastChapterFromShopEquip(int chapter) {
  const ShopEquipData* found = Tables().CfgShopEquip[1];
  for (const auto& [id, row] : Tables().CfgShopEquip.Dic) {
    if (row.inMission < chapter) {
      found = &row;
      continue;
    }
    if (row.inMission == chapter) found = &row;
    break;
  }
  return found;
}

int PlayerShopEquipmentProxy::GetEquipQualityForShop() {
  const ShopEquipData* row = GetLastChapterFromShopEquip(EasyChapter());
  if (row) {
    int total = 0;
    for (const int weight : row->radomRate) total += weight;
    // Each weight claims an interval of the total. Weights of 50, 30 and 20 give a draw from 0 to
    // 99: 79 falls in 50 to 79 and takes the second quality, 80 takes the third. A total of 0
    // leaves no interval to hit and ends in the error below.
    const int draw = total > 0 ? mRandom.Range(0, total) : 0;
    int bound = 0;
    for (size_t k = 0; k < row->radomRate.size() && k < row->quality.size(); ++k) {
      if (draw >= bound && draw < bound + row->radomRate[k]) return row->quality[k];
      bound += row->radomRate[k];
    }
  }
  Log::Error("GetEquipQualityForShop error");
  return kNoQuality;
}

int PlayerShopEquipmentProxy::GetEquipmentByChest(int quality) {
  const int chapter = EasyChapter();
  std::vector<int> candidates;
  for (const auto& [id, row] : Tables().CfgEquipment.Dic) {
    // A piece qualifies once its chapter is reached, so older pieces stay in the pool. The choice
    // among the candidates is even.
    if (row.chapter <= chapter && IsGear(static_cast<EquipType>(row.type)) &&
        static_cast<int>(LogicUtil::GetEquipQualityByFragmentId(id)) == quality) {
      candidates.push_back(id);
    }
  }
  if (candidates.empty()) {
    Log::Error("EquipmentList error");
    return 0;
  }
  return candidates[static_cast<size_t>(mRandom.Range(0, static_cast<int>(candidates.size())))];
}

void PlayerShopEquipmentProxy::Serialize() {
  // Before the offers are loaded the lists are empty, and writing them would wipe the stored
  // offers.
  if (mPlayerShopEquipmentList.empty()) return;
  PlayerSimpleData& record = PlayerRecord();
  record.PlayerShopEquipment = SerializeDataByList(mPlayerShopEquipmentList);
  record.PlayerShopBuyEquipment = SerializeDataByList(mPlayerShopBuyEquipmentList);
}

bool PlayerShopEquipmentProxy::IsSold(int index) const {
  // An index outside the list counts as not sold, so callers that go on to write must check the
  // range themselves.
  return index >= 0 && index < std::ssize(mPlayerShopBuyEquipmentList) &&
         mPlayerShopBuyEquipmentList[static_cast<size_t>(index)] != 0;
}

int PlayerShopEquipmentProxy::GetmPlayerShopEquipmentListByIndex(int index) const {
  return index >= 0 && index < std::ssize(mPlayerShopEquipmentList)
             ? mPlayerShopEquipmentList[static_cast<size_t>(index)]
             : 0;
}

void PlayerShopEquipmentProxy::SetSoldStateAfterBuy(int index) {
  // There is no range check here; callers pass an index that they have already tested.
  ++mPlayerShopBuyEquipmentList[static_cast<size_t>(index)];
  Serialize();
}

int PlayerShopEquipmentProxy::GetPriceByIndex(int index) const {
  if (IsSold(index)) return 0;
  const int quality =
      static_cast<int>(LogicUtil::GetEquipQualityByFragmentId(GetmPlayerShopEquipmentListByIndex(index)));
  // Uses the chapter of the last draw, not the current one.
  if (const ShopEquipData* row = GetLastChapterFromShopEquip(PlayerRecord().LastChapter)) {
    for (size_t k = 0; k < row->quality.size() && k < row->pay.size(); ++k) {
      // `quality` and `pay` are parallel, so the price sits at the position of the matching
      // quality.
      if (row->quality[k] == quality) return row->pay[k];
    }
  }
  Log::Error("GetPriceByIndex 有问题,未从表中查找到此装备价格");
  return 0;
}

int PlayerShopEquipmentProxy::GetLeftRefreshTime() const {
  // With 14390.5 seconds gone, 9.5 are left and 9 is returned.
  const double left = RefreshTime - (DateTimeUtil::GetTimeNow() - PlayerRecord().LastBuyEquipmentTime);
  return static_cast<int>(std::trunc(left));
}

bool PlayerShopEquipmentProxy::CanCostEquipmentDiomand(int cost) const {
  // The first test also keeps a negative cost from becoming a huge unsigned number in the cast.
  return cost <= 0 || DB().PlayerBaseProxy->Diamond() >= static_cast<uint64_t>(cost);
}

void PlayerShopEquipmentProxy::BuyEquipment(int /*equipmentId*/, int index, const Vec3& position) {
  if (index < 0 || index >= std::ssize(mPlayerShopEquipmentList) || IsSold(index)) return;
  // The piece that the slot holds now; the caller's id is what it shows, which is the same.
  const int piece = GetmPlayerShopEquipmentListByIndex(index);
  // An empty slot holds 0, which has no equipment row, so the purchase ends here.
  if (!Tables().CfgEquipment.Find(piece)) return;
  if (index == 0) {
    if (!CheckGetFreeEquipmentItemNeedWatchVideo()) return;
    // The answer may come after a renewal or a relogin: it grants the piece that was asked for, and marks the slot
    // only while the slot still offers that piece.
    DB().PlayerVideoProxy->ShowVideo(EVideoType::FreeEquipment, [piece, position] {
      PlayerShopEquipmentProxy* offers = DB().PlayerShopEquipmentProxy.Get();
      if (!offers) return;
      if (offers->GetmPlayerShopEquipmentListByIndex(0) == piece && !offers->IsSold(0)) offers->SetSoldStateAfterBuy(0);
      offers->Grant(piece, position);
    });
    return;
  }
  // Read before the slot is marked, because GetPriceByIndex returns 0 for a sold slot.
  const int cost = GetPriceByIndex(index);
  if (!CanCostEquipmentDiomand(cost)) {
    UITools::ShowToastByKey("SC_10002");
    return;
  }
  // Nothing below can refuse the purchase any more. The mark is set first, so listeners to the
  // refresh that Grant triggers find the slot sold.
  SetSoldStateAfterBuy(index);
  if (cost != 0) {
    LogicUtil::CostItem(AppConst::DiamondId, cost, Reason::Shop,
                        StatisticsTools::ResouceChangeReasonDetail::ShopEquipment);
  }
  Grant(piece, position);
}

void PlayerShopEquipmentProxy::Grant(int equipmentId, const Vec3& position) {
  LogicUtil::AddItem(equipmentId, 1, Reason::Shop, true, position);
  // The sold mark, the diamonds and the piece reach the file together, before a kill can lose one of them.
  PlayerSaveClientDataProxy::SaveNextFrame();
  if (RewardDisplay* display = Seam<RewardDisplay>::Find()) display->Reveal({{equipmentId, 1}}, {});
  Events().Trigger(EventName::EVENT_REFRESH_EQUIPMENT_VIEW);
}

}  // namespace kestrow

/*
 * Counts the supply drops taken in a local day and hands out their rewards in two steps.
 * PrepareDrop rolls a reward and parks it in the chest proxy; TakeDrop returns it, clears it and
 * raises the count. The count and the time of the last take live in the key-value store, and
 * `mSupplyNum` mirrors the count. A separate timer decides when the next drop may show.
 */
#include "platform/shop/player_supply_proxy.h"

#include "base/seam.h"
#include "base/text/format.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/log.h"
#include "core/time/timer_manager.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/save/kv_key.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/player_save_client_data_proxy.h"
#include "platform/player_vip_proxy.h"

namespace kestrow {
namespace {

// A missing or unreadable count reads as 0.
int StoredCount() { return TryParse<int>(DB().PlayerKVProxy->Get(KVKey::ResetSupplyFlyData)).value_or(0); }

}  // namespace

KESTROW_PROXY(PlayerSupplyProxy);

void PlayerSupplyProxy::Init() {
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerSupplyProxy::ResetDailySupplyFlyData});
  // Loads the count that the next line compares with the daily maximum.
  GetSupplyNum();
  mIsShowSupplyCD = CheckSupplyFlyCanShow();
}

void PlayerSupplyProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerSupplyProxy::ResetDailySupplyFlyData});
  mKongTouTimer.Cancel();
}

void PlayerSupplyProxy::GetSupplyNum() {
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  const std::optional<double> takenAt = TryParse<double>(store.Get(KVKey::SupplyFlyDataTime));
  // Starts over when no count is stored or the last take was on another local day. A count without
  // a readable time is kept.
  if (store.Get(KVKey::ResetSupplyFlyData).empty() ||
      (takenAt && !DateTimeUtil::GetIsSameLocalDay(DateTimeUtil::GetUTCDateTime(*takenAt)))) {
    ResetDailySupplyFlyData();
  } else {
    mSupplyNum = StoredCount();
  }
  Log::Info("supplyflynum :{}", mSupplyNum);
}

void PlayerSupplyProxy::ResetDailySupplyFlyData() {
  mSupplyNum = 0;
  mIsShowSupplyCD = true;
  // The time of the last take stays as it is, so a restart before the next take resets again, with
  // the count still at 0.
  DB().PlayerKVProxy->Set(KVKey::ResetSupplyFlyData, "0");
}

bool PlayerSupplyProxy::CheckSupplyFlyCanShow() const { return mSupplyNum < AppConst::SupplyFlyDailyMaxNum; }

ChestBoxType PlayerSupplyProxy::GetChestBoxType() const {
  // The drop about to be taken is number `mSupplyNum` + 1: with 4 taken, the fifth is RedC.
  return (mSupplyNum + 1) % 5 == 0 ? ChestBoxType::RedC : ChestBoxType::OrangeC;
}

ChestBoxType PlayerSupplyProxy::PrepareDrop() {
  if (!IsDropAvailable()) return ChestBoxType::Invalid;
  const ChestBoxType kind = GetChestBoxType();
  PlayerChestProxy& chests = *DB().PlayerChestProxy;
  // A parked reward is kept, so calling this again doesn't roll a new one.
  if (chests.CheckSupplyFlyRewardEmpty()) {
    chests.SetSupplyFlyLastReward(chests.GetResultByChest(kind, DB().PlayerVipProxy->IsVip()));
  }
  return kind;
}

std::vector<BaseItem> PlayerSupplyProxy::TakeDrop() {
  PlayerChestProxy& chests = *DB().PlayerChestProxy;
  // Without a parked reward nothing is counted, so a second call in a row returns an empty list.
  if (chests.CheckSupplyFlyRewardEmpty()) return {};
  std::vector<BaseItem> rewards = chests.GetSupplyFlyLastReward();
  chests.ClearSupplyFlyLastReward();
  MinusSupplyNum();
  PlayerSaveClientDataProxy::SaveNextFrame();
  return rewards;
}

void PlayerSupplyProxy::MinusSupplyNum() {
  // Adds one, despite the name, and starts from the stored count: 2 becomes 3.
  mSupplyNum = StoredCount() + 1;
  Log::Info("supplyflynum :{}", mSupplyNum);
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  store.Set(KVKey::ResetSupplyFlyData, std::to_string(mSupplyNum));
  store.Set(KVKey::SupplyFlyDataTime, FormatRoundTrip(DateTimeUtil::GetTimeNow()));
}

void PlayerSupplyProxy::BeginShowTimer() {
  mIsShowSupplyCD = false;
  mKongTouTimer.Cancel();
  mKongTouTimer = TimerManager::Instance().Register(SupplyIntervalTime, {this, &PlayerSupplyProxy::OnBeginShow});
}

void PlayerSupplyProxy::OnBeginShow() {
  // The limit is tested when the wait ends, so drops taken meanwhile count.
  mIsShowSupplyCD = CheckSupplyFlyCanShow();
  const AirDropShelf* shelf = Seam<AirDropShelf>::Find();
  if (mIsShowSupplyCD && shelf && shelf->IsOnDropTab()) Events().Trigger(EventName::EVENT_SUPPLY_SHOW);
}

}  // namespace kestrow

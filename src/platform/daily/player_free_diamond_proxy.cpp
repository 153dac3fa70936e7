/*
 * Keeps the day's number of finished videos and the time of the last one, both in the key-value
 * store and in memory, and works out cooldown and payment from the copies in memory. LoadState
 * fills those copies and decides whether the stored count still holds. LookViewTimes must run
 * before GetDiamond, which pays by the count it has just raised.
 */
#include "platform/daily/player_free_diamond_proxy.h"

#include <algorithm>

#include "base/seam.h"
#include "base/text/format.h"
#include "base/text/text.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "core/windows/red_dot.h"
#include "data/game_db.h"
#include "data/items/reward_display.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "data/talents/player_talent_proxy.h"

namespace kestrow {

KESTROW_PROXY(PlayerFreeDiamondProxy);
// The shop's share of its tab's dot: a free view is ready.
KESTROW_RED_DOT(FreeDiamond, {EventName::EVENT_FREEDIAMOND_CHECK_CHANGE, EventName::EVENT_FREEDIAMOND_ZREOREFREASH},
                [] {
                  const PlayerFreeDiamondProxy* free = DB().PlayerFreeDiamondProxy.Get();
                  return free && free->IsTrue() && free->RedTimesTiShi();
                });

void PlayerFreeDiamondProxy::Init() {
  mLimitTime = AppConst::CutDownTime;
  LoadState();
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerFreeDiamondProxy::OnZeroRefresh});
}

void PlayerFreeDiamondProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerFreeDiamondProxy::OnZeroRefresh});
}

void PlayerFreeDiamondProxy::LoadState() {
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  const std::string time = store.Get(KVKey::FreeDiamondLastLookViewFinishTime);
  if (time.empty()) {
    store.Set(KVKey::FreeDiamondLastLookViewFinishTime, FormatRoundTrip(DateTimeUtil::GetTimeNow()));
  } else {
    // Text that is not a number becomes 0, which reads as a view long ago and leaves no cooldown.
    mLastViewTime = TryParse<double>(time).value_or(0);
  }
  const bool isOtherDay = !IsToday(DayRule::LocalDate, mLastViewTime);
  // An empty count forces a new start, which OnZeroRefresh relies on. Otherwise another day resets
  // it, unless the clock is behind the last view: after a view on Tuesday, a clock set back to
  // Monday keeps the count.
  if (store.Get(KVKey::FreeDiamondLookViewCounts).empty() || (isOtherDay && !CompareServerTime())) {
    mLookViewCount = 0;
    store.Set(KVKey::FreeDiamondLookViewCounts, "0");
  } else {
    mLookViewCount = store.GetInt(KVKey::FreeDiamondLookViewCounts);
  }
}

void PlayerFreeDiamondProxy::OnZeroRefresh() {
  // Both keys are emptied, so LoadState starts the count at 0 whatever the clock says.
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  store.Set(KVKey::FreeDiamondLastLookViewFinishTime, "");
  store.Set(KVKey::FreeDiamondLookViewCounts, "");
  LoadState();
  Events().Trigger(EventName::EVENT_FREEDIAMOND_ZREOREFREASH);
}

void PlayerFreeDiamondProxy::OnApplicationContinue() {
  // Covers a day that changed while the application was away. Only the time is emptied here, so
  // the count is still judged by the last view held in memory and survives a clock set back.
  if (IsToday(DayRule::LocalDate, mLastViewTime)) return;
  DB().PlayerKVProxy->Set(KVKey::FreeDiamondLastLookViewFinishTime, "");
  LoadState();
}

double PlayerFreeDiamondProxy::TimeDown() const {
  // With a last view at 1000, a limit of 300 and the clock at 1100, 200 seconds are left. A clock
  // set back to 900 gives 400, more than the full cooldown.
  return std::max(0.0, mLastViewTime - DateTimeUtil::GetTimeNow() + mLimitTime);
}

bool PlayerFreeDiamondProxy::CompareServerTime() const { return DateTimeUtil::GetTimeNow() < mLastViewTime; }

bool PlayerFreeDiamondProxy::IsTrue() const { return !CompareServerTime() && TimeDown() == 0; }

bool PlayerFreeDiamondProxy::RedTimesTiShi() const {
  return TimeDown() == 0 && mLookViewCount < AppConst::FreeDiamondLimitCnt;
}

double PlayerFreeDiamondProxy::IsRewardOrTime() const { return mLookViewCount > 0 ? TimeDown() : 0; }

void PlayerFreeDiamondProxy::LookViewTimes() {
  mLookViewCount += 1;
  // The eleventh view raises the count in memory but stores nothing and starts no new cooldown;
  // after a reload the count is 10 again.
  if (mLookViewCount > StoredViewLimit) return;
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  store.Set(KVKey::FreeDiamondLastLookViewFinishTime, FormatRoundTrip(DateTimeUtil::GetTimeNow()));
  // Read back from the store, so that memory holds the same value a reload would give.
  mLastViewTime = store.GetDouble(KVKey::FreeDiamondLastLookViewFinishTime);
  store.Set(KVKey::FreeDiamondLookViewCounts, ToText(mLookViewCount));
}

Decimal PlayerFreeDiamondProxy::DiamondsOfView(int viewNumber) {
  const FreeDiamondData* row = Tables().CfgFreeDiamond.Find(viewNumber);
  // Diamonds come whole, so the bonus is taken in whole numbers, as the panel shows it.
  int amount = row ? row->count : 0;
  DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::ShopDiamondAddPct, amount);
  return amount;
}

Decimal PlayerFreeDiamondProxy::GetDiamond() const {
  const Decimal amount = DiamondsOfView(mLookViewCount);
  // The icons are optional: without a display the caller still gets the amount.
  if (RewardDisplay* display = Seam<RewardDisplay>::Find())
    display->Fly({AppConst::DiamondId, amount.Floor()}, Vec3(0), {});
  return amount;
}

int PlayerFreeDiamondProxy::MaxDailyViews() {
  int views = AppConst::MaxDailyFreeDiamondNum;
  DB().PlayerTalentProxy->GetAuxAttribute(E_TalentAuxiliarySkillType::DiamondAdCountAddAbs, views);
  return views;
}

}  // namespace kestrow

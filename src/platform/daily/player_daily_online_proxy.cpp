/*
 * Turns a running count of today's seconds into five claimable rewards. BeginInit loads the day's
 * record into the members and starts a one-second timer; each counted tick goes through
 * OnCountTime to CheckRewardState, which opens a slot when the count hits its time.
 * GetOnlineReward pays a slot and moves it on through Advance, at once or from a video's callback.
 * The slot states live in a member list, and Serialize must copy them to the player record after a
 * change, before listeners are told.
 */
#include "platform/daily/player_daily_online_proxy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/analytics/statistics_tools.h"
#include "core/config/app_const.h"
#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "core/util/daily_count.h"
#include "data/game_db.h"
#include "data/items/item_rules.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/stored_text.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

// Zero is OnlineRewardState::Lock, so this text reads back as five locked slots. A new day writes
// it over both stored lists.
constexpr std::string_view kNoSlotTaken = "0|0|0|0|0";

/// Five slots from the stored text: a missing one is locked, one beyond the fifth is dropped.
template <class Value>
std::array<Value, PlayerDailyOnlineProxy::SlotCount> ReadSlots(std::string_view field, const std::string& text) {
  // The braces fill every slot with zero first, so a stored list of just 3 and 1 gives GetAll,
  // CanGetReward and three times Lock.
  std::array<Value, PlayerDailyOnlineProxy::SlotCount> slots{};
  const std::vector<int> stored = ReadStoredList<int>(field, text);
  for (size_t i = 0; i < slots.size() && i < stored.size(); ++i) slots[i] = static_cast<Value>(stored[i]);
  return slots;
}

template <class Value>
std::string WriteSlots(const std::array<Value, PlayerDailyOnlineProxy::SlotCount>& slots) {
  // All five slots are written, locked ones too, because a slot is known only by its position:
  // GetAll, CanGetReward and three locked slots become "3|1|0|0|0".
  std::vector<std::string> texts;
  for (const Value& slot : slots) texts.push_back(std::to_string(static_cast<int>(slot)));
  return Join(texts, "|");
}

}  // namespace

KESTROW_PROXY(PlayerDailyOnlineProxy);

void PlayerDailyOnlineProxy::Init() {
  BeginInit();
  Events().Register(
      {{EventName::EVENT_ZERO_REFRESH, {this, &PlayerDailyOnlineProxy::OnZeroRefresh}},
       {EventName::EVENT_APPLICATION_PAUSE, {this, &PlayerDailyOnlineProxy::OnPause}},
       {EventName::EVENT_APPLICATION_RESUME, {this, &PlayerDailyOnlineProxy::OnResume}},
       {EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE, {this, &PlayerDailyOnlineProxy::BeginFirstCountTime}},
       {EventName::EVENT_OLDPLAYER_FINISH_FIRST_CHAPTER_GUIDE, {this, &PlayerDailyOnlineProxy::BeginFirstCountTime}}});
}

// Each handler registered in Init is taken off here, so an event added there needs its line here
// too. The timer also calls into this object and has to stop with it.
void PlayerDailyOnlineProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerDailyOnlineProxy::OnZeroRefresh});
  Events().Unregister(EventName::EVENT_APPLICATION_PAUSE, {this, &PlayerDailyOnlineProxy::OnPause});
  Events().Unregister(EventName::EVENT_APPLICATION_RESUME, {this, &PlayerDailyOnlineProxy::OnResume});
  Events().Unregister(EventName::EVENT_FINISH_FIRST_CHAPTER_GUIDE,
                      {this, &PlayerDailyOnlineProxy::BeginFirstCountTime});
  Events().Unregister(EventName::EVENT_OLDPLAYER_FINISH_FIRST_CHAPTER_GUIDE,
                      {this, &PlayerDailyOnlineProxy::BeginFirstCountTime});
  mCountTimer.Cancel();
}

// Runs at the start, at midnight and when the guide ends, so it must be repeatable. It raises no
// event itself; OnZeroRefresh does that for its listeners.
void PlayerDailyOnlineProxy::BeginInit() {
  PlayerSimpleData& record = PlayerRecord();
  mIsAlreadyBeginFirstCountTime = DB().PlayerKVProxy->HasFlag(KVKey::IsCountDailyOnlineTime);
  // The day check comes before the lists are read, or yesterday's claims would be loaded into the
  // new day.
  if (DailyCount(DayRule::LocalDate, record.LastResetOnlineRewardTime, record.DailyOnlineTime).Refresh()) {
    record.OnlineDailyRewardList = kNoSlotTaken;
    record.OnlineDailyRewardListShow = kNoSlotTaken;
  }
  mCountPause = false;
  // Table ids start at 1, so slots 0 to 4 take their times from rows 1 to 5.
  for (int i = 0; i < SlotCount; ++i) mDailyRewardTimeList[i] = Tables().CfgOnlineReward.At(GetOnlineIdByIndex(i)).time;
  mDailyRewardStateList = ReadSlots<OnlineRewardState>("OnlineDailyRewardList", record.OnlineDailyRewardList);
  // Opens what the count has already passed, since a tick opens a slot only on the exact second.
  // With 650 seconds counted and times of 300, 600 and 1200, the first two open if still locked;
  // claimed slots keep their state.
  for (int i = 0; i < SlotCount; ++i) {
    if (record.DailyOnlineTime >= mDailyRewardTimeList[i] && mDailyRewardStateList[i] == OnlineRewardState::Lock) {
      mDailyRewardStateList[i] = OnlineRewardState::CanGetReward;
    }
  }
  Serialize();
  record.OnlineDailyRewardListShow =
      WriteSlots(ReadSlots<int>("OnlineDailyRewardListShow", record.OnlineDailyRewardListShow));
  // The old timer goes first, because two live timers would count every second twice. A timer that
  // had stopped at the last slot is running again after this.
  mCountTimer.Cancel();
  mCountTimer = TimerManager::Instance().Register(1, {this, &PlayerDailyOnlineProxy::OnCountTime},
                                                  {.isLooped = true, .useRealTime = true});
}

void PlayerDailyOnlineProxy::OnZeroRefresh() {
  BeginInit();
  Events().Trigger(EventName::EVENT_REFRESH_ONLINE_REWARD);
}

void PlayerDailyOnlineProxy::Serialize() { PlayerRecord().OnlineDailyRewardList = WriteSlots(mDailyRewardStateList); }

void PlayerDailyOnlineProxy::OnCountTime() {
  // The timer runs even before the guide is done or while the application is paused; those ticks
  // are simply not counted.
  if (!mIsAlreadyBeginFirstCountTime || mCountPause) return;
  PlayerSimpleData& record = PlayerRecord();
  record.DailyOnlineTime += 1;
  CheckRewardState(record.DailyOnlineTime);
}

void PlayerDailyOnlineProxy::CheckRewardState(int count) {
  // The first tick beyond the limit ends the counting until BeginInit starts a new timer.
  if (GetMaxOnlineTime() < count) {
    mCountTimer.Cancel();
    return;
  }
  for (int i = 0; i < SlotCount; ++i) {
    // Equality is enough because the count rises by one per tick. Two slots with the same time
    // both open on that tick.
    if (mDailyRewardTimeList[i] != count) continue;
    if (mDailyRewardStateList[i] == OnlineRewardState::Lock) {
      mDailyRewardStateList[i] = OnlineRewardState::CanGetReward;
      Serialize();
      Events().Trigger(EventName::EVENT_REFRESH_ONLINE_REWARD);
    }
    // Reaching the last slot's time stops the timer even if GetMaxOnlineTime is higher. With a
    // last time of 3600 and a limit of 7200 it stops at 3600, and a timer started later counts on
    // from there.
    if (i == SlotCount - 1) mCountTimer.Cancel();
  }
}

void PlayerDailyOnlineProxy::BeginFirstCountTime() {
  if (DB().PlayerKVProxy->HasFlag(KVKey::IsCountDailyOnlineTime)) return;
  // The flag is stored before BeginInit, which copies it into the member that lets ticks count.
  // Both guide events lead here, and the second one finds the flag set and changes nothing.
  DB().PlayerKVProxy->SetFlag(KVKey::IsCountDailyOnlineTime);
  BeginInit();
}

bool PlayerDailyOnlineProxy::Advance(int index, OnlineRewardState from, OnlineRewardState to) {
  // The checked access rejects a bad index by throwing, which makes the plain access below valid.
  // A slot in another state is left alone and no event is raised.
  if (mDailyRewardStateList.at(index) != from) return false;
  mDailyRewardStateList[index] = to;
  Serialize();
  Events().Trigger(EventName::EVENT_REFRESH_ONLINE_REWARD);
  return true;
}

void PlayerDailyOnlineProxy::GetOnlineReward(int index, const Vec3& pos, bool isDouble) {
  using enum OnlineRewardState;
  // Both ways to the end pay twice the row in all. For a count of 50, a plain claim pays 50 and
  // the later video 50 more, while a video claim from the start pays 100 and goes straight to
  // GetAll.
  const OnlineRewardState state = GetRewardStateByIndex(index);
  if (state == CanGetReward && !isDouble) {
    GetReward(index, pos, false);
    Advance(index, CanGetReward, CanGetExtraReward);
    return;
  }
  if (state != CanGetReward && state != CanGetExtraReward) return;
  // A video that answers after midnight or after another claim of the slot pays nothing.
  const double begun = PlayerRecord().LastResetOnlineRewardTime;
  DB().PlayerVideoProxy->ShowVideo(
      EVideoType::Online, Action(this, [this, index, pos, state, begun] {
        // The state alone would not show a new day: the slot may have been locked at midnight and
        // opened again while the video ran. The reset time taken before the video tells the two
        // days apart.
        if (GetRewardStateByIndex(index) != state || PlayerRecord().LastResetOnlineRewardTime != begun) {
          return;
        }
        GetReward(index, pos, state == CanGetReward);
        Advance(index, state, GetAll);
      }));
}

void PlayerDailyOnlineProxy::GetReward(int index, const Vec3& pos, bool isDouble) {
  const OnlineRewardData& row = Tables().CfgOnlineReward.At(GetOnlineIdByIndex(index));
  // Items and counts are paired by position, and the shorter list sets how many pairs are paid.
  for (size_t k = 0; k < row.items.size() && k < row.Counts.size(); ++k) {
    LogicUtil::AddItem(row.items[k], row.Counts[k] * (isDouble ? 2 : 1), StatisticsTools::ResouceChangeReason::Online,
                       true, pos);
  }
}

bool PlayerDailyOnlineProxy::IsShowRedPonit() const {
  return std::ranges::any_of(mDailyRewardStateList, [](OnlineRewardState state) {
    return state == OnlineRewardState::CanGetReward || state == OnlineRewardState::CanGetExtraReward;
  });
}

bool PlayerDailyOnlineProxy::IsAllRewardGet() const {
  // A slot whose extra is still open counts as taken here, yet it also lights the red dot, so both
  // queries can be true together.
  return std::ranges::all_of(mDailyRewardStateList, [](OnlineRewardState state) {
    return state == OnlineRewardState::CanGetExtraReward || state == OnlineRewardState::GetAll;
  });
}

int PlayerDailyOnlineProxy::GetOnlineTime() const {
  return std::min(PlayerRecord().DailyOnlineTime, mDailyRewardTimeList.back());
}

int PlayerDailyOnlineProxy::GetMaxOnlineTime() const {
  // The last slot stands for the longest time, which relies on the table's times rising from row
  // to row. With a last time of 3600, a constant of 7200 gives 7200, while 1800 or -1 gives 3600.
  const int last = mDailyRewardTimeList.back();
  const int floor = AppConst::DailyOnlineMaxTime;
  return floor != -1 && floor > last ? floor : last;
}

int PlayerDailyOnlineProxy::GetCurHighlightRewardIndex() const {
  int claimable = 0;
  int finished = 0;
  // Later slots overwrite earlier ones, so the highest match wins. GetAll, CanGetExtraReward,
  // CanGetReward, Lock, Lock gives 2; with all five at GetAll the result is 4.
  for (int i = 0; i < SlotCount; ++i) {
    const OnlineRewardState state = mDailyRewardStateList[i];
    if (state == OnlineRewardState::CanGetReward || state == OnlineRewardState::CanGetExtraReward) claimable = i;
    if (state == OnlineRewardState::GetAll) finished = i;
  }
  return claimable > 0 ? claimable : finished;
}

}  // namespace kestrow

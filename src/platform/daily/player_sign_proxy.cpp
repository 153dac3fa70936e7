/*
 * Pays one sign-in a day from a table laid out in rounds of seven rows. The player record holds
 * the number of signs, the time of the last one and today's state; InitSignData derives the round
 * and the day within it from these, and has to run again whenever they change. DoSign moves the
 * state and pays, either at once or after a video, through GetDailySignReward, which also tells
 * listeners. The videos' callbacks check first that their offer still stands.
 */
#include "platform/daily/player_sign_proxy.h"

#include <algorithm>
#include <vector>

#include "base/seam.h"
#include "core/analytics/statistics_tools.h"
#include "core/events/event_manager.h"
#include "core/language/language_util.h"
#include "core/util/daily_count.h"
#include "core/util/date_time_util.h"
#include "core/windows/red_dot.h"
#include "data/game_db.h"
#include "data/guide/player_guide_proxy.h"
#include "data/items/item_rules.h"
#include "data/items/item_type.h"
#include "data/items/reward_display.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/reward_rows.h"
#include "platform/ads/player_video_proxy.h"

namespace kestrow {
namespace {

using Reason = StatisticsTools::ResouceChangeReason;

/// A sign-in later than the clock, which has been set back, counts as today's, so that no day is paid twice.
bool IsToday(double time) { return IsToday(DayRule::LocalDate, time) || time > DateTimeUtil::GetTimeNow(); }

bool IsEquip(int itemId) { return LogicUtil::GetTypeById(itemId) == ItemType::Equip; }

}  // namespace

KESTROW_PROXY(PlayerSignProxy);
// The chapter tab's sign-in button, while today's sign or its extra is offered.
KESTROW_RED_DOT(Sign, {EventName::EVENT_REFRESH_SIGN_VIEW},
                [] { return DB().PlayerSignProxy && DB().PlayerSignProxy->CheckTodayCanSignNormalOrExtra(); });

void PlayerSignProxy::Init() {
  // The order matters: the reset clears the record that InitSignData reads, and the number of
  // rounds is the upper bound it clamps to.
  CheckResetSignData();
  InitSignRoundNum();
  InitSignData();
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerSignProxy::OnZeroRefresh});
}

void PlayerSignProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerSignProxy::OnZeroRefresh});
}

void PlayerSignProxy::CheckResetSignData() {
  PlayerKVProxy& store = *DB().PlayerKVProxy;
  // Clears the sign-in record once per save, guarded by the flag. The state None left here makes
  // InitSignData choose the first real state.
  if (store.HasFlag(KVKey::ResetSignData)) return;
  PlayerSimpleData& record = PlayerRecord();
  record.SignDays = 0;
  record.LastSignTime = kNeverSigned;
  record.TodaySignState = static_cast<int>(SignState::None);
  store.SetFlag(KVKey::ResetSignData);
}

void PlayerSignProxy::InitSignRoundNum() {
  mRoundNum = 6;
  for (const auto& [id, row] : Tables().CfgSignIn.Dic) {
    // The row visited last with a round above 1 sets the number, so it relies on rounds rising in
    // the order of the table. With no such row, 6 stands.
    if (row.round > 1) mRoundNum = static_cast<uint32_t>(row.round);
  }
}

void PlayerSignProxy::InitSignData() {
  PlayerSimpleData& record = PlayerRecord();
  mIsSignedToday = IsToday(record.LastSignTime);
  // None means that no state was recorded. If the last sign is today's, it is taken as fully used,
  // so nothing is offered twice.
  if (record.TodaySignState == static_cast<int>(SignState::None)) {
    record.TodaySignState =
        static_cast<int>(mIsSignedToday ? SignState::CanNotSignAndLastSignIsDouble : SignState::CanSignSingleAndDouble);
  } else if (!mIsSignedToday) {
    // A new day renews the offer whatever was left of the old one. A state recorded today is kept,
    // so an open extra survives a restart.
    record.TodaySignState = static_cast<int>(SignState::CanSignSingleAndDouble);
  }
  // Worked out in signed numbers, so that a record signed today with no sign counted does not wrap round.
  const int64_t signs = static_cast<int64_t>(record.SignDays) - (mIsSignedToday ? 1 : 0);
  const int64_t round = signs < 0 ? 1 : signs / RoundDays + 1;
  // Signs beyond the table stay in the last round: 50 signs and none today give 8, which becomes 6
  // when there are six rounds.
  mSignRound = static_cast<uint32_t>(std::clamp<int64_t>(round, 1, std::max<uint32_t>(mRoundNum, 1)));
  mRoundSignDays = record.SignDays % RoundDays;
  // On the day of the seventh sign the remainder is 0, but the round has to show as full, not as
  // empty.
  if (mRoundSignDays == 0 && mIsSignedToday) mRoundSignDays = RoundDays;
  // The day that is up today: after three signs in the round it is 4, and once that is signed it
  // stays 4 until the day changes.
  mSignTodayDays = mRoundSignDays + (mIsSignedToday ? 0 : 1);
}

void PlayerSignProxy::OnZeroRefresh() {
  InitSignData();
  Events().Trigger(EventName::EVENT_REFRESH_SIGN_VIEW);
}

int PlayerSignProxy::GetTodaySignState() const { return PlayerRecord().TodaySignState; }

uint32_t PlayerSignProxy::GetAccumulateSignDays() const { return PlayerRecord().SignDays; }

bool PlayerSignProxy::CheckTodayCanSignNormalOrExtra() const {
  const auto state = static_cast<SignState>(GetTodaySignState());
  return state == SignState::CanSignSingleAndDouble || state == SignState::CanSignExtra;
}

bool PlayerSignProxy::IsStillOffered(SignState state, double begun) const {
  // After midnight the state can be back at the same value, so the day on which the video began is
  // checked as well.
  return GetTodaySignState() == static_cast<int>(state) && IsToday(begun);
}

void PlayerSignProxy::DoSign(const Vec3& pos, bool isClickSingleSign) {
  PlayerSimpleData& record = PlayerRecord();
  const auto state = static_cast<SignState>(record.TodaySignState);
  const double begun = DateTimeUtil::GetTimeNow();
  if (state == SignState::CanSignSingleAndDouble && isClickSingleSign) {
    // The state moves before SignOnce, because the event raised at its end makes listeners read
    // it. InitSignData, called on the way, keeps it, since the last sign is then today's.
    record.TodaySignState = static_cast<int>(SignState::CanSignExtra);
    SignOnce(pos, 1);
  } else if (state == SignState::CanSignSingleAndDouble) {
    DB().PlayerVideoProxy->ShowVideo(EVideoType::SignIn, Action(this, [this, pos, begun] {
                                       if (!IsStillOffered(SignState::CanSignSingleAndDouble, begun)) return;
                                       PlayerRecord().TodaySignState =
                                           static_cast<int>(SignState::CanNotSignAndLastSignIsDouble);
                                       SignOnce(pos, 2);
                                     }));
  } else if (state == SignState::CanSignExtra) {
    DB().PlayerVideoProxy->ShowVideo(EVideoType::SignInExtra, Action(this, [this, pos, begun] {
                                       if (!IsStillOffered(SignState::CanSignExtra, begun)) return;
                                       PlayerRecord().TodaySignState =
                                           static_cast<int>(SignState::CanNotSignAndLastSignIsExtra);
                                       // The extra pays today's row once more and counts no new
                                       // sign, so the round and the day stay as they are.
                                       GetDailySignReward(GetSignIdByDay(mSignTodayDays), 1, pos);
                                     }));
  }
}

void PlayerSignProxy::SignOnce(const Vec3& pos, int ratio) {
  PlayerSimpleData& record = PlayerRecord();
  // The count and the time must both be set before InitSignData, and the row is looked up only
  // after it. With 9 signs before, the tenth gives round 2 and day 3, so row 3 + 7 = 10 is paid.
  record.SignDays += 1;
  record.LastSignTime = DateTimeUtil::GetTimeNow();
  InitSignData();
  GetDailySignReward(GetSignIdByDay(mRoundSignDays), ratio, pos);
}

void PlayerSignProxy::GetDailySignReward(uint32_t signId, int ratio, const Vec3& pos) {
  const SignInData& row = Tables().CfgSignIn.At(static_cast<int>(signId));
  const int count = row.itemCount * ratio;
  LogicUtil::AddItem(row.itemID, count, Reason::Sign, true, pos);
  if (IsEquip(row.itemID)) {
    if (RewardDisplay* display = Seam<RewardDisplay>::Find()) {
      // Equipment is revealed piece by piece, so a count of 2 becomes two entries of one. The
      // lower bound of 0 keeps a negative count from turning into a huge size.
      display->Reveal(std::vector<BaseItem>(static_cast<size_t>(std::max(count, 0)), BaseItem{row.itemID, 1}), {});
    }
  }
  StatisticsTools::TriggerSign(LanguageUtil::GetLanguage(LogicUtil::GetItemNameKey(row.itemID)), count);
  Events().Trigger(EventName::EVENT_REFRESH_SIGN_VIEW);
}

bool PlayerSignProxy::IsShowByBegin() const {
  const PlayerGuideProxy& guide = *DB().PlayerGuideProxy;
  return guide.IsFinish() && !mIsSignedToday && guide.isUnlockGuideType(GuideType::OpenChest);
}

SignNoticeInfo PlayerSignProxy::GetSignNoticeInfo() const {
  const auto rewardIsEquip = [](uint32_t id) {
    // An id without a row counts as no equipment.
    const SignInData* row = Tables().CfgSignIn[static_cast<int>(id)];
    return row && IsEquip(row->itemID);
  };
  uint32_t next = GetSignIdByDay(mSignTodayDays + 1);
  // After day 7 the next reward is the first of the following round: in round 2 that is 8 + 7 =
  // 15. The last round repeats, so with six rounds it goes back to its own first row, 36.
  if (mSignTodayDays >= RoundDays) {
    next = mSignRound < mRoundNum ? GetSignIdByDay(1) + RoundDays : GetSignIdByDay(1);
  }
  return {mIsSignedToday, rewardIsEquip(GetSignIdByDay(mSignTodayDays)), rewardIsEquip(next)};
}

}  // namespace kestrow

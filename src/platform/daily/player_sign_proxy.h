#pragma once

#include <cstdint>

#include "base/math.h"
#include "data/data_interface.h"

namespace kestrow {

enum class SignState {
  None = 0,
  CanSignSingleAndDouble = 1,
  CanSignExtra = 2,
  CanNotSignAndLastSignIsDouble = 3,
  CanNotSignAndLastSignIsExtra = 4,
};

/// What the notification planner needs to choose its sign-in texts.
struct SignNoticeInfo {
  bool IsSignToday = false;
  bool TodayRewardIsEquip = false;
  bool NextRewardIsEquip = false;
};

/// The seven-day sign-in. Signs are counted, not days: a missed day costs nothing, and every seven signs the round
/// moves on, up to the table's last, which then repeats. Raises `EVENT_REFRESH_SIGN_VIEW` after every grant and at
/// midnight.
class PlayerSignProxy : public DataInterface {
 public:
  static constexpr uint32_t RoundDays = 7;

  void Init() override;
  void Uninit() override;

  bool IsSignedToday() const { return mIsSignedToday; }
  int GetTodaySignState() const;
  uint32_t GetAccumulateSignDays() const;
  uint32_t GetSignRound() const { return mSignRound; }

  /// Row ids of `CfgSignIn` in the current round: by cell index 0..6, and by day 1..7.
  uint32_t GetSignIdByIndex(uint32_t index) const { return GetSignIdByDay(index + 1); }
  uint32_t GetSignIdByDay(uint32_t days) const { return days + (mSignRound - 1) * RoundDays; }
  bool CheckIsSignByIndex(uint32_t index) const { return mRoundSignDays >= index + 1; }
  bool CheckIsTodaySignIndex(uint32_t index) const { return index + 1 == mSignTodayDays; }
  bool CheckIsShowNextDaySignHighLight(uint32_t index) const { return mIsSignedToday && index == mSignTodayDays; }
  bool CheckTodayCanSignNormalOrExtra() const;

  /// Signs once by the state: single or by video double in state 1, the extra by video in state 2. The icons fly from
  /// `pos`.
  void DoSign(const Vec3& pos, bool isClickSingleSign);
  /// Whether the hall opens the sign-in window on entering.
  bool IsShowByBegin() const;
  SignNoticeInfo GetSignNoticeInfo() const;

 private:
  void CheckResetSignData();
  void InitSignRoundNum();
  void InitSignData();
  void OnZeroRefresh();
  void SignOnce(const Vec3& pos, int ratio);
  void GetDailySignReward(uint32_t signId, int ratio, const Vec3& pos);
  /// Whether a video begun in `state` on the day that holds `begun` may still pay.
  bool IsStillOffered(SignState state, double begun) const;

  uint32_t mRoundNum = 6;
  bool mIsSignedToday = false;
  uint32_t mSignRound = 1;
  uint32_t mRoundSignDays = 0;
  uint32_t mSignTodayDays = 1;
};

}  // namespace kestrow

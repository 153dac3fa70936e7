#pragma once

#include <array>

#include "base/math.h"
#include "core/time/timer.h"
#include "data/data_interface.h"

namespace kestrow {

enum class OnlineRewardState { Lock = 0, CanGetReward = 1, CanGetExtraReward = 2, GetAll = 3 };

/// Counts the real seconds spent in the game each local day, once the first chapter's equipment tutorial is done, and
/// unlocks the five rewards of `CfgOnlineReward` as the count reaches their times. Everything resets at local midnight.
/// Raises `EVENT_REFRESH_ONLINE_REWARD` after every change made after the start.
class PlayerDailyOnlineProxy : public DataInterface {
 public:
  static constexpr int SlotCount = 5;

  void Init() override;
  void Uninit() override;
  void Serialize() override;

  static int GetOnlineIdByIndex(int index) { return index + 1; }
  OnlineRewardState GetRewardStateByIndex(int index) const { return mDailyRewardStateList.at(index); }
  /// Claims a slot: at ×1, or by video at ×2, or the extra by video once taken at ×1. The icons fly from `pos`.
  void GetOnlineReward(int index, const Vec3& pos, bool isDouble);

  bool IsShowRedPonit() const;
  /// Every reward has been taken at least once.
  bool IsAllRewardGet() const;
  /// Seconds counted today, up to the last slot's time.
  int GetOnlineTime() const;
  /// Up to here a restarted counter counts on.
  int GetMaxOnlineTime() const;
  int GetCurHighlightRewardIndex() const;

 private:
  void BeginInit();
  void OnZeroRefresh();
  void OnCountTime();
  void CheckRewardState(int count);
  void BeginFirstCountTime();
  void OnPause() { mCountPause = true; }
  void OnResume() { mCountPause = false; }
  void GetReward(int index, const Vec3& pos, bool isDouble);
  /// Moves a slot on, but only from the state named.
  bool Advance(int index, OnlineRewardState from, OnlineRewardState to);

  std::array<int, SlotCount> mDailyRewardTimeList{};
  std::array<OnlineRewardState, SlotCount> mDailyRewardStateList{};
  bool mIsAlreadyBeginFirstCountTime = false;
  bool mCountPause = false;
  Timer mCountTimer;
};

}  // namespace kestrow

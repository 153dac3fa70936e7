#pragma once

#include <cstdint>
#include <vector>

#include "base/random.h"
#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "data/data_interface.h"
#include "data/items/base_item.h"

namespace kestrow {

struct FangZhiStageData;

/// Opens the offline income window for the proxy, which lives below the windows.
class OfflineIncomeDisplay {
 public:
  virtual ~OfflineIncomeDisplay() = default;
  virtual void ShowOfflineIncome() = 0;
};

/// The idle income of the current idle stage. Gold, exp and three materials accrue per second at the stage's rates for
/// at most eight hours between claims, and a piece of equipment may drop each minute; the income goes on while the app
/// is closed, and is offered on return. Also the quick rewards, three hours' worth at once for a video, six a day, and
/// the bookkeeping of the free boss challenge.
///
/// A claiming window takes its list, and on a claim calls `SetIsFirstGet`, `IsTure` and `PickAllReward` with the list
/// it grants. `ClaimCount` tells a window whether some claim came between its showing and its own.
class PlayerFangZhiProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;
  void Serialize() override;

  // Idle income.

  /// Seconds of idle income, at most eight hours; below 0 while the clock stands before the last claim.
  double GetFangZhiTime() const;
  BaseItem GetGoldReward() const;
  /// The gold of `idle` seconds, whole seconds only: the bonuses are summed in single precision in this order, the
  /// product is formed and raised to a whole number in double precision.
  static Decimal IdleGold(double idle, float dropGold, float talent, float collection, float skill);
  BaseItem GetExpReward() const;
  /// Offline gold and exp: since the last claim, or since the last save when the claim was within the hour; at the
  /// automatic mode's bonus for as long as it ran; eight hours at most, of which the latest seconds are cut first.
  BaseItem GetOfflineGold() const;
  BaseItem GetOfflineExp() const;
  /// What a claim now pays, in display order, the pending equipment last.
  std::vector<BaseItem> CombineGoldAndEnergyReward();
  /// What the offline window pays. With `isRoll`, first rolls the offline equipment of the minutes of idle time not
  /// rolled yet; only the window's showing rolls.
  std::vector<BaseItem> CombineOfflineReward(bool isRoll = false);
  /// The offline window may open. Rolls nothing.
  bool OffLineShow();
  bool IsHaveEquip();
  /// A boss challenge runs, or a level-up is due.
  bool MiniGameCanClick() const;
  /// Every item that the drop stage's bags can give, one of each.
  std::vector<BaseItem> GetAllEquip();
  /// The idle stage whose drops pay: with `CheckNum` 0 the one before the current, with 1 the current one unless it is
  /// locked. Also remembers that stage's chapter and step in `ChpaterStage`.
  int GetMiniGameStage(int CheckNum);
  double SkillTime() const;
  float PerksAddition() const;
  float HandleBookAddition() const;
  float TotalAddition() const { return PerksAddition() + HandleBookAddition(); }
  int Energy() const;
  double GetOfflineTime() const { return offlineTime; }
  bool GetIsFirstGet();

  /// The claim: the idle time starts again, the pending materials are emptied, and of the pending equipment what
  /// `granted` holds; equipment that dropped after the window read its list stays for the next claim.
  void PickAllReward(const std::vector<BaseItem>& granted);
  void SetIsFirstGet();
  /// Ends the state of a player who has never claimed. Answers false.
  bool IsTure();
  /// The idle strip or the unlock pop-up shows.
  void TouchIsTrue();
  void OutGameReward();
  uint64_t ClaimCount() const { return mClaimCount; }

  // Quick rewards.

  std::vector<BaseItem> QuicklyRecieve();
  /// Three hours' worth: computes the list anew.
  std::vector<BaseItem> GetSixHourRecieve();
  void Qrecieve();
  /// The stored list, computed when there is none.
  std::vector<BaseItem> GetQRecieve();
  void ClearQuickly() { mSDRecieve.clear(); }
  void GetLevel();
  void GetQuicklyTime();
  /// Counts one quick reward taken.
  void SetQuicklyTime();
  /// Seconds since the last quick reward.
  double GetLastQuicklyTime() const;
  /// The last claim lies ahead of the clock.
  bool fQuicklyRewards() const;
  /// A quick reward may be taken now: fewer than six today, five minutes since the last, and the clock not behind the
  /// last claim. A last quick reward that lies ahead counts as long ago.
  bool CanTakeQuickly() const;
  /// Seconds until the next quick reward; 0 when it may be taken.
  double QuicklyCountDown() const;
  bool mAllGet();

  // The free boss challenge.

  void RecodeStageNum();
  std::vector<BaseItem> FreeRewardShow();
  /// Grants what a boss pays at the start of its challenge, or a free challenge for every stage it crossed, and
  /// answers what it granted.
  std::vector<BaseItem> GetFreeChallegeRewards(bool isfree, int index);
  void ResetStageNum();
  bool IsFreeChallege() const;

  static constexpr int kQuicklyPerDay = 6;
  static constexpr double kQuicklySpacing = 300;

  int getCount = 0;
  int GetLvlIndex = 0;
  int ChallegeStageNum = 0;
  BaseItem ChpaterStage;
  bool IsEnterHall = false;

 private:
  EventTable Handlers();
  const FangZhiStageData& StageRow() const;
  void IsInit();
  void Deserialize();
  void GetServerTime();
  void GetOfflineRecieve();
  void EquipRewardRecode();
  void GetArriveMaxTime();
  void saoDang();
  void OnlineEquip();
  void GetEquipProduce(int times, bool isOnline);
  std::vector<BaseItem> GetTotalEquips(int times, bool isOnline);
  std::vector<BaseItem> DropQuicklyBags(double diff) const;
  std::vector<BaseItem> Finish(std::vector<BaseItem> list, const BaseItem& onlineGold, const BaseItem& onlineExp);
  void OnZeroRefresh();
  void IsVideo();
  void IsVShow();
  void mIsEnterHall();
  void AppleTouch(double secondsAway);

  std::vector<BaseItem> mSaoDangRewards;
  std::vector<BaseItem> mEquipRewards;
  std::vector<BaseItem> mSDRecieve;
  bool IsFirst = true;
  double GetTouchTime = 0;
  double offlineTime = 0;
  bool IsVideoShow = false;
  bool IsStay = false;
  double mGetQucklyTimer = 0;
  /// Minutes of the idle time whose offline rolls are made.
  int64_t mOfflineRolledMinutes = 0;
  uint64_t mClaimCount = 0;
  Timer mMaterialTimer;
  Timer mEquipTimer;
  class OwnDraws;
  Random mDraws;
};

}  // namespace kestrow

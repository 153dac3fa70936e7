#pragma once

#include <cstdint>

#include "base/decimal.h"
#include "core/time/timer_manager.h"
#include "data/data_interface.h"

namespace kestrow {
namespace LogicUtil {

/// `exp` is what has been gained inside the level and `nextLevelExp` the level's span; both are 0 at the top level.
struct ExpResult {
  uint32_t level = 1;
  Decimal exp;
  Decimal nextLevelExp;
  bool isMaxLevel = false;
};

ExpResult ComputeLevelByExp(const Decimal& totalExp);

}  // namespace LogicUtil

/// Gold, diamonds, exp and energy. Every change goes straight into the record; nothing falls below zero or wraps.
/// Grant and spend through `LogicUtil::AddItem` and `CostItem`, not through the functions here.
///
/// Raises EVENT_GAME_MAIN_GOLD (Decimal, bool gain), EVENT_GAME_MAIN_DIAMOND (uint64_t, bool gain),
/// EVENT_GAME_LEVEL_UP (uint32_t level, uint32_t previous) and, with no arguments, EVENT_GAME_MAIN_EXP,
/// EVENT_GAME_MAIN_ENERGY, EVENT_GAME_MAIN_ENERGY_TIMER and, at local midnight, EVENT_ZERO_REFRESH.
class PlayerBaseProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// The gold to show: what is held, less what is still flying to the counter.
  Decimal Gold() const;
  Decimal RealGold() const { return mGold; }
  bool CanCostGold(const Decimal& cost) const { return mGold >= cost; }
  /// With `isFollowUp` the gold is held at once but shown only by `ShowFollowUpGold`.
  void AddGold(const Decimal& amount, bool isFollowUp);
  void ShowFollowUpGold(const Decimal& amount);
  void CostGold(const Decimal& cost);

  uint64_t Diamond() const;
  uint64_t RealDiamond() const;
  bool CanCostDiamond(uint64_t cost) const { return RealDiamond() >= cost; }
  void AddDiamond(uint64_t amount, bool isFollowUp);
  void ShowFollowUpDiamond(uint64_t amount);
  void CostDiamond(uint64_t cost);

  Decimal Exp() const { return mCharExp; }
  uint32_t Level() const { return mLevel.level; }
  Decimal LevelUpNeedExp() const { return mLevel.nextLevelExp; }
  Decimal CurrentLevelExp() const { return mLevel.exp; }
  bool IsAchieveMaxLevel() const { return mLevel.isMaxLevel; }
  /// Also grants the rewards of every level that is reached.
  void AddExp(const Decimal& amount);

  int Energy() const;
  /// The energy to show: what is held, less what is still flying to the counter.
  int ShownEnergy() const { return Energy() - std::min(mEnergyTemp, Energy()); }
  bool IsMaxEnergy() const;
  bool CanCostEnergy(int cost) const { return Energy() >= cost; }
  /// Seconds until the next point comes back; 0 when none will.
  double EnergyTimeDelta() const { return mNextRecoverEnergyTimeDelta; }
  /// Seconds until energy has stopped coming back.
  int GetFullEnergyTime() const;
  /// With `isFollowUp` the energy is held at once but shown only by `ShowFollowUpEnergy`.
  void AddEnergy(int amount, bool isFollowUp = false);
  void ShowFollowUpEnergy(int amount);
  void CostEnergy(int cost);

 private:
  void ComputeLevel();
  void FillBetweenLevelReward(uint32_t level, uint32_t previousLevel);
  void ComputeEnergyRecover();
  void TickEnergy();
  void RecoverOnePoint();
  void SetNextRecoverEnergyTime(double time);
  void BeginZeroRefresh();

  Decimal mGold;
  Decimal mGoldTemp;
  Decimal mTotalGold;
  uint64_t mDiamondTemp = 0;
  int mEnergyTemp = 0;
  Decimal mCharExp;
  LogicUtil::ExpResult mLevel;
  double mNextRecoverEnergyTime = 0;  // 0 when no point is pending
  double mNextRecoverEnergyTimeDelta = 0;
  Timer mRecoverTickTimer;
  Timer mZeroRefreshTimer;
};

}  // namespace kestrow

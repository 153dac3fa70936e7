#pragma once

#include "base/decimal.h"
#include "base/math.h"
#include "data/data_interface.h"

namespace kestrow {

/// The shop's gold packs, worth some seconds of idle income and taken by video or for diamonds; its energy pack, paid
/// with diamonds or by video; and the day's counts of energy and gold videos.
class PlayerShopCurrencyProxy : public DataInterface {
 public:
  void Init() override;
  void Uninit() override;

  /// The `CfgEnergy` row of the pack.
  int EnergyId = 1;

  void CheckEnergyFreeTime();
  void CheckGoldFreeTime();
  void ResetEnergyFreeTimes();
  void ResetGoldFreeTimes();

  /// The day's free gold videos guard only the offer at position 0.
  bool CheckCanBuyFreeGold(int index) const;
  int GetDailyGoldLeftBuyNum() const;
  void AddBuyFreeGoldNum();
  /// Gold worth that many seconds of the idle battle's income at its present stage and bonuses.
  Decimal GetGoldNumBySecond(int second) const;
  Decimal GetExpNumBySecond(int second) const;
  /// The share that the collection, the talents and the idle passive skills add to idle income.
  float GetHangUpValueRatePerSecond() const;
  /// Takes the `CfgCoins` row shown at `index`; its gold flies from `position`.
  void BuyGold(int coinsId, int index, const Vec3& position);
  static void ShowJumpToDiamondConfirm();

  int GetDailyEnergyLeftBuyNum() const;
  bool CheckCanBuyEnergy() const;
  bool CheckEnergyIsOverMax(int num) const;
  /// Whether the pack still fits under the ceiling; the top bar opens the energy window only then.
  bool CheckIsShowBuyEnergy() const;
  void BuyEnergyByDiamond();
  void BuyEnergyByWatchVideo();

  /// Grants the diamonds of a `CfgGems` row.
  void AddDiamondPack(int gemsId);

  static int GetCoinsIdByIndex(int index);
  static int GetEnergyIdByIndex(int index);
  static int GetGemsIdByIndex(int index);

 private:
  void OnZeroRefresh();
};

}  // namespace kestrow

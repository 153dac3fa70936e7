#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "base/random.h"
#include "core/time/timer.h"
#include "data/data_interface.h"

namespace kestrow {

struct ShopEquipData;

/// The shop's four gear offers, drawn for the player's chapter and renewed every four hours and when the player
/// reaches a chapter that the offer table names. Slot 0 is taken by video, the others for diamonds priced by quality
/// from the row of the chapter of the last renewal. Each slot sells once per renewal; the sold marks are kept in the
/// record. A slot holding 0 found no piece and shows empty.
class PlayerShopEquipmentProxy : public DataInterface {
 public:
  static constexpr int kSlots = 4;
  /// Seconds between two renewals.
  double RefreshTime = 14400;

  void Init() override;
  void Uninit() override;
  void Serialize() override;

  bool IsSold(int index) const;
  int GetmPlayerShopEquipmentListByIndex(int index) const;
  /// The diamonds that a slot costs now; 0 once sold.
  int GetPriceByIndex(int index) const;
  /// Seconds to the next renewal, truncated; negative when one is overdue.
  int GetLeftRefreshTime() const;
  bool CheckGetFreeEquipmentItemNeedWatchVideo() const { return !IsSold(0); }
  bool CanCostEquipmentDiomand(int cost) const;

  /// Takes the offer of a slot: by video for slot 0, for diamonds for the others. `position` is where it is shown.
  void BuyEquipment(int equipmentId, int index, const Vec3& position);

  /// The row that applies to a chapter: the one of the largest `inMission` not above it, else row 1.
  static const ShopEquipData* GetLastChapterFromShopEquip(int chapter);

 private:
  void InitData();
  void StartTimer(float seconds);
  void refreshData();
  bool CheckIsResetData(double& now) const;
  void OnUnlockChapter();
  bool IsNeedRefreshShop() const;
  void ResetEquipmentData();
  void InitBuyEquipmentData();
  void RefreshEquipmentShop();
  int GetEquipQualityForShop();
  int GetEquipmentByChest(int quality);
  void SetSoldStateAfterBuy(int index);
  void Grant(int equipmentId, const Vec3& position);

  std::vector<int> mPlayerShopEquipmentList;
  std::vector<int> mPlayerShopBuyEquipmentList;
  Timer mTimer;
  Random mRandom;
};

}  // namespace kestrow

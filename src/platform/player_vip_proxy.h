#pragma once

#include "base/decimal.h"
#include "data/data_interface.h"
#include "data/mail/vip_mail_gift.h"

namespace kestrow {

enum class VIPRewardType { Diamond = 1, SupplyExtraReward, Gold, Revive };

/// Whether the player is VIP, and what that brings. The server owns the stored end time: an extension made here lasts
/// until the next login. Raises `EVENT_REFRESH_VIP_VIEW` when the state has been judged anew.
class PlayerVipProxy : public DataInterface, public VipMailGift {
 public:
  void Init() override;
  void Uninit() override;

  /// As last judged: at the start, at local midnight and after `AddVipPack`.
  bool IsVip() const { return mIsVip; }
  bool CheckIsVip() const;

  /// The size of a benefit, whether or not the player is VIP.
  int GetRewardCntByVipRewardType(VIPRewardType type) const;
  int GetVipReviveTimes() const;
  Decimal GetVipDiamondNum() const;
  Decimal VipMailGold() const override { return GetRewardCntByVipRewardType(VIPRewardType::Gold); }
  Decimal VipMailDiamonds() const override { return GetVipDiamondNum(); }
  /// Whole seconds.
  int GetVipLeftTime() const;

  /// Grants the days of a `CfgVipPrice` row.
  void AddVipPack(int priceId);
  /// A new VIP's first day is today, however little of it is left.
  void AddTimeToVipEndTime(int days);

 private:
  void OnZeroRefresh();

  double mVipEndTime = 0;
  bool mIsVip = false;
};

}  // namespace kestrow

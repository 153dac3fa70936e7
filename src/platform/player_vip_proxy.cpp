/*
 * Keeps the VIP end time and a flag judged from it. The flag is renewed at the start, at the daily
 * refresh and after a purchase, and readers such as `GetVipReviveTimes` use it between those
 * moments, while `CheckIsVip` compares with the clock at once. Benefit sizes come from the VIP
 * function table.
 */
#include "platform/player_vip_proxy.h"

#include "base/seam.h"
#include "core/events/event_manager.h"
#include "core/util/date_time_util.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/video_rows.h"

namespace kestrow {

KESTROW_PROXY(PlayerVipProxy);

void PlayerVipProxy::Init() {
  // The end time has to be read before `CheckIsVip` compares it with the clock.
  mVipEndTime = PlayerRecord().VipExpiry;
  mIsVip = CheckIsVip();
  Seam<VipMailGift>::Connect(this);
  Events().Register(EventName::EVENT_ZERO_REFRESH, {this, &PlayerVipProxy::OnZeroRefresh});
}

void PlayerVipProxy::Uninit() {
  Events().Unregister(EventName::EVENT_ZERO_REFRESH, {this, &PlayerVipProxy::OnZeroRefresh});
}

bool PlayerVipProxy::CheckIsVip() const { return DateTimeUtil::GetTimeNow() < mVipEndTime; }

void PlayerVipProxy::OnZeroRefresh() {
  mIsVip = CheckIsVip();
  Events().Trigger(EventName::EVENT_REFRESH_VIP_VIEW);
}

int PlayerVipProxy::GetRewardCntByVipRewardType(VIPRewardType type) const {
  for (const auto& [id, row] : Tables().CfgVipFunction.Dic) {
    // The first row with that `subType` decides; a type without a row is worth 0.
    if (row.subType == static_cast<int>(type)) return row.awardCount;
  }
  return 0;
}

int PlayerVipProxy::GetVipReviveTimes() const {
  return mIsVip ? GetRewardCntByVipRewardType(VIPRewardType::Revive) : 0;
}

Decimal PlayerVipProxy::GetVipDiamondNum() const { return GetRewardCntByVipRewardType(VIPRewardType::Diamond); }

int PlayerVipProxy::GetVipLeftTime() const {
  return mIsVip ? static_cast<int>(mVipEndTime - DateTimeUtil::GetTimeNow()) : 0;
}

void PlayerVipProxy::AddVipPack(int priceId) {
  AddTimeToVipEndTime(Tables().CfgVipPrice.At(priceId).day);
  OnZeroRefresh();
}

void PlayerVipProxy::AddTimeToVipEndTime(int days) {
  // Without a running VIP the count starts at today's midnight, so 3 days bought at 15:00 end at
  // the midnight two days after the coming one. A running VIP keeps its end time and gets the days
  // on top. The clock is asked here, because `mIsVip` may be older than the expiry.
  if (!CheckIsVip()) {
    mVipEndTime = DateTimeUtil::GetUnixTimestampByDateTime(DateTimeUtil::GetLocalTomorrowZeroTime()) -
                  DateTimeUtil::kSecondsPerDay;
  }
  mVipEndTime += days * DateTimeUtil::kSecondsPerDay;
}

}  // namespace kestrow

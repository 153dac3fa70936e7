#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_REWARD_UP_ROW(FIELD) \
  FIELD(int, id) FIELD(int, rewardUp) FIELD(int, levelWeight) FIELD(int, challengeWeight)
/// A multiplier of the reward video button, with its weights.
struct RewardUpData { KESTROW_RECORD(RewardUpData, KESTROW_REWARD_UP_ROW) };

#define KESTROW_INCENTIVE_VIDEO_ROW(FIELD) \
  FIELD(int, id) FIELD(int, countlist) FIELD(int, showlist) FIELD(int, priority)
/// The forced-video counters of a placement.
struct IncentiveVideoData { KESTROW_RECORD(IncentiveVideoData, KESTROW_INCENTIVE_VIDEO_ROW) };

#define KESTROW_VIP_FUNCTION_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, describe) FIELD(int, subType) FIELD(int, awardCount)
/// A VIP benefit.
struct VipFunctionData { KESTROW_RECORD(VipFunctionData, KESTROW_VIP_FUNCTION_ROW) };

#define KESTROW_VIP_PRICE_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, vipName) FIELD(int, day)
/// A VIP pack.
struct VipPriceData { KESTROW_RECORD(VipPriceData, KESTROW_VIP_PRICE_ROW) };
// clang-format on

}  // namespace kestrow

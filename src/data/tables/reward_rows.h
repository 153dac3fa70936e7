#pragma once

#include "data/tables/row.h"

namespace kestrow {

// clang-format off
#define KESTROW_SIGN_REWARD_ROW(FIELD) \
  FIELD(int, id) FIELD(int, round) FIELD(int, itemID) FIELD(int, itemCount)
/// A sign-in reward.
struct SignRewardData { KESTROW_RECORD(SignRewardData, KESTROW_SIGN_REWARD_ROW) };

#define KESTROW_CUMULATIVE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, round) FIELD(int, cumuDay) FIELD(int, itemID) FIELD(int, itemCount)
/// A reward for days signed in.
struct CumulativeData { KESTROW_RECORD(CumulativeData, KESTROW_CUMULATIVE_ROW) };

#define KESTROW_ACQUIRE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, getTo)
/// The chapter in which an equipment family is found.
struct AcquireData { KESTROW_RECORD(AcquireData, KESTROW_ACQUIRE_ROW) };

#define KESTROW_EQUIPMENT_ATLAS_ROW(FIELD) \
  FIELD(int, id) FIELD(int, unlock) FIELD(float, goldUp)
/// A collection level and its idle gold bonus.
struct EquipmentAtlasData { KESTROW_RECORD(EquipmentAtlasData, KESTROW_EQUIPMENT_ATLAS_ROW) };

#define KESTROW_FREE_DIAMOND_ROW(FIELD) \
  FIELD(int, id) FIELD(int, count)
/// A free diamond offer.
struct FreeDiamondData { KESTROW_RECORD(FreeDiamondData, KESTROW_FREE_DIAMOND_ROW) };

#define KESTROW_SIGN_IN_ROW(FIELD) \
  FIELD(int, id) FIELD(int, round) FIELD(int, itemID) FIELD(std::string, itemIcon) FIELD(int, itemCount)
/// A day of the seven-day sign-in.
struct SignInData { KESTROW_RECORD(SignInData, KESTROW_SIGN_IN_ROW) };

#define KESTROW_LUCKY_DRAW_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chapterID) FIELD(int, order) FIELD(int, rewards) FIELD(std::string, itemIcon) \
  FIELD(int, num) FIELD(int, random) FIELD(int, bottom)
/// A field of the luck-draw wheel.
struct LuckyDrawData { KESTROW_RECORD(LuckyDrawData, KESTROW_LUCKY_DRAW_ROW) };

#define KESTROW_GET_STRONG_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, icon) FIELD(std::string, name) FIELD(int, level) FIELD(std::string, describe) \
  FIELD(int, jump) FIELD(int, unlock) FIELD(std::vector<int>, type)
/// An entry of the get-stronger guide.
struct GetStrongData { KESTROW_RECORD(GetStrongData, KESTROW_GET_STRONG_ROW) };

#define KESTROW_LEGEND_REWARD_ROW(FIELD) \
  FIELD(int, id) FIELD(int, conditionType) FIELD(int, conditionCount) FIELD(int, rewards) FIELD(int, num)
/// A step of the legend track.
struct LegendRewardData { KESTROW_RECORD(LegendRewardData, KESTROW_LEGEND_REWARD_ROW) };

#define KESTROW_ACTIVITY_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chapterId) FIELD(int, conditionCount) FIELD(int, TreasureId) FIELD(int, reward1) \
  FIELD(int, reward2) FIELD(int, reward3) FIELD(int, reward4) FIELD(int, num1) FIELD(int, num2) FIELD(int, num3) \
  FIELD(int, num4)
/// A reward row of an activity.
struct ActivityData { KESTROW_RECORD(ActivityData, KESTROW_ACTIVITY_ROW) };

#define KESTROW_ONLINE_REWARD_ROW(FIELD) \
  FIELD(int, id) FIELD(std::string, title) FIELD(std::string, desc) FIELD(int, time) \
  FIELD(std::vector<int>, items) FIELD(std::vector<int>, Counts)
/// A reward for time spent online.
struct OnlineRewardData { KESTROW_RECORD(OnlineRewardData, KESTROW_ONLINE_REWARD_ROW) };

#define KESTROW_ACTIVITY_BASE_ROW(FIELD) \
  FIELD(int, id) FIELD(int, chapterId) FIELD(std::string, acyivityName) FIELD(std::string, activityNameIcon) \
  FIELD(std::string, pointIcon) FIELD(std::string, titleIcon) FIELD(std::string, contentIcon) \
  FIELD(std::string, Icon) FIELD(std::vector<int>, weekTime) FIELD(bool, festivalActivity) \
  FIELD(bool, isClearBest) FIELD(bool, isUseBest4Reward)
/// A limited-time activity.
struct ActivityBaseData { KESTROW_RECORD(ActivityBaseData, KESTROW_ACTIVITY_BASE_ROW) };
// clang-format on

}  // namespace kestrow

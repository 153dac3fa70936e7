#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json/record.h"
#include "core/config/app_const.h"

namespace kestrow {

/// A text that is stored as null until its owner first writes it.
using UnsetText = std::optional<std::string>;

/// The first moment of the year 1.
inline constexpr double kNeverSigned = -62135596800.0;

std::string DefaultCharName();
std::string DefaultEquipBag();

// Names and order are the saved format. Times are game-clock seconds since 1970.
// clang-format off
#define KESTROW_PLAYER_FIELDS(FIELD) \
  /* Identity, currencies and settings */ \
  FIELD(uint32_t, Uid, AppConst::StandaloneUid) \
  FIELD(std::string, CharName, DefaultCharName()) \
  FIELD(std::string, CharExpStr, "0") \
  FIELD(uint32_t, CharLevel, 1) \
  FIELD(std::string, GoldStr, "0") \
  FIELD(uint64_t, Gem) \
  FIELD(int, Energy, AppConst::MaxEnergy) \
  FIELD(std::string, TotalGoldStr, "0") \
  FIELD(uint64_t, TotalGem) \
  FIELD(bool, IsJumpGuide) \
  FIELD(bool, SoundToggle, true) \
  FIELD(bool, MusicToggle, true) \
  FIELD(bool, ShakeToggle, true) \
  FIELD(std::string, KV, "{}") \
  /* Sign-in, supplies and shops */ \
  FIELD(uint32_t, SignDays) \
  FIELD(double, LastSignTime, kNeverSigned) \
  FIELD(int, TodaySignState) \
  FIELD(double, LastFreeAgentSupplyTime) \
  FIELD(int, SupplyFreeDailyBuyNum) \
  FIELD(double, LastResetSupplyFreeTime) \
  FIELD(UnsetText, SupplyFlyLastReward) \
  FIELD(std::string, AccessoryDailyList, "0|0|0|0") \
  FIELD(std::string, AccessoryDailyBuyList, "0|0|0|0") \
  FIELD(int, LastResetAccessoryTime) \
  FIELD(uint32_t, AccessoryTickets) \
  FIELD(std::string, PlayerShopEquipment, "0|0|0|0") \
  FIELD(std::string, PlayerShopBuyEquipment, "0|0|0|0") \
  FIELD(double, LastBuyEquipmentTime) \
  FIELD(int, LastChapter) \
  FIELD(int, EnergyDailyBuyNum) \
  FIELD(double, LastResetEnergyFreeTime) \
  FIELD(int, GoldDailyBuyNum) \
  FIELD(double, LastResetGoldFreeTime) \
  /* Equipment, materials and talents */ \
  FIELD(int64_t, EquipValidUid, std::ssize(AppConst::DefaultEquips)) \
  FIELD(std::string, EquipBagListStr, DefaultEquipBag()) \
  FIELD(std::string, CurrentEquipUidListStr, "1|2") \
  FIELD(UnsetText, StuffDicStr) \
  FIELD(UnsetText, AttackTalentDataStr) \
  FIELD(UnsetText, DefenseTalentDataStr) \
  FIELD(UnsetText, AuxiliaryTalentDataStr) \
  FIELD(int, TalentPoint) \
  /* Chapters, tasks and daily limits */ \
  FIELD(int, StageId, 1001001) \
  FIELD(UnsetText, TaskRefreshTime) \
  FIELD(UnsetText, DaliyTaskDataStr) \
  FIELD(UnsetText, WeekTaskDataStr) \
  FIELD(UnsetText, MonthTaskDataStr) \
  FIELD(double, ReviveRefreshTime) \
  FIELD(int, DailyReviveNum) \
  FIELD(double, LastJumpStageRefreshTime) \
  FIELD(int, DailyJumpStageNum) \
  FIELD(int, LastVideoShopRefreshTime) \
  FIELD(int, DailyWatchVideoNum) \
  FIELD(std::string, DailyWatchVideoGetRewardList) \
  FIELD(std::string, PassStageRewardStateList) \
  /* Idle income, trial weapon, luck draw, VIP and time online */ \
  FIELD(int, FangZhiAddUpEnergy) \
  FIELD(double, PrevPickFangZhiReward) \
  FIELD(UnsetText, SaoDangRewards) \
  FIELD(double, PrevAddOfflineEnergy) \
  FIELD(double, LastResetTryWeaponTime) \
  FIELD(int, DailyTryWeaponNum) \
  FIELD(double, LastResetLuckDrawTime) \
  FIELD(int, DailyLuckDrawNum) \
  FIELD(int, LuckDrawChapter) \
  FIELD(std::string, DailyLuckDrawItemIdList) \
  FIELD(std::string, LuckDrawBottomIndexNumList) \
  FIELD(int, VipExpiry) \
  FIELD(int, LastResetChapterGuideTime) \
  FIELD(int, DailyChapterGuideNum) \
  FIELD(std::string, OnlineDailyRewardList, "0|0|0|0|0") \
  FIELD(double, LastResetOnlineRewardTime) \
  FIELD(int, DailyOnlineTime) \
  FIELD(std::string, OnlineDailyRewardListShow, "0|0|0|0|0") \
  /* Tutorial; the first two belong to an earlier one and are only read */ \
  FIELD(int, GuideStep, 1) \
  FIELD(int, GuideType, 1) \
  FIELD(int, GuideStepNew, 1) \
  FIELD(int, GuideTypeNew, 1) \
  /* Idle battle */ \
  FIELD(int, MiniStageIndex, 1) \
  FIELD(bool, IsNeedMiniLevelUp) \
  FIELD(double, AutoSkillEndTime)
// clang-format on

/// Everything that is kept about the player. Each proxy owns some of the fields; a new value is a new player.
struct PlayerSimpleData {
  KESTROW_RECORD(PlayerSimpleData, KESTROW_PLAYER_FIELDS)
};

}  // namespace kestrow

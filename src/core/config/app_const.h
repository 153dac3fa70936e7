#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"

namespace kestrow {

// Type, name and default of every game constant. Times are in seconds; "daily" follows the local calendar.
// clang-format off
#define KESTROW_APP_CONSTANTS(FIELD) \
  /* Identity, screen and resources */ \
  FIELD(std::uint32_t, StandaloneUid, 10000) \
  FIELD(int, DesignWidth, 640) \
  FIELD(int, DesignHeight, 1200) \
  FIELD(int, UIAdjustY, 60) \
  FIELD(std::string, FilterWordPath, "FilterWordsCN") \
  /* Item ids and defaults of a new player */ \
  FIELD(int, GoldId, 1001) \
  FIELD(int, DiamondId, 1002) \
  FIELD(int, ExpId, 1003) \
  FIELD(int, EnergyId, 1004) \
  FIELD(int, BloodPacketId, 1005) \
  FIELD(int, PerksPoint, 1006) \
  FIELD(int, AccessoryTicketId, 1010) \
  FIELD(int, ActivityPoint, 1011) \
  FIELD(int, TransformLockId, 80001) \
  FIELD(int, VideoChest, 2001) \
  FIELD(int, DiamondChest, 2002) \
  FIELD(int, OrangeChest, 2003) \
  FIELD(int, RedChest, 2004) \
  FIELD(int, BranchChapterChest_1, 2005) \
  FIELD(int, BranchChapterChest_2, 2006) \
  FIELD(int, BranchChapterChest_3, 2007) \
  FIELD(int, BranchChapterChest_4, 2008) \
  FIELD(int, TaskChest, 2009) \
  FIELD(std::vector<int>, DefaultEquips, 1000001, 2000001) \
  FIELD(int, InitMainWeaponId, 1000001) \
  FIELD(std::vector<int>, FirstDropEquipIds, ) \
  FIELD(int, YearActivityWeaponId, 1000599) \
  FIELD(int, TrainChapterTryWeaponId, 2000103) \
  /* Energy and battle */ \
  FIELD(int, MaxEnergy, 25) \
  FIELD(int, MaxCurrentEnergy, 99) \
  FIELD(int, EnergyRecoverInterval, 1200) \
  FIELD(int, ChapterCostEnergy, 5) \
  FIELD(int, SaoDangNeedEnergy, 5) \
  FIELD(float, DefaultHP, 500.0f) \
  FIELD(float, DefaultCritDamageFactor, 1.0f) \
  FIELD(float, DefaultHeadshotDamageFactor, 1.0f) \
  FIELD(float, DefaultAttack, 0.0f) \
  FIELD(int, ReviveStageNum, 99) \
  FIELD(int, ReviveEachBattleNum, 3) \
  FIELD(int, MaxStageDropNum, 10) \
  FIELD(std::vector<float>, MagicRateJudge, 0.25f, 0.15f, 0.05f, 0.025f, 0.0f) \
  FIELD(std::vector<float>, AccuracyJudge, 3.0f, 1.0f, 0.5f, 0.3f, 0.0f) \
  FIELD(int, SkillSelectNum, 5) \
  FIELD(std::vector<int>, TotalSkillIcon, 0, 1, 2, 3, 0, 1, 2, 3) \
  /* Chapters and unlocks */ \
  FIELD(int, FirstChapterId, 1001) \
  FIELD(int, SecondChapterId, 1002) \
  FIELD(int, ThirdChapterId, 1003) \
  FIELD(int, FourChapterId, 1004) \
  FIELD(int, FiveChapterId, 1005) \
  FIELD(int, SixChapterId, 1006) \
  FIELD(int, TrainChapterId, 1999) \
  FIELD(int, YearActivityChapterId, 1998) \
  FIELD(int, ZombieActivityChapterId, 1997) \
  FIELD(int, ShopGuideLevel, 2) \
  FIELD(int, TaskGuideLevel, 3) \
  FIELD(int, LuckDrawUnlockChapter, 1005) \
  FIELD(std::string, EquipChipUnlock, "1004,1005,1006,1007,1008") \
  FIELD(bool, IsShowLuckDraw, true) \
  FIELD(bool, IsShowSwitchLanguage, false) \
  FIELD(int, MaxDailyHardChapterGuideNum, 1) \
  /* Idle income and the idle battle */ \
  FIELD(double, FangZhiGoldMaxTime, 28800.0) \
  FIELD(double, ReceiveCountDown, 300.0) \
  FIELD(double, FirstUnlockTime, 3600.0) \
  FIELD(double, FangZhiQuicklyRewards, 10800.0) \
  FIELD(int, FangZhiEnergyMax, 20) \
  FIELD(float, FangZhiOfflineDamping, 0.2f) \
  FIELD(int, MiniSkillAutoDuration, 3600) \
  FIELD(int, MiniChallengeBossDuration, 30) \
  /* Daily limits, free offers and counters */ \
  FIELD(int, DailyTaskCount, 8) \
  FIELD(int, WeekTaskCount, 10) \
  FIELD(int, MonthTaskCount, 12) \
  FIELD(int, MaxDailyFreeDiamondNum, 5) \
  FIELD(int, MaxDailyFreeSupplyNum, 5) \
  FIELD(int, FreeDiamondSupplyTime, 259200) \
  FIELD(int, FreeDiamondSupplyMaxNum, 1) \
  FIELD(int, MaxDailySuperSupplyNum, 5) \
  FIELD(int, MaxDailyEnergyNum, 10) \
  FIELD(int, MaxDailyFreeGoldNum, 2) \
  FIELD(int, MaxDailyAccessoryNum, 2) \
  FIELD(int, MaxDailyOtherAccessoryNum, 2) \
  FIELD(int, MaxDailyFreeTryWeaponNum, 1) \
  FIELD(int, MaxDailyLuckDarwNum, 10) \
  FIELD(int, DailyLuckDarwWatchNum, 3) \
  FIELD(int, FreeLevelUpGoldMaxCount, 5) \
  FIELD(int, FreeLevelUpStuffMaxCount, 5) \
  FIELD(int, FreeDiamondLimitCnt, 5) \
  FIELD(int, FreeDiamondCnt, 1) \
  FIELD(int, CutDownTime, 300) \
  FIELD(int, MaxDailyJumpStageNum, 100000) \
  FIELD(int, SupplyFlyDailyMaxNum, 20) \
  FIELD(int, NoticePopupMaxCnt, 3) \
  FIELD(int, DailyOnlineMaxTime, 300) \
  FIELD(int, PopAdsByResumeGameTime, -1) \
  FIELD(int, MaxPopAdsNum, -1) \
  FIELD(bool, VideoFreeUpgradeEquip, false) \
  FIELD(bool, VideoHideIcon, false) \
  /* Mail, activities and events */ \
  FIELD(int, MailValidTime, 604800) \
  FIELD(double, ChunJieBeginTime, 0.0) \
  FIELD(double, ChunJieEndTime, 0.0) \
  FIELD(int, ActivityFragmentOverReplaceDiamond, 10) \
  FIELD(int, LegendSupplyBoxPriceRatio, 3) \
  FIELD(std::vector<int>, SkinGuideRewards, 7000205, 9000205, 10000205) \
  FIELD(std::string, SkinGuideNoticeImagePath, "image/gonggao1") \
  /* Equipment tables */ \
  FIELD(std::vector<int>, EquipTransformUnlockLevels, 5, 10, 15, 20, 25) \
  FIELD(std::vector<int>, EquipTransformCountList, 0, 1, 2, 3, 4, 4, 0, 1, 2, 3, 4, 4) \
  FIELD(std::vector<int>, EquipMaxStrengthenList, 10, 20, 25, 30, 35, 40, 15, 25, 25, 30, 35, 40) \
  FIELD(std::vector<int>, TotalEquipQualityList, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5) \
  FIELD(int, EquipCanComposeNum, 3) \
  /* Colours */ \
  FIELD(std::vector<std::string>, QualityColorsStr, "#33e749", "#09b2ff", "#d008ff", "#ffa408", "#d41700") \
  FIELD(std::vector<Color>, QualityColors, Color::Hex(0x33e749), Color::Hex(0x09b2ff), Color::Hex(0xd008ff), Color::Hex(0xffa408), Color::Hex(0xd41700)) \
  FIELD(std::vector<Color>, SkillColors, Color::Hex(0xffffff), Color::Hex(0x00ff00), Color::Hex(0x00b2ff), Color::Hex(0xba00ff), Color::Hex(0xff7e00)) \
  FIELD(Color, FashionCitiao, Color::Hex(0x56f33e))
// clang-format on

/// Game-wide ids, limits and timings. The dynamic configuration may overwrite any of them by name at any time, so
/// read a field where it is needed and keep no copy.
struct AppConst {
#define KESTROW_FIELD(Type, name, ...) static Type name;
  KESTROW_APP_CONSTANTS(KESTROW_FIELD)
#undef KESTROW_FIELD

  /// True for the activity and training chapters.
  static bool IsActivityChapterId(int chapterId) { return chapterId > 1900 && chapterId < 2000; }

  /// Weapon type and the equipment property that holds that type's damage bonus, by their numbers.
  static std::vector<std::pair<int, int>> WeaponTypeRelationProperty();

  /// Calls `visit(name, field)` for every constant.
  template <class Visitor>
  static void ForEachField(Visitor&& visit) {
#define KESTROW_FIELD(Type, name, ...) visit(#name, name);
    KESTROW_APP_CONSTANTS(KESTROW_FIELD)
#undef KESTROW_FIELD
  }
};

}  // namespace kestrow

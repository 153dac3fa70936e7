#pragma once

#include <string>
#include <string_view>

namespace kestrow {

/// The places in the game that offer a video.
enum class EVideoType {
  Revive = 1,
  SelectSkill = 2,
  FreeSuppleBox = 3,
  EquipSuppleBox = 5,
  FreeEnergy = 6,
  QuickGain = 7,
  FreeGem = 8,
  SignIn = 9,
  FreeGold = 11,
  LevelUp = 13,
  Settlement = 14,
  TryWeapon = 15,
  FreeLevelUpEquip = 16,
  LuckDraw = 17,
  BattleAddBlood = 18,
  OfflineRewards = 19,
  SupplyBox = 20,
  Legend = 21,
  Task = 23,
  GetDoublePoint = 24,
  SelectSkillRefresh = 26,
  SpringFestivalActive = 27,
  Online = 28,
  JumpStage = 29,
  JumpStageSelectSkillRefresh = 30,
  FreeSuppleExtraBox = 31,
  SignInExtra = 32,
  MiniSkillAuto = 33,
  QuickDoubleGain = 34,
  ChapterPassReward = 35,
  PopAd = 36,
  AddMiniGameBattleSpeed = 37,
  FreeEquipment = 38,
};

/// The offers that count towards a forced video when the player turns them down; ids of `CfgIncentiveVideo`.
enum class EPopAdsType {
  Invalid = -1,
  BattleRefreshSkill = 1,
  BattleExtraSkill = 2,
  BattleMedical = 3,
  BattleRewardDouble = 4,
  ShopDiamond = 5,
  ShopEquip = 6,
  ShopMaterial = 7,
  ShopAvatar = 8,
  ShopAvatarExtra = 9,
  ShopAvatarDebris = 10,
  SignDouble = 11,
  NewUser = 12,
  ShopPower = 13,
  ShopGold = 14,
  LuckyTable = 15,
  EquipBox = 16,
  OnlineRewardDouble = 17,
  LegendRewardDouble = 18,
  BattleRebirth = 19,
  LevelUpRewardDouble = 20,
  PlaceReward = 21,
  PlaceAutoSkill = 22,
  DailyTaskChange = 23,
  StageBoxDouble = 24,
  JumpBattle = 25,
  JumpBattleRefreshSkill = 26,
  ActivityBattleDouble = 27,
  ActivityBattleExtraCount = 28,
  PlaceRewardDouble = 29,
  OfflineRewardDouble = 30,
  TrialEquip = 31,
  FreeUpEquip = 32,
  FreeUpTalent = 33,
  PlaceQuickChallge = 34,
};

enum class AdMediaType { RewardVideo, Interstitial };

enum class VideoResult { Success, NotSupport, Error, IsNotReady, Frequency };

struct VideoTypeInfo {
  /// What log lines and analytics call the placement.
  std::string_view Name;
  AdMediaType Type = AdMediaType::RewardVideo;
};

struct EVideoTypeUtil {
  /// Null for a number that is no placement.
  static const VideoTypeInfo* GetInfo(EVideoType type);
  static std::string ToDescription(EVideoType type);
  static AdMediaType ToMediaType(EVideoType type);
};

struct PopAdsTypeInfo {
  std::string_view Name;
  std::string_view Description;
};

const PopAdsTypeInfo& GetPopAdsTypeInfo(EPopAdsType type);

}  // namespace kestrow

/*
 * Holds two fixed tables, one for the placements that play a video and one for the offers that can
 * be turned down, with the lookups over them. Each table is built on first use and not changed
 * afterwards, so the pointers and references handed out stay valid while the game runs. An unknown
 * number is not an error: every lookup has its own fallback.
 */
#include "platform/ads/video_type.h"

#include <map>

namespace kestrow {

const VideoTypeInfo* EVideoTypeUtil::GetInfo(EVideoType type) {
  using enum EVideoType;
  // An entry that names no media type gets `RewardVideo` from the default in `VideoTypeInfo`.
  // `PopAd` is the only one that asks for an interstitial, so a new placement of that kind must
  // say so here.
  static const std::map<EVideoType, VideoTypeInfo> kPlacements = {
      {Revive, {"游戏内复活"}},
      {SelectSkill, {"游戏内获得额外随机技能"}},
      {FreeSuppleBox, {"商店免费补给箱"}},
      {EquipSuppleBox, {"商店装备补给箱"}},
      {FreeEnergy, {"商店免费体力"}},
      {QuickGain, {"放置系统快速收益"}},
      {FreeGem, {"免费钻石"}},
      {SignIn, {"签到免费奖励"}},
      {FreeGold, {"商店免费金币"}},
      {LevelUp, {"升级多倍"}},
      {Settlement, {"结算多倍"}},
      {TryWeapon, {"试用武器"}},
      {FreeLevelUpEquip, {"免费升级装备"}},
      {LuckDraw, {"幸运转盘"}},
      {BattleAddBlood, {"BOSS掉落加血"}},
      {OfflineRewards, {"离线收益"}},
      {SupplyBox, {"空投宝箱"}},
      {Legend, {"传奇奖励"}},
      {Task, {"任务"}},
      {GetDoublePoint, {"春节活动双倍积分"}},
      {SelectSkillRefresh, {"游戏内刷新随机奖励"}},
      {SpringFestivalActive, {"春节活动"}},
      {Online, {"在线奖励"}},
      {JumpStage, {"跳关"}},
      {JumpStageSelectSkillRefresh, {"跳关刷新随机技能"}},
      {FreeSuppleExtraBox, {"商店免费补给箱额外奖励"}},
      {SignInExtra, {"签到额外奖励"}},
      {MiniSkillAuto, {"放置自动放技能"}},
      {QuickDoubleGain, {"快速收益双倍领取"}},
      {ChapterPassReward, {"章节闯关奖励"}},
      {PopAd, {"强弹广告", AdMediaType::Interstitial}},
      {AddMiniGameBattleSpeed, {"看视频加快小游戏战斗"}},
      {FreeEquipment, {"免费装备"}},
  };
  const auto found = kPlacements.find(type);
  return found == kPlacements.end() ? nullptr : &found->second;
}

// Falls back to the bare number, so a log line still shows what was asked for. `Revive` gives its
// name, while 4, which no placement uses, gives "4".
std::string EVideoTypeUtil::ToDescription(EVideoType type) {
  const VideoTypeInfo* info = GetInfo(type);
  return info ? std::string(info->Name) : std::to_string(static_cast<int>(type));
}

// An unknown placement counts as a reward video, so `AdManager::PlayVideo` looks for the reward
// slot instead of refusing it.
AdMediaType EVideoTypeUtil::ToMediaType(EVideoType type) {
  const VideoTypeInfo* info = GetInfo(type);
  return info ? info->Type : AdMediaType::RewardVideo;
}

const PopAdsTypeInfo& GetPopAdsTypeInfo(EPopAdsType type) {
// Makes the name from the enumerator itself, so the two cannot differ: `NewUser` becomes the key
// `EPopAdsType::NewUser` and the name "NewUser". It is undefined again below the table to keep it
// local.
#define KESTROW_OFFER(name, description)      \
  {                                           \
    EPopAdsType::name, { #name, description } \
  }
  // clang-format off
  static const std::map<EPopAdsType, PopAdsTypeInfo> kOffers = {
      KESTROW_OFFER(Invalid, "无效"),
      KESTROW_OFFER(BattleRefreshSkill, "关卡通关后刷新技能"),
      KESTROW_OFFER(BattleExtraSkill, "关卡通关后额外选择技能"),
      KESTROW_OFFER(BattleMedical, "关卡通关后医疗补给"),
      KESTROW_OFFER(BattleRewardDouble, "挑战结束后奖励翻倍"),
      KESTROW_OFFER(ShopDiamond, "商店钻石奖励"),
      KESTROW_OFFER(ShopEquip, "商店史诗武器奖励"),
      KESTROW_OFFER(ShopMaterial, "商店材料补给箱立即获得"),
      KESTROW_OFFER(ShopAvatar, "商店时装补给箱"),
      KESTROW_OFFER(ShopAvatarExtra, "商店时装补给箱额外奖励"),
      KESTROW_OFFER(ShopAvatarDebris, "时装碎片立即获得"),
      KESTROW_OFFER(SignDouble, "签到奖励双倍"),
      KESTROW_OFFER(NewUser, "新人专享礼包"),
      KESTROW_OFFER(ShopPower, "商店获得体力"),
      KESTROW_OFFER(ShopGold, "商店获得金币"),
      KESTROW_OFFER(LuckyTable, "幸运转盘"),
      KESTROW_OFFER(EquipBox, "装备补给箱"),
      KESTROW_OFFER(OnlineRewardDouble, "在线奖励双倍奖励"),
      KESTROW_OFFER(LegendRewardDouble, "传奇奖励双倍奖励"),
      KESTROW_OFFER(BattleRebirth, "游戏死亡后复活"),
      KESTROW_OFFER(LevelUpRewardDouble, "升级奖励翻倍"),
      KESTROW_OFFER(PlaceReward, "放置奖励快速收益"),
      KESTROW_OFFER(PlaceAutoSkill, "放置模式自动释放技能"),
      KESTROW_OFFER(DailyTaskChange, "每日任务更换"),
      KESTROW_OFFER(StageBoxDouble, "关卡宝箱双倍"),
      KESTROW_OFFER(JumpBattle, "跳关"),
      KESTROW_OFFER(JumpBattleRefreshSkill, "跳关后刷新技能"),
      KESTROW_OFFER(ActivityBattleDouble, "活动副本双倍积分"),
      KESTROW_OFFER(ActivityBattleExtraCount, "活动副本额外次数"),
      KESTROW_OFFER(PlaceRewardDouble, "放置快速收益双倍领取"),
      KESTROW_OFFER(OfflineRewardDouble, "离线收益双倍领取"),
      KESTROW_OFFER(TrialEquip, "试用武器"),
      KESTROW_OFFER(FreeUpEquip, "免费升级装备"),
      KESTROW_OFFER(FreeUpTalent, "免费升级天赋"),
      KESTROW_OFFER(PlaceQuickChallge, "放置快速挑战"),
  };
  // clang-format on
#undef KESTROW_OFFER
  const auto found = kOffers.find(type);
  // Callers use the result without a check, so an unknown number such as 99 gets the entry of
  // `Invalid`. That entry must stay in the table, because `at` throws when it is absent.
  return found == kOffers.end() ? kOffers.at(EPopAdsType::Invalid) : found->second;
}

}  // namespace kestrow

#pragma once

// clang-format off
/// Every table in loading order, as TABLE(name, row type, key type).
#define KESTROW_TABLES(TABLE) \
  TABLE(CfgLanguage, LanguageData, std::string) \
  TABLE(CfgPlayerLevel, PlayerLevelData, int) \
  TABLE(CfgItemBase, ItemBaseData, int) \
  TABLE(CfgSkill, SkillData, int) \
  TABLE(CfgSignReward, SignRewardData, int) \
  TABLE(CfgCumulative, CumulativeData, int) \
  TABLE(CfgEquipment, EquipmentData, int) \
  TABLE(CfgEquipmentEnhancement, EquipmentEnhancementData, int) \
  TABLE(CfgEquipmentProperty, EquipmentPropertyData, int) \
  TABLE(CfgEquipmentTransformation, EquipmentTransformationData, int) \
  TABLE(CfgEnemy, EnemyData, int) \
  TABLE(CfgEnemyWeapon, EnemyWeaponData, int) \
  TABLE(CfgEnemyGroup, EnemyGroupData, int) \
  TABLE(CfgEnemyLib, EnemyLibData, int) \
  TABLE(CfgEnemyList4Mini, EnemyList4MiniData, int) \
  TABLE(CfgChapter, ChapterData, int) \
  TABLE(CfgChapterStage, ChapterStageData, int) \
  TABLE(CfgSceneGroup, SceneGroupData, int) \
  TABLE(CfgScene, SceneData, int) \
  TABLE(CfgSceneObject, SceneObjectData, int) \
  TABLE(CfgChest, ChestData, int) \
  TABLE(CfgChestCost, ChestCostData, int) \
  TABLE(CfgCoins, CoinsData, int) \
  TABLE(CfgDropEquipment, DropEquipmentData, int) \
  TABLE(CfgDropProp, DropPropData, int) \
  TABLE(CfgTask, TaskData, int) \
  TABLE(CfgBuff, BuffData, int) \
  TABLE(CfgBattleExp, BattleExpData, int) \
  TABLE(CfgVehicle, VehicleData, int) \
  TABLE(CfgEnergy, EnergyData, int) \
  TABLE(CfgAcquire, AcquireData, int) \
  TABLE(CfgEquipmentAtlas, EquipmentAtlasData, int) \
  TABLE(CfgFreeDiamond, FreeDiamondData, int) \
  TABLE(CfgSignIn, SignInData, int) \
  TABLE(CfgRewardUp, RewardUpData, int) \
  TABLE(CfgLuckyDraw, LuckyDrawData, int) \
  TABLE(CfgChapterPlot, ChapterPlotData, int) \
  TABLE(CfgLoadingText, LoadingTextData, int) \
  TABLE(CfgGetStrong, GetStrongData, int) \
  TABLE(CfgLegendReward, LegendRewardData, int) \
  TABLE(CfgOrnament, OrnamentData, int) \
  TABLE(CfgActivity, ActivityData, int) \
  TABLE(CfgOnlineReward, OnlineRewardData, int) \
  TABLE(CfgFangZhiSkill, FangZhiSkillData, int) \
  TABLE(CfgFangZhiStage, FangZhiStageData, int) \
  TABLE(CfgVedioShop, VedioShopData, int) \
  TABLE(CfgActivityBase, ActivityBaseData, int) \
  TABLE(CfgIncentiveVideo, IncentiveVideoData, int) \
  TABLE(CfgGuideSkillSelect, GuideSkillSelectData, int) \
  TABLE(CfgTalent, TalentData, int) \
  TABLE(CfgChestBox, ChestBoxData, int) \
  TABLE(CfgChestItem, ChestItemData, int) \
  TABLE(CfgSuit, SuitData, int) \
  TABLE(Cfgpretended, pretendedData, int) \
  TABLE(CfgShopEquip, ShopEquipData, int) \
  TABLE(CfgVipFunction, VipFunctionData, int) \
  TABLE(CfgMaterialClass, MaterialClassData, int) \
  TABLE(CfgGems, GemsData, int) \
  TABLE(CfgVipPrice, VipPriceData, int)
// clang-format on

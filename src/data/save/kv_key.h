/*
 * Names the entries that PlayerKVProxy keeps as texts in one JSON object, and lists how some of
 * those texts have to read. A constant may be renamed freely, but a changed text loses touch with
 * the saved value: Get then finds nothing, and GetInt and GetDouble answer 0. Two constants must
 * not share a text, or each would overwrite the other's value. CheckShapes walks the table at the
 * start and skips keys that the store lacks, so a new key that is read as a number needs a line in
 * both places.
 */
#pragma once

#include <string_view>

namespace kestrow {

/// The keys of the key/value store. Their values are part of the saved format, the blank in " FLUST" included.
struct KVKey {
  // Read as a double; a text that is no finite number is blanked at the start and counts as 0.
  static constexpr std::string_view NextRecoverEnergyTime = "NRET";
  static constexpr std::string_view TransformPrayCnt = "TPC";
  static constexpr std::string_view PlayerAlreadyGetEquipIds = "PAGEI";
  // The 7 is part of the saved key although the name has none.
  static constexpr std::string_view GetQuicklyRecieve = "GQR7";
  static constexpr std::string_view LastGetQuicklyRecieveTime = "LGQT";
  // Checked as an int, while the time above it is checked as a double.
  static constexpr std::string_view TodayGetQuicklyRecieveCount = "TGQR";
  static constexpr std::string_view GetOfflineTime = "GOT";
  // A list of ints: entries that cannot be read are taken out at the start, and the rest is
  // written back.
  static constexpr std::string_view FirstEquipmentDropRecord = "FEDR";
  // Has no line in kKVShapes, so the start leaves its text as it is.
  static constexpr std::string_view NewEquipRecordList = "NERL";
  static constexpr std::string_view IsCompleteTrainStage = "ICTS";
  static constexpr std::string_view IsShowUnlockTask = "ISUFZ";
  static constexpr std::string_view TotalCtrlSoundToggle = "TCST";
  static constexpr std::string_view IsFirstGetFangZhiRewards = "IFGF";
  static constexpr std::string_view LastGetQuicklyRewardDiamondTime = "LGQRD";
  static constexpr std::string_view FangZhiQuicklyRewardDiamondTimes = "FZQRD";
  static constexpr std::string_view ChapterHardRecord = "CHR";
  // The small e is all that keeps this key apart from "CHR" above, so its case matters.
  static constexpr std::string_view ChapterHellRecord = "CHeR";
  // A double, with its count below as an int. They are separate entries, so damage in one leaves
  // the other as it was.
  static constexpr std::string_view FreeDiamondLastLookViewFinishTime = "FDLFT";
  static constexpr std::string_view FreeDiamondLookViewCounts = "FDLVC";
  static constexpr std::string_view GuideCompleteOpenSignTime = "GCOST";
  static constexpr std::string_view ResetSignData = "RSiD";
  // The 3 of the name is not in the saved key.
  static constexpr std::string_view ResetSupplyDataNew3 = "RSDC";
  static constexpr std::string_view ResetSupplyLegendData = "RSLD";
  static constexpr std::string_view LevelUpMultipleReward = "LUMR";
  static constexpr std::string_view SettlementMultipleReward = "SMR";
  static constexpr std::string_view ResetSupplyFlyData = "RSFD";
  static constexpr std::string_view SupplyFlyDataTime = "SFDT";
  // The FreeLevelUp counts are checked as ints and their times as doubles, each under its own key.
  static constexpr std::string_view FreeLevelUpGoldCount = "FLUGC";
  static constexpr std::string_view EachTalkingWordsLength = "ETWL";
  static constexpr std::string_view FreeLevelUpGoldTime = "FLUGT";
  static constexpr std::string_view FreeLevelUpStuffCount = "FLUSC";
  // Looking up "FLUST" without the blank would miss the saved value, and GetDouble would answer 0.
  static constexpr std::string_view FreeLevelUpStuffTime = " FLUST";
  static constexpr std::string_view IsFirstThrowBoom = "IFTB";
  // Holds a list of ints despite its name. HasFlag would be true for any list that is not empty,
  // whichever chapters it holds.
  static constexpr std::string_view IsFirstPlayChapter = "IFPC";
  static constexpr std::string_view LegendLevelRecord = "LLR";
  static constexpr std::string_view LegendEquipRecord = "LER";
  static constexpr std::string_view LegendChapterRecord = "LCR";
  static constexpr std::string_view LegendEquipCountRecrod = "LECR";
  // The keys that start with CJA often differ in one letter only, as CJATP, CJATT and CJATR do.
  // Compare a new one with all of them, since a repeated text would make two values share one
  // entry.
  static constexpr std::string_view ChunJieActivityRecord = "CJAR";
  static constexpr std::string_view ChunJieActivityPoint = "CJAP";
  static constexpr std::string_view ChunJieActivityBestPoint = "CJABP";
  static constexpr std::string_view ChunJieActivityTodayPoint = "CJATP";
  static constexpr std::string_view ChunJieActivityTodayTime = "CJATT";
  static constexpr std::string_view TaskDailySupplyBoxTime = "TDSBT";
  static constexpr std::string_view ChunjieActivityFreeTimes = "CJAFT";
  static constexpr std::string_view ChunjieActivetyLastTime = "CJALT";
  static constexpr std::string_view ChunjieActivityRefreshDataTime = "CJARDT";
  static constexpr std::string_view IsShowUnlockActivity = "ISUA";
  static constexpr std::string_view ChunjieActivityTodayRewards = "CJATR";
  static constexpr std::string_view ActivityTodayIds = "ATI";
  static constexpr std::string_view IsCountDailyOnlineTime = "ICDOT";
  static constexpr std::string_view IsShowFirstJumpStage = "ISFJS";
  static constexpr std::string_view IsGetSkinGuideEquips = "IGSGE";
  static constexpr std::string_view IsHaveCommentFinish = "IHCF";
  static constexpr std::string_view IsGetNewVersionCompensation = "IGNVC";
  // An entry of its own: a flag set under "IGNVC" does not set this one, nor the other way round.
  static constexpr std::string_view IsGetNewVersionCompensation1 = "IGNVC1";
  static constexpr std::string_view MaxEasyChapterId = "MECI";
  // Checked as a number, not as a flag. A stored "0" reads as 0 through GetInt, yet HasFlag would
  // answer true for it.
  static constexpr std::string_view IsPassAllEasyChapter = "IPAEC";
  static constexpr std::string_view ChunjieActiveCorpseFreeTimes = "CJACFT";
  static constexpr std::string_view ChunejieCorpseGameLastTime = "CJCGLT";
  static constexpr std::string_view MiniGameAddBattleSpeedStartTime = "MGABST";
  static constexpr std::string_view MiniGameAddBattleSpeedEndTime = "MGABSE";
  static constexpr std::string_view IsBeginPopAdsByFinishGuide = "IBPAFG";
  // This key and the next differ only in their fourth letter, A against E.
  static constexpr std::string_view MiniGameBeforeAddSpeedRewards = "MGBASR";
  static constexpr std::string_view MiniGameBeforeExpAddSpeedRewards = "MGBESR";
  static constexpr std::string_view CorposeCurrentGetScore = "CCGS";
  // The count is an int and the time below a double. If one is damaged, it alone falls back to 0.
  static constexpr std::string_view NoticePopupCount = "NPC";
  static constexpr std::string_view NoticePopupTime = "NPT";
  static constexpr std::string_view NoticeOverdueIds = "NOI";
  static constexpr std::string_view IsShowFangZhiGuide = "ISFZG";
  // The saved key does not follow the letters of the name; correcting it to match would lose the
  // values already stored.
  static constexpr std::string_view EquipSkinModelIds = "ESPI";
  static constexpr std::string_view SkillPoolLockChapter = "SPLC";
  // Read as an int like the key above, so the number counts and not merely whether a text is
  // there.
  static constexpr std::string_view SkillPoolIsShowLockChapter = "SPISLC";
  static constexpr std::string_view IsRunChipComposeGuide = "IRCCG";
  static constexpr std::string_view IsRunMaterialComposeGuide = "IRMCG";
  static constexpr std::string_view IsUnLockChipFirstEquipGuide = "IULCF";
  static constexpr std::string_view FangZhiEquipRewards = "FZER";
  static constexpr std::string_view IsFangZhiFreeChallege = "IFZFC";
};

/// How a value of the store is read, where its text has to be a number or a list of them.
enum class KVShape { Int, Double, IntList };
// Ties a key to the reader that CheckShapes uses for it. The view refers to a string literal, so
// it stays valid for the whole run.
struct KVValueShape {
  std::string_view key;
  KVShape shape;
};

/// Every value that is read as a number, and the lists that are read only in battle. The store checks them as it
/// starts, so that damage in one is found before the hall opens, while the start can still choose another record.
inline constexpr KVValueShape kKVShapes[] = {
    {KVKey::NextRecoverEnergyTime, KVShape::Double},
    {KVKey::LastGetQuicklyRecieveTime, KVShape::Double},
    {KVKey::TodayGetQuicklyRecieveCount, KVShape::Int},
    {KVKey::GetOfflineTime, KVShape::Double},
    {KVKey::FreeDiamondLastLookViewFinishTime, KVShape::Double},
    {KVKey::FreeDiamondLookViewCounts, KVShape::Int},
    {KVKey::FreeLevelUpGoldCount, KVShape::Int},
    {KVKey::FreeLevelUpGoldTime, KVShape::Double},
    {KVKey::FreeLevelUpStuffCount, KVShape::Int},
    {KVKey::FreeLevelUpStuffTime, KVShape::Double},
    {KVKey::EachTalkingWordsLength, KVShape::Int},
    {KVKey::MaxEasyChapterId, KVShape::Int},
    {KVKey::IsPassAllEasyChapter, KVShape::Int},
    {KVKey::CorposeCurrentGetScore, KVShape::Int},
    {KVKey::NoticePopupCount, KVShape::Int},
    {KVKey::NoticePopupTime, KVShape::Double},
    {KVKey::SkillPoolLockChapter, KVShape::Int},
    {KVKey::SkillPoolIsShowLockChapter, KVShape::Int},
    {KVKey::FirstEquipmentDropRecord, KVShape::IntList},
    {KVKey::IsFirstPlayChapter, KVShape::IntList},
};

}  // namespace kestrow

/*
 * Keeps every window's id in one list macro, from which the enumeration, the id texts and the
 * walking order are all expanded, so they cannot drift apart. An entry's place and its number are
 * independent: `ObstructTouch` stands fourth with the number 5, and `TopPlayerInfo` sixth with 3.
 * The layers are an enumeration of their own, ordered by what covers what.
 */
#pragma once

#include <span>
#include <string_view>

#include "base/enum_names.h"

namespace kestrow {

// Every window's id, in the order of the window registry.
// clang-format off
#define KESTROW_VIEW_NAMES(VIEW) \
  VIEW(Start, 0) \
  VIEW(Loading, 1) \
  VIEW(Sloading, 2) \
  VIEW(ObstructTouch, 5) \
  VIEW(Hall, 4) \
  VIEW(TopPlayerInfo, 3) \
  VIEW(Battle, 6) \
  VIEW(Settlement, 7) \
  VIEW(Toast, 8) \
  VIEW(RoleInfo, 9) \
  VIEW(ChangeName, 10) \
  VIEW(Sign, 15) \
  VIEW(CommonReward, 17) \
  VIEW(CommonRewardNew, 11) \
  VIEW(MessageWithToggle, 12) \
  VIEW(GiftCode, 13) \
  VIEW(FangZhiDetail, 14) \
  VIEW(GetReward, 25) \
  VIEW(EquipTransformDetail, 16) \
  VIEW(SupplyReward, 27) \
  VIEW(CurrencyAdd, 18) \
  VIEW(BattleRevive, 19) \
  VIEW(SkillSelectNew, 20) \
  VIEW(Pause, 21) \
  VIEW(InComeLay, 23) \
  VIEW(MessageCloseTwoBtn, 104) \
  VIEW(LevelUp, 32) \
  VIEW(DeCompose, 22) \
  VIEW(QuicklyReward, 24) \
  VIEW(EquipDetail, 26) \
  VIEW(EquipCompare, 28) \
  VIEW(DecomposeBatch, 29) \
  VIEW(AbilityChangeTip, 30) \
  VIEW(Guide, 31) \
  VIEW(MessageWithNewEquip, 33) \
  VIEW(FangZhiGuide, 34) \
  VIEW(TuJian, 35) \
  VIEW(TuJianCollection, 36) \
  VIEW(TuJianEquip, 37) \
  VIEW(Supply, 38) \
  VIEW(SupplyBoxDetail, 78) \
  VIEW(TryFreeWeapon, 39) \
  VIEW(EachTaking, 40) \
  VIEW(FreeLevelUp, 44) \
  VIEW(TrainCartoon, 45) \
  VIEW(LuckDraw, 41) \
  VIEW(TryWeaponGuide, 42) \
  VIEW(GetStrong, 43) \
  VIEW(GetStrongGuide, 46) \
  VIEW(OfflineReward, 52) \
  VIEW(MessageContinueBattle, 47) \
  VIEW(EquipSkinDetail, 48) \
  VIEW(Legend, 49) \
  VIEW(Mail, 55) \
  VIEW(Notice, 56) \
  VIEW(SpringFestival, 58) \
  VIEW(ActivitySettlement, 50) \
  VIEW(GetSkill, 51) \
  VIEW(UnlockChapterMessage, 53) \
  VIEW(SkinReward, 62) \
  VIEW(MessageClose, 101) \
  VIEW(OnlineReward, 54) \
  VIEW(JumpStage, 57) \
  VIEW(JumpStageReward, 59) \
  VIEW(JumpStageSkill, 60) \
  VIEW(SkillSelect, 61) \
  VIEW(FashionAddition, 63) \
  VIEW(Comment, 64) \
  VIEW(FeedBack, 65) \
  VIEW(NewVersionCompensation, 71) \
  VIEW(EquipCompose, 72) \
  VIEW(Task, 66) \
  VIEW(FangZhiMessage, 67) \
  VIEW(MiniSkillDetail, 74) \
  VIEW(MiniSkillAuto, 75) \
  VIEW(KissBossShow, 68) \
  VIEW(MiniGameChange, 69) \
  VIEW(ChapterRewardShow, 70) \
  VIEW(QuiklyKissBoss, 73) \
  VIEW(SkillItemDescribe, 76) \
  VIEW(TotalSkillPool, 77) \
  VIEW(NewLockSkill, 79) \
  VIEW(EquipAutoCompose, 80) \
  VIEW(ShowSkillMessage, 81) \
  VIEW(EquipChipDetail, 82) \
  VIEW(SuitIllustrated, 83) \
  VIEW(BuyEnergy, 84) \
  VIEW(CompareEquip, 85)
// clang-format on

/// Identifies a window in `EVENT_GAME_UI_SHOW` and `EVENT_GAME_UI_HIDE`, and names its view's node.
enum class ViewName {
// Numbers are explicit, so moving an entry changes the walking order but not its id. They must be
// unique, since two equal ones would give `ViewNameText` duplicate case labels, which do not
// compile. They also have a gap, with nothing between 85 and 101, so an id is no index into the
// ordered array.
#define KESTROW_VIEW(name, value) name = value,
  KESTROW_VIEW_NAMES(KESTROW_VIEW)
#undef KESTROW_VIEW
};

/// The layers that views live in, from back to front.
enum class ViewLayer { Scene, Base, Popup, Tip, Net, Loading, Compel, Init, LayerTotal };
// `LayerTotal` is left out because it is the number of layers, 8, and not a layer. A new layer
// goes before it, so that the total stays right. Values run from 0 without gaps, and
// `PanelManager::Layer` uses them as indices: `Popup` is 2.
KESTROW_ENUM_NAMES(ViewLayer, Scene, Base, Popup, Tip, Net, Loading, Compel, Init)

std::string_view ViewNameText(ViewName name);

/// Every id, in the order in which the registry is walked.
std::span<const ViewName> ViewNamesInOrder();

}  // namespace kestrow

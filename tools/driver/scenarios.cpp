#include "driver/scenarios.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/text.h"

#include "battle/progression/skills/player_battle_skill_proxy.h"
#include "battle/session/game.h"
#include "battle/session/game_play.h"
#include "core/events/event_manager.h"
#include "core/windows/panel_manager.h"
#include "data/equipment/equip_rules.h"
#include "data/equipment/equip_types.h"
#include "data/game_db.h"
#include "data/save/client_data_manager.h"
#include "data/save/player_kv_proxy.h"
#include "data/save/storage_util.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/driver.h"
#include "ui/hall/hall_win.h"

namespace kestrow {
namespace {

constexpr int kStagesPerChapter = 1000;

/// A flag set once on reaching a chapter: an announcement of what it has opened, or the end of its lesson.
struct ArrivalFlag {
  std::string_view key;
  int chapterId;
};
constexpr ArrivalFlag kArrivalFlags[] = {
    {KVKey::IsShowFangZhiGuide, 1004},    // the idle lesson's reward
    {KVKey::IsShowUnlockActivity, 1005},  // the events' announcement
    {KVKey::IsShowUnlockTask, 1005},      // the tasks' announcement, which shows their button
    // The Patrol lesson ends on the first claim of its income; what is earned from then on is counted from the last
    // claim, which for a veteran is the moment he comes in.
    {KVKey::IsFirstGetFangZhiRewards, 1004},
};

/// A worn piece's quality and strengthen level.
struct Worn {
  EquipQuality quality;
  int level;
};
/// What a careful player has on reaching a chapter, fitted to the health, defence and damage a second that many runs
/// of the autoplayer show there: his three weapons alike, and his three pieces of armour alike. Before the first row a
/// veteran keeps a recruit's rifle and shotgun, which the first two chapters are made for.
struct Outfit {
  int chapterId;
  Worn weapons;
  Worn armour;
};
using enum EquipQuality;
/// On the highway a careful player still wears the drone and armour that training and the market handed him, with a
/// rifle found on the way and strengthened a little. A veteran of the highway fights in it when he plays the road,
/// and otherwise, as the battles of the tests and the benches do, with a recruit's gear.
constexpr Outfit kHighwayOutfit{1002, {WhitePlus, 2}, {White, 1}};
constexpr Outfit kOutfits[] = {
    {1003, {Green, 10}, {WhitePlus, 13}},    {1004, {GreenPlus, 12}, {Green, 15}},    {1005, {Blue, 11}, {Green, 19}},
    {1006, {BluePlus, 11}, {GreenPlus, 13}}, {1007, {BluePlus, 12}, {GreenPlus, 20}}, {1008, {Purple, 11}, {Blue, 15}},
    {1009, {Purple, 15}, {Blue, 19}},        {1010, {Purple, 17}, {BluePlus, 11}},
};
struct Slot {
  EquipType type;
  int family;
  Worn Outfit::*piece;
};
/// The rifle, the shotgun and the first drone; armour of the middle family, which trades a little health for defence.
constexpr Slot kSlots[] = {{EquipType::MainWeapon, 1, &Outfit::weapons}, {EquipType::SubWeapon, 1, &Outfit::weapons},
                           {EquipType::UAV, 1, &Outfit::weapons},        {EquipType::Helmet, 2, &Outfit::armour},
                           {EquipType::BodyArmor, 2, &Outfit::armour},   {EquipType::Accessory, 2, &Outfit::armour}};
constexpr int kIdsPerType = 1000000, kIdsPerQuality = 100;

bool HasOutfit(int chapterId) {
  return chapterId >= std::begin(kOutfits)->chapterId && chapterId <= std::rbegin(kOutfits)->chapterId;
}

/// Puts the chapter's outfit on, in place of a recruit's gear, which chapters outside the table keep.
void Dress(PlayerSimpleData& record, int chapterId, VeteranGear gear) {
  const bool isOnTheRoad = gear == VeteranGear::OfHisRoad && chapterId == kHighwayOutfit.chapterId;
  if (!HasOutfit(chapterId) && !isOnTheRoad) return;
  const Outfit& outfit =
      isOnTheRoad ? kHighwayOutfit
                  : *std::ranges::find_if(std::rbegin(kOutfits), std::rend(kOutfits),
                                          [chapterId](const Outfit& row) { return row.chapterId <= chapterId; });
  std::vector<std::string> bag, worn;
  for (const Slot& slot : kSlots) {
    const Worn& piece = outfit.*slot.piece;
    const int id =
        static_cast<int>(slot.type) * kIdsPerType + static_cast<int>(piece.quality) * kIdsPerQuality + slot.family;
    const int uid = static_cast<int>(bag.size()) + 1;
    const int level = std::min(piece.level, LogicUtil::GetStrengthenCap(piece.quality));
    bag.push_back(Json::Object({{"u", uid}, {"e", id}, {"s", level}, {"d", 0}}).Dump());
    worn.push_back(std::to_string(uid));
  }
  record.EquipBagListStr = Join(bag, "&");
  record.CurrentEquipUidListStr = Join(worn, "|");
  record.EquipValidUid = std::ssize(bag);
}

/// What a careful player holds on reaching a chapter, and has earned by then: the mean of two of the autoplayer's
/// roads from a fresh folder, rounded. He spends his diamonds as they come, on chests and the wheel. His experience
/// gives the level he has there, noted at the end of each row. Before the first row a veteran holds nothing and is at
/// level 1, as a recruit is.
struct Purse {
  int chapterId;
  int64_t gold;
  uint64_t diamonds;
  int64_t goldEarned;
  uint64_t diamondsEarned;
  int64_t experience;
};
constexpr Purse kPurses[] = {
    {1002, 2'600, 20, 2'600, 20, 425},                 // level 3
    {1003, 20'000, 110, 44'000, 110, 1'160},           // 4
    {1004, 95'000, 350, 149'000, 350, 2'580},          // 6
    {1005, 215'000, 135, 311'000, 635, 6'940},         // 8
    {1006, 680'000, 135, 801'000, 2'200, 11'130},      // 10
    {1007, 890'000, 200, 1'026'000, 2'765, 16'330},    // 11
    {1008, 1'165'000, 240, 1'317'000, 3'305, 22'250},  // 13
    {1009, 1'560'000, 230, 1'725'000, 4'045, 28'690},  // 14
    {1010, 1'900'000, 170, 2'080'000, 4'735, 35'940},  // 15
};

/// Fills the purse and the experience of the last row at or before the chapter.
void FillPurse(PlayerSimpleData& record, int chapterId) {
  const auto purse = std::ranges::find_if(std::rbegin(kPurses), std::rend(kPurses),
                                          [chapterId](const Purse& row) { return row.chapterId <= chapterId; });
  if (purse == std::rend(kPurses)) return;
  record.GoldStr = std::to_string(purse->gold);
  record.TotalGoldStr = std::to_string(purse->goldEarned);
  record.Gem = purse->diamonds;
  record.TotalGem = purse->diamondsEarned;
  record.CharExpStr = std::to_string(purse->experience);
}

Json VeteranStore(int chapterId) {
  Json store = Json::Object({{std::string(KVKey::IsCompleteTrainStage), "1"},
                             {std::string(KVKey::IsFirstThrowBoom), "1"},
                             {std::string(KVKey::IsFirstPlayChapter), "1001|1002"}});
  for (const ArrivalFlag& flag : kArrivalFlags) {
    if (chapterId >= flag.chapterId) store.Set(std::string(flag.key), "1");
  }
  return store;
}

}  // namespace

void StartAsVeteran(DriverOptions& options, int stageId, VeteranPurse purse, VeteranGear gear) {
  options.prepare = [stageId, purse, gear, earlier = options.prepare] {
    ClientDataManager& saves = ClientDataManager::Instance();
    saves.Init();
    if (!saves.IsDataValid()) {
      saves.CreateClientData();
      PlayerRecord().IsJumpGuide = true;
      PlayerRecord().StageId = stageId;
      PlayerRecord().KV = VeteranStore(stageId / kStagesPerChapter).Dump();
      Dress(PlayerRecord(), stageId / kStagesPerChapter, gear);
      if (purse == VeteranPurse::OfHisChapter) FillPurse(PlayerRecord(), stageId / kStagesPerChapter);
      saves.SaveClientData();
      // The new player's record that this replaced was never his: he comes with his own record alone.
      StorageUtil::Clear(ClientDataManager::kEarlierFileName);
    }
    saves.Clear();
    if (earlier) earlier();
  };
}

int VeteranStageFor(int stageId, int otherwise) {
  const int chapterId = stageId / kStagesPerChapter;
  return HasOutfit(chapterId) ? chapterId * kStagesPerChapter + 1 : otherwise;
}

void EnterHall(Driver& driver) { Autoplayer(driver).PlayToHall(); }

void EnterStage(Driver& driver, int chapterId, int step) {
  EnterHall(driver);
  GetWindow<HallWin>()->Hide();
  Game::LoadGameByChapterStep(chapterId, step, false);
  Events().Trigger(EventName::EVENT_BATTLE_BEGIN, chapterId);
  Autoplayer(driver).PlayToBattle();
}

void TakeSkillsOfEarlierStages() {
  PlayerBattleSkillProxy& skills = *DB().PlayerBattleSkillProxy;
  for (int pick = PlayerBattleSkillProxy::GetCanSelectNumByJumpStage(); pick > 0; --pick) {
    const std::vector<int> offer = skills.GetSkillIdList(false);
    if (offer.empty()) return;
    skills.SelectSkill(offer[PlayerBattleSkillProxy::RecommendedIndex(offer)], true);
  }
}

}  // namespace kestrow

/*
 * Runs battles in the driven game and checks what they leave in the player's records: gold,
 * experience, equipment, chapter progress and revives. A test enters a stage, has it played or
 * raises its events by hand, and ends the run with QuitBatlle, which pays out what the books have
 * listed. Expected sums come mostly from the stage and level tables, so a change of balance in
 * those does not break them.
 */
#include <gmock/gmock.h>

#include "battle/enemies/enemy.h"
#include "battle/progression/buffs/buff_event_center.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/progression/player_chapter_proxy.h"
#include "data/equipment/player_equip_proxy.h"
#include "data/game_db.h"
#include "data/items/item_type.h"
#include "data/items/player_base_proxy.h"
#include "data/save/client_data_manager.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/item_rows.h"
#include "data/tables/stage_rows.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/scenarios.h"
#include "support/game/battle_test.h"
#include "support/game/override.h"

namespace kestrow {
namespace {

class RunTest : public BattleTest {
 protected:
  RunTest() { mVeteranPurse = VeteranPurse::Empty; }

  static PlayerBattleProxy& Books() { return *DB().PlayerBattleProxy; }
  static const ChapterStageData& Row(int stageId) { return Tables().CfgChapterStage.At(stageId); }

  // Adds up what the run has listed of one type; other types count as 0, so a type that was not
  // dropped answers 0.
  static Decimal Listed(ItemType type) {
    Decimal sum;
    for (const BaseItem& item : Books().GetCurDropItemList())
      sum += LogicUtil::GetTypeById(item.id) == type ? item.value : 0;
    return sum;
  }
};

TEST_F(RunTest, QuittingMidStageGrantsExactlyWhatIsListedAndOnlyOnce) {
  Enter(kRoomStage, Unbeatable);
  const Decimal gold = DB().PlayerBaseProxy->Gold();
  const size_t pieces = DB().PlayerEquipProxy->GetAllHaveEquipDic().size();
  // Waiting for the second step to begin makes sure that the first one has been cleared and its
  // drops listed.
  PlayUntil([] { return Books().GetCurStep() == 2 && Stage().IsBegin; });
  // Drops vary, so the gold is allowed a quarter to either side of the table's number.
  EXPECT_NEAR(Listed(ItemType::Gold).ToInt(), Row(kRoomStage).enemyDropGold, Row(kRoomStage).enemyDropGold * 0.25);
  // The boss drop puts equipment on the list, without which the comparison of pieces could pass
  // with nothing in it.
  Books().DropEnemyItem(1001008, EnemyType::Boss);

  Books().QuitBatlle(BattleQuitType::PauseQuit);
  // Neither a second quit nor a late mission event may pay again.
  Books().QuitBatlle(BattleQuitType::Dead);
  Events().Trigger(EventName::EVENT_MISSION_COMPLETE);
  // Counts the stage played through and also the one that had only begun.
  EXPECT_EQ(DB().PlayerBaseProxy->Exp(), Row(kRoomStage).playerExp + Row(kRoomStage + 1).playerExp);
  ASSERT_EQ(DB().PlayerBaseProxy->Level(), 2u);
  // The experience lifts the player to level 2, whose coins come on top of the listed gold.
  EXPECT_EQ(DB().PlayerBaseProxy->Gold() - gold, Listed(ItemType::Gold) + Tables().CfgPlayerLevel.At(2).coins);
  EXPECT_GT(Listed(ItemType::Equip), 0);
  EXPECT_EQ(Decimal(DB().PlayerEquipProxy->GetAllHaveEquipDic().size() - pieces), Listed(ItemType::Equip));
  EXPECT_EQ(Listed(ItemType::BloodPacket), 0);
  EXPECT_TRUE(Books().LastBattleResultInfo.isNewRecord);
  EXPECT_EQ(DB().PlayerChapterProxy->EasyStageId(), kRoomStage + 1);
  Drive().Until("SettlementWin");
  EXPECT_EQ(Game::Stage(), nullptr);
}

TEST_F(RunTest, OnlyTheFurthestChapterMovesTheProgress) {
  // This stage lies in a chapter finished earlier, so winning it leaves the progress at kRoomStage
  // and unlocks nothing.
  Enter(1001008);
  Events().Trigger(EventName::EVENT_MISSION_COMPLETE);
  Books().QuitBatlle(BattleQuitType::GameFinish);
  EXPECT_TRUE(Books().LastBattleResultInfo.curChapterIsFinishBefore);
  EXPECT_EQ(DB().PlayerChapterProxy->EasyStageId(), kRoomStage);
  EXPECT_EQ(Books().GetNewUnlockChapter(), -1);

  EnterStage(Drive(), AppConst::TrainChapterId, 3);
  Books().QuitBatlle(BattleQuitType::Dead);
  EXPECT_EQ(DB().PlayerChapterProxy->EasyStageId(), kRoomStage);

  // Nor does winning the training, whose end opens the first chapter.
  const int trainingEnd = Tables().CfgChapter.At(AppConst::TrainChapterId).endStage;
  // A stage id is its chapter times kStepsPerChapter plus the step, so division and remainder take
  // it apart.
  EnterStage(Drive(), AppConst::TrainChapterId, trainingEnd % kStepsPerChapter);
  Events().Trigger(EventName::EVENT_MISSION_COMPLETE);
  Books().QuitBatlle(BattleQuitType::GameFinish);
  EXPECT_EQ(DB().PlayerChapterProxy->EasyStageId(), kRoomStage);
  EXPECT_EQ(Books().GetNewUnlockChapter(), -1);

  const int lastStage = Tables().CfgChapter.At(DB().PlayerChapterProxy->EasyMaxChapter()).endStage;
  EnterStage(Drive(), lastStage / kStepsPerChapter, lastStage % kStepsPerChapter);
  Events().Trigger(EventName::EVENT_MISSION_COMPLETE);
  Books().QuitBatlle(BattleQuitType::GameFinish);
  EXPECT_TRUE(DB().PlayerChapterProxy->IsEasyPassAllChapter());
}

TEST_F(RunTest, SkippedStagesPayTheirGoldAndExpAndNoBloodPacks) {
  Enter(1002009);
  Events().Trigger(EventName::EVENT_JUMP_STAGE_START);
  int exp = 0;
  int gold = 0;
  // The stage entered is left out of the sums, because it is still to be played.
  for (int stageId = kRoomStage; stageId < 1002009; ++stageId) {
    exp += Row(stageId).playerExp;
    gold += Row(stageId).enemyDropGold;
  }
  EXPECT_EQ(Listed(ItemType::Exp), exp);
  EXPECT_NEAR(Listed(ItemType::Gold).ToInt(), gold, gold * 0.1);
  EXPECT_EQ(Listed(ItemType::BloodPacket), 0);
}

// Two limits meet here. The strike uses one revive and useAll the rest of the run's allowance. Of
// three free ones two still fit into the day's 5, and the third becomes usable on the next day.
TEST_F(RunTest, RevivesAreLimitedByTheRunAndByTheDay) {
  const Override daily(AppConst::ReviveStageNum, 5);
  Enter(kRoomStage);
  int heard = 0;
  BuffEventCenter::Register(BuffEvent::EVENT_PLAYER_REVIVE, [&] { ++heard; });
  StrikeDown();
  PlayUntil([] { return !Soldier().Dead; });
  EXPECT_EQ(heard, 1) << "periodic buffs wait for this";

  const auto useAll = [] {
    int used = 0;
    for (; Books().CanReviveByGameType(); ++used) Books().CostReviveNum();
    // Spends revives until they are refused and answers how many there were.
    return used;
  };
  EXPECT_EQ(useAll(), AppConst::ReviveEachBattleNum - 1);
  Books().AddFreeReviveNum(3);
  EXPECT_EQ(useAll(), 2);
  Drive().Away(24 * 3600);
  EXPECT_EQ(useAll(), 1);
}

}  // namespace
}  // namespace kestrow

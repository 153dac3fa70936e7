// The rules that need the tables and the record, but no battle: drops, chapter progress and the deck of skills.

#include <gmock/gmock.h>

#include <set>

#include "battle/progression/enemy_drop_util.h"
#include "battle/progression/player_chapter_proxy.h"
#include "battle/progression/skills/player_skill_pool_proxy.h"
#include "battle/progression/skills/skill_deck.h"
#include "core/events/event_manager.h"
#include "data/logic_util.h"
#include "data/save/player_kv_proxy.h"
#include "data/tables/skill_rows.h"
#include "data/tables/stage_rows.h"
#include "support/game/override.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using DropsTest = PlayerDataTest;

TEST_F(DropsTest, ADropStringRollsEachGroupWithItsBonuses) {
  const auto roll = EnemyDropUtil::RandomDropId;
  // A group is id, chance in percent and an optional count, so {7,101,2} surely gives two 7s. The
  // {0} without a chance and the unclosed {10 are skipped, as is the stray text, and {8,0} cannot
  // hit.
  EXPECT_THAT(roll("x{7,101,2}{0}{8,0} {9,101}{10,101", {}), ElementsAre(7, 7, 9));
  // The bonuses lift both chances of 1 to certainty although they are on different scales, 1 for
  // blood and 100 for equipment; a chance of 0 gains nothing from them here.
  EXPECT_THAT(roll("{1005,1}{20001,1}{7,0}", {.bloodAddition = 1, .talentEquipAddition = 100}),
              ElementsAre(1005, 20001));
  // Pooling turns the chance into a fixed number: 8 rolls * 0.5 chance * 0.5 damping = 2 drops,
  // with no luck left in it.
  EXPECT_THAT(roll("{7,50}", {.rolls = 8, .damping = 0.5f, .isPooled = true}), ElementsAre(7, 7));
  EXPECT_THAT(EnemyDropUtil::DropEnemyItemIds(1001001, 200, 0), SizeIs(AppConst::MaxStageDropNum));
}

TEST_F(DropsTest, GearFavoursTheSlotWithTheLeastAndLockedChipsNeverDrop) {
  // Row 20001 skips slot 2 and gives a weight for the chip alone. The gap must not end the reading
  // of the row, and even a weight of 99 must not let the locked chip 30000001 through.
  Tables().LoadTable("CfgDropEquipment", R"({"Dic": {
      "20001": {"id": 20001, "equipmentId1": 1000001, "equipmentId3": 4000001, "equipmentId4": 30000001, "equipmentWeight4": 99},
      "20002": {"id": 20002, "equipmentId1": 30000001, "equipmentWeight1": 5}}})");
  GrantPiece(1000201);
  std::map<int, int> drops;
  for (int roll = 0; roll < 1300; ++roll) ++drops[EnemyDropUtil::DropChestItem(20001).value().id];
  // Owned: 83 white pieces, 82 of them main weapons. The weights are 830 / 122 and 830 / 40.
  EXPECT_THAT(drops, SizeIs(2));
  // Cut to whole numbers the weights are 6 and 20, so the main weapon is expected 1300 * 6 / 26 =
  // 300 times. The margin of 50 allows for chance.
  EXPECT_NEAR(drops[1000001], 1300 * 6 / 26, 50);

  // Bag 20002 holds nothing but the locked chip, so it yields no item and one error, while the
  // plain id 1005 beside it still passes as a single item.
  EXPECT_THAT(EnemyDropUtil::OpenBattleBags({20002, 1005}, 1001001), ElementsAre(BaseItem{1005, 1}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't Random equipId  dropId is 20002")));
}

TEST_F(DropsTest, TheFirstPiecesOfEquipmentAreFixedAndComeOnce) {
  const Override fixed(AppConst::FirstDropEquipIds, {1000002, 2000002});
  // The first equipment bag takes the first id of the fixed list, whatever its own row offers.
  EXPECT_THAT(EnemyDropUtil::OpenBattleBags({20003}, 1999005), ElementsAre(BaseItem{1000002, 1}));
  RestartProxies();
  // The place in the fixed list survives the restart: the next bag gets the second id, 2000002.
  // The list is then used up, and the bag after it gives an ordinary drop.
  EXPECT_THAT(EnemyDropUtil::OpenBattleBags({20003, 20003}, 1999005),
              ElementsAre(BaseItem{2000002, 1}, BaseItem{3000001, 1}));
}

TEST_F(DropsTest, EveryGearSlotIsFilledByTheEndOfTheFirstChapterWhateverTheLuck) {
  for (int run = 0; run < 20; ++run) {
    // The two weapon slots count as filled from the start, so the end bosses of the training and
    // the first chapter must between them supply the other four in each run.
    std::set<EquipType> slots = {EquipType::MainWeapon, EquipType::SubWeapon};
    for (const int chapter : {AppConst::TrainChapterId, AppConst::FirstChapterId}) {
      for (const BaseItem& item : EnemyDropUtil::DropBossItem(Tables().CfgChapter.At(chapter).endStage, 0)) {
        if (LogicUtil::GetTypeById(item.id) == ItemType::Equip) slots.insert(LogicUtil::GetEquipType(item.id));
      }
    }
    ASSERT_THAT(slots, SizeIs(6));
  }
}

using ChaptersTest = PlayerDataTest;

TEST_F(ChaptersTest, AChapterThatWasAddedOpensForWhoeverHadFinishedTheLast) {
  // Stages a finished game from before an update: lastKnown stands for the highest chapter the
  // player had seen. The proxy is fetched again after the login, which is where the stored chapter
  // is compared with the tables.
  const auto restartAt = [this](int stageId, const std::string& lastKnown) -> PlayerChapterProxy& {
    DB().PlayerChapterProxy->ChangeStageId(stageId);
    DB().PlayerChapterProxy->SetPassAllEasyChapter();
    DB().PlayerKVProxy->Set(KVKey::MaxEasyChapterId, lastKnown);
    ClientDataManager::Instance().SaveClientData();
    LogIn();
    return *DB().PlayerChapterProxy;
  };
  const int firstEnd = Tables().CfgChapter.At(1001).endStage;
  // The stored 1001 is below the highest chapter in the tables, so the login moves the player on
  // to 1002001 and takes back the mark for having passed everything. Chapter 1001 still reports
  // its own last stage.
  const PlayerChapterProxy& caughtUp = restartAt(firstEnd, "1001");
  EXPECT_EQ(caughtUp.EasyStageId(), 1002001);
  EXPECT_FALSE(caughtUp.IsEasyPassAllChapter());
  EXPECT_EQ(caughtUp.GetStageIdByChapter(1001), firstEnd);

  const int last = DB().PlayerChapterProxy->EasyMaxChapter();
  // With the highest chapter already known, nothing has been added and the stage stays where it
  // was.
  EXPECT_EQ(restartAt(firstEnd, std::to_string(last)).EasyStageId(), firstEnd)
      << "reaching a last stage is not passing it";
  EXPECT_LT(last, 1900) << "the training is no part of the main line";
  EXPECT_TRUE(restartAt(Tables().CfgChapter.At(last).endStage, "").IsChapterComplete(last));
}

TEST_F(ChaptersTest, ThePreviewShowsTheBestOfEachTypeAndThePoolItsRedPoint) {
  Tables().LoadTable("CfgDropEquipment", R"({"Dic": {
      "20001": {"id": 20001, "chapterStage": [1001], "equipmentId1": 4000303, "equipmentId2": 4000401, "equipmentId3": 4000402,
                "equipmentId4": 30000001, "equipmentId5": 1000001},
      "20002": {"id": 20002, "chapterStage": [1002], "equipmentId1": 4000501}}})");
  // One id per type, in order of type: 4000402 beats 4000303 and 4000401. The chip 30000001 is
  // left out, and 4000501 belongs to the row of chapter 1002.
  EXPECT_THAT(PlayerChapterProxy::GetChapterDropList(1001), ElementsAre(1000001, 4000402));

  PlayerSkillPoolProxy& pool = *DB().PlayerSkillPoolProxy;
  Events().Trigger(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME);
  EXPECT_TRUE(pool.IsShowRedPoint());
  // Called for its effect despite the name: it marks the unlocked chapter as read, which puts out
  // the red point.
  pool.IsReadLockChapter();
  EXPECT_FALSE(pool.IsShowRedPoint());
  EXPECT_FALSE(pool.IsReached(1002));
  DB().PlayerChapterProxy->UnlockChapter(1002);
  // The way back to the hall is what brings the pool up to date, so the event has to follow the
  // unlocking before the new chapter shows.
  Events().Trigger(EventName::EVENT_WILL_GO_TO_HALL_FROM_GAME);
  EXPECT_TRUE(pool.IsShowRedPoint());
  EXPECT_TRUE(pool.IsReached(1002));
}

using SkillDeckTest = PlayerDataTest;

SkillQuality QualityOf(int id) { return GetSkillQualityByScoreNum(Tables().CfgSkill.At(id).scoreNum); }

TEST_F(SkillDeckTest, LongRunsAreOfferedEverySkillButNoneThatTheyMayNotTake) {
  std::set<int> seen;
  for (int run = 0; run < 60; ++run) {
    const int chapterId = run % 2 ? 1001 : 1002;
    SkillDeck deck(chapterId);
    // Lives as long as the run, so the picks pile up over 40 turns and use up limits while they
    // open skills that depend on others.
    SkillDeck::Situation situation{.picks = {}, .isUnderpowered = run % 3 == 0};
    for (int turn = 0; turn < 40; ++turn) {
      const SkillDeck::Offer offer = deck.Deal(3, situation);
      for (const std::vector<int>& cards : {offer.ids, offer.reroll}) {
        ASSERT_THAT(cards, SizeIs(3));
        for (const int id : cards) {
          const SkillData& skill = Tables().CfgSkill.At(id);
          // A front skill of 0 means no condition. One held front skill is enough, as any_of below
          // asks for no more.
          const auto isHeld = [&](int needed) {
            return needed == 0 || std::ranges::count(situation.picks, needed) > 0;
          };
          // A hand may repeat a skill, but not more often than it can still be taken: with one
          // pick left, it may show once among the three cards.
          ASSERT_LE(std::ranges::count(cards, id), situation.TimesLeft(skill)) << id;
          ASSERT_LE(skill.chapter, chapterId);
          ASSERT_TRUE(std::ranges::any_of(skill.frontSkills, isHeld)) << id;
          seen.insert(id);
        }
      }
      // The promised quality is checked for the first 20 turns only, when at most 19 picks have
      // been made; later hands need only be legal.
      if (turn < 20) {
        ASSERT_EQ(QualityOf(offer.reroll[0]), offer.promised) << "a re-roll keeps its promise";
      }
      // A pick must reach both sides: the situation, for limits and front skills, and the deck,
      // which leans its later deals towards it.
      situation.picks.push_back(offer.ids[0]);
      deck.Favour(Tables().CfgSkill.At(offer.ids[0]));
    }
  }
  // Ids in the set come from the table, so equal sizes mean that no skill was left out. The runs
  // show 60 * 40 * 2 * 3 = 14400 cards.
  EXPECT_EQ(seen.size(), Tables().CfgSkill.Dic.size());
}

TEST_F(SkillDeckTest, LuckAndWeaknessBendTheWeightsAndAnEmptyPoolStillAnswers) {
  // Both rows share the rate 10, chapter and front skill, so only score, combat rate and limit can
  // tilt the deals.
  const auto row = [](int id, int score, int combatRate, int limit) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "scoreNum": {1}, "frontSkills": [0], "skillClassify": [2], "radomRate": 10,
                          "combatRate": {2}, "limit": {3}, "chapter": 1001}})",
        id, score, combatRate, limit);
  };
  Tables().LoadTable("CfgSkill", R"({"Dic": {)" + row(1, 300, 10, 1) + "," + row(2, 301, 0, 1) + "}}");
  const SkillDeck deck(1001);
  const auto orangesIn900 = [&](SkillDeck::Situation situation) {
    int oranges = 0;
    // The situation is not changed between deals, so the limit of 1 is never used up and the 900
    // draws are independent.
    for (int deal = 0; deal < 900; ++deal) oranges += deck.Deal(1, situation).ids.at(0) == 2;
    return oranges;
  };
  // Equal rates split the deals in half, 450 each. Luck doubles the weight of skill 2, giving 900
  // * 2 / 3 = 600, and weakness leaves skill 1 no share at all.
  EXPECT_NEAR(orangesIn900({}), 450, 50);
  EXPECT_NEAR(orangesIn900({.picks = {}, .isLucky = true}), 600, 50);
  EXPECT_EQ(orangesIn900({.picks = {}, .isUnderpowered = true}), 900);

  // Both skills are picked and their limits of 1 spent, yet a card is still dealt, with an error,
  // so that the choice is not left empty.
  EXPECT_THAT(deck.Deal(1, {{1, 2}}).ids, ElementsAre(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RandomOneSkillType error!")));
  // Both rows ask for chapter 1001, so a deck for 1000 has nothing to fall back on and deals no
  // cards.
  EXPECT_THAT(SkillDeck(1000).Deal(3, {}).ids, IsEmpty());
}

}  // namespace
}  // namespace kestrow

// Holds the idle ladder and its skills to what the idle income and the idle battle presume.

#include <set>

#include "base/text/text.h"

#include "battle/progression/enemy_drop_util.h"
#include "battle/progression/player_chapter_proxy.h"
#include "core/config/app_const.h"
#include "data/items/item_type.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/idle_rows.h"
#include "data/tables/text_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

class IdleTablesTest : public PlayerDataTest {};

// Looks rows up by number from 1 to the table's size instead of iterating over them, so a gap
// cannot hide. Seven rows numbered 1 to 6 and 8 fail at index 7.
TEST_F(IdleTablesTest, TheLadderRunsWithoutGapsThroughTenChaptersAndPaysRealMaterials) {
  const auto& stages = Tables().CfgFangZhiStage;
  ASSERT_GE(stages.Dic.size(), 7u);
  std::set<int> chapters;
  int previousStage = 0;
  for (int index = 1; index <= static_cast<int>(stages.Dic.size()); ++index) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(stages.Has(index));
    const FangZhiStageData& row = stages.At(index);
    EXPECT_GT(row.stageId, previousStage) << "the ladder climbs the main line";
    previousStage = row.stageId;
    chapters.insert(LogicUtil::GetChapterByStageId(row.stageId));
    EXPECT_GT(row.dropGold, 0);
    EXPECT_GT(row.dropExp, 0);
    const std::set<int> materials = {row.property1, row.property2, row.property3};
    // The set drops duplicates, so a size of 3 proves that the three materials differ.
    EXPECT_EQ(materials.size(), 3u);
    for (const int material : materials) {
      EXPECT_TRUE(LogicUtil::IsValidId(material)) << material;
      EXPECT_NE(material, AppConst::GoldId);
      EXPECT_NE(material, AppConst::ExpId);
    }
    for (const float count : {row.count1, row.count2, row.count3}) EXPECT_GT(count, 0);
    EXPECT_FALSE(EnemyDropUtil::GetFangZhiCanDropBagIds(index).empty());
    // It is not enough that bags are named for this step: opening them must give at least one
    // item.
    EXPECT_FALSE(EnemyDropUtil::GetDropBagItems(EnemyDropUtil::GetFangZhiCanDropBagIds(index)).empty());
    // The bag id is stored as text. Text that is not a number becomes 0 and is looked up like
    // another id, and the failure message prints the original text.
    const int bossBag = TryParse<int>(row.bossDropBag).value_or(0);
    EXPECT_TRUE(EnemyDropUtil::IsEquipBagId(bossBag) ? Tables().CfgDropEquipment.Has(bossBag)
                                                     : Tables().CfgDropProp.Has(bossBag))
        << row.bossDropBag;
    EXPECT_TRUE(Tables().CfgFangZhiSkill.Has(row.unlockSkill)) << row.unlockSkill;
  }
  EXPECT_GE(chapters.size(), 10u);
}

// Collects the skills that stages unlock, then requires each skill row to be among them. The
// ladder test checks the opposite direction, so together they keep the two tables in step.
TEST_F(IdleTablesTest, TheManualSkillsAreTheFourThatTheIdleBattleCastsAndEachIsRaisedByAStage) {
  std::set<int> manual;
  std::set<int> raised;
  for (const auto& [index, stage] : Tables().CfgFangZhiStage.Dic) raised.insert(stage.unlockSkill);
  for (const auto& [id, skill] : Tables().CfgFangZhiSkill.Dic) {
    SCOPED_TRACE(id);
    if (skill.isManual) manual.insert(id);
    EXPECT_GT(skill.cd, 0);
    EXPECT_TRUE(raised.contains(id));
    EXPECT_TRUE(Tables().CfgLanguage.Has(skill.nameKey));
    EXPECT_TRUE(Tables().CfgLanguage.Has(skill.description));
  }
  EXPECT_EQ(manual, (std::set<int>{1, 2, 3, 4}));
}

// Gathers enemy types cumulatively: an enemy unlocked in chapter 2 counts for chapter 2 and for
// later ones. The sets are compared exactly, so a third type among the unlocked enemies fails just
// as a missing one does.
TEST_F(IdleTablesTest, EveryChapterOfTheLadderHasInfantryAndABossForTheIdleBattle) {
  std::set<int> chapters;
  for (const auto& [index, stage] : Tables().CfgFangZhiStage.Dic) {
    // Converted to the shown chapter number, because unlockChapter is compared with that below.
    chapters.insert(LogicUtil::GetShowChapterByChapterId(LogicUtil::GetChapterByStageId(stage.stageId)));
  }
  for (const int chapter : chapters) {
    SCOPED_TRACE(chapter);
    std::set<int> ranks;
    for (const auto& [id, row] : Tables().CfgEnemyList4Mini.Dic) {
      const EnemyData* enemy = Tables().CfgEnemy[row.enemyId];
      ASSERT_TRUE(enemy) << row.enemyId;
      EXPECT_TRUE(Tables().CfgEnemyWeapon.Has(enemy->weaponID01)) << row.enemyId;
      if (row.unlockChapter <= chapter) ranks.insert(enemy->enemyType);
    }
    EXPECT_EQ(ranks, (std::set<int>{1, 2}));
  }
}

}  // namespace
}  // namespace kestrow

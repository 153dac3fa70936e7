/*
 * Checks how the text of the enemy tables becomes a plan of spawn steps: item lists are parsed,
 * groups are turned into steps, libraries name groups, and an id's range picks its table. Bad
 * entries are dropped, some with a logged error, so the tests compare the logged errors along with
 * the results.
 */
#include "battle/enemies/spawning/enemy_plan.h"

#include <gmock/gmock.h>

#include "battle/enemies/enemy_table_reader.h"
#include "data/tables/enemy_rows.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using EnemyPlanTest = PlayerDataTest;
using Ids = std::vector<int>;

TEST_F(EnemyPlanTest, ListsAreReadHoweverTheyArePunctuated) {
  // An item is an id and a count, and the id is repeated that many times. Full-width commas and
  // missing braces are accepted. In the fifth text only {7,1} survives, since the others lack a
  // count, have a third number, or have a count that is not a positive number.
  const std::pair<const char*, Ids> cases[] = {
      {"{10001,2}|{3,1}", {10001, 10001, 3}},
      {"{10001，1}{ 3 , 1 }", {10001, 3}},
      {"10001,1|3,1", {10001, 3}},
      {"{10001}|{1,2,3}|{4,0}|{5,-1}|{6,x}|{7,1}", {7}},
      {"", {}},
  };
  for (const auto& [text, ids] : cases) EXPECT_EQ(EnemyStepLoader::ParseItems(text), ids) << text;

  // Unlike items, a plain id that cannot be read is kept as 0.
  EXPECT_THAT(EnemyUtil::ParseIds(" 10001 ；x; 0 "), ElementsAre(10001, 0, 0));
  EXPECT_THAT(EnemyUtil::ParseIds(""), ElementsAre());
}

TEST_F(EnemyPlanTest, AGroupsStepsCloseUpAndNoVehicleRidesOnAnother) {
  EnemyGroupData group;
  group.enemyList1 = "{9999,1}|{10000,2}";
  group.enemyList3 = "nobody";
  group.enemyList50 = "{10002,1}";
  group.enemyListFixedTime = "{10003,1}|{2,1}|{10001,1}";
  group.enemyOnVehicle = "{10001,2,10002}";

  const EnemyPlan plan = EnemyStepLoader::LoadGroup(group);
  // Lists 1, 3 and 50 become steps 0, 1 and 2. An unreadable list still takes up a step, with no
  // enemies in it, while blank lists are skipped.
  ASSERT_EQ(plan.steps.size(), 3u);
  // 9999 counts as a vehicle and 10000 as a person, so the border between the ranges lies here.
  EXPECT_THAT(plan.steps[0].VehicleList, ElementsAre(9999));
  EXPECT_THAT(plan.steps[0].EnemyList, ElementsAre(10000, 10000));
  EXPECT_THAT(plan.steps[1].EnemyList, ElementsAre());
  EXPECT_THAT(plan.fixed.EnemyList, ElementsAre(10003, 10001));
  EXPECT_THAT(plan.fixed.EnemyOnVehicleList, ElementsAre(10001, 10002));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("enemyId = 2 kind = Vehicle")));
}

TEST_F(EnemyPlanTest, ALibraryNamesItsGroupsInBraces) {
  Tables().LoadTable("CfgEnemyLib", R"({"Dic": {"1": {"id": 1, "enemyGroupList": " {7，0, 8} "},
                                                "2": {"id": 2, "enemyGroupList": "7,8"}}})");
  EXPECT_THAT(EnemyStepLoader::LoadLib(1), UnorderedElementsAre(7, 8));
  EXPECT_TRUE(EnemyStepLoader::Load(2).steps.empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("format invalid. id: 2")));
}

TEST_F(EnemyPlanTest, TheRangeOfAnIdDecidesItsTable) {
  // The cast selects the constructor that takes a Human. A null one gives an invalid reader
  // without logging an error.
  const EnemyTableReader truck(1), rifleman(10001), nobody(static_cast<const Human*>(nullptr));
  EXPECT_EQ(truck.enemyType(), EnemyType::Vehicle);
  EXPECT_FALSE(truck.IsPerson() || truck.Freezable());
  EXPECT_TRUE(rifleman.IsPerson() && rifleman.Freezable());
  EXPECT_FALSE(nobody.Valid());
  EXPECT_THAT(TakeErrors(), ElementsAre());

  // 9999 is in the vehicle range but has no row, and this time an error names the id.
  EXPECT_FALSE(EnemyTableReader(9999).Valid());
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("9999")));
}

}  // namespace
}  // namespace kestrow

// Holds the task table to what the task rules presume.

#include <regex>

#include "base/text/format.h"
#include "core/config/app_const.h"
#include "data/hall_jump.h"
#include "data/tables/shop_rows.h"
#include "data/tables/text_rows.h"
#include "platform/shop/player_task_proxy.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

using TaskTables = PlayerDataTest;

TEST_F(TaskTables, EveryRowCanBeCountedShownAndPaid) {
  for (const auto& [id, row] : Tables().CfgTask.Dic) {
    // Puts the row's id into every failure below, since most of the checks don't name it
    // themselves.
    SCOPED_TRACE(id);
    EXPECT_TRUE(row.taskType >= 1 && row.taskType <= 3);
    // An ASSERT, because front() on an empty vector is undefined. It ends the whole test, so the
    // rows after a failing one go unchecked.
    ASSERT_FALSE(row.conditionCount.empty());
    EXPECT_GT(row.conditionCount.front(), 0);
    EXPECT_GE(row.weight, 0);
    EXPECT_NE(row.conditionType, static_cast<int>(TaskCondition::EquipTransform)) << "nothing advances it";
    EXPECT_TRUE(row.conditionType >= 1 && row.conditionType <= static_cast<int>(TaskCondition::MixEquip));
    EXPECT_TRUE(Tables().CfgLanguage.Has(row.taskDescribe));
    // The two lists pair up by index: num[i] is the amount of rewards[i].
    EXPECT_EQ(row.rewards.size(), row.num.size());
    EXPECT_FALSE(row.rewards.empty());
    for (size_t i = 0; i < row.rewards.size(); ++i) {
      EXPECT_TRUE(Tables().CfgItemBase.Has(row.rewards[i])) << row.rewards[i];
      EXPECT_GT(row.num[i], 0);
    }
    // The cast accepts numbers that no enumerator has, so the list of allowed targets below is
    // what rejects a bad link.
    const auto link = static_cast<JumpType>(row.linkTo);
    EXPECT_TRUE(link == JumpType::None || link == JumpType::Chapter || link == JumpType::Equip ||
                link == JumpType::FangZhi || link == JumpType::FreeDiamond || link == JumpType::ShopSupply)
        << row.linkTo;
  }
}

// The count stands in the sentence, where English puts it, and a count of one is said in the singular: never "Open
// supply chests: 1" nor "Defeat 1 bosses".
TEST_F(TaskTables, EveryTaskSaysItsCountAsASentenceDoes) {
  // Matches a lone 1 and a later word ending in s, with only single spaces and whole words
  // between: "Defeat 1 bosses", or "Open 1 supply chests" by way of the group. "Win 11 battles"
  // passes, as neither 1 has both a word boundary before it and a space after it.
  static const std::regex kOneOfMany(R"(\b1 (\w+ )*\w+s\b)");
  for (const auto& [id, row] : Tables().CfgTask.Dic) {
    ASSERT_TRUE(Tables().CfgLanguage.Has(row.taskDescribe)) << id;
    const std::string text = Format(Tables().CfgLanguage[row.taskDescribe]->English, row.conditionCount.front());
    EXPECT_EQ(text.find(':'), std::string::npos) << id << ": " << text;
    EXPECT_FALSE(std::regex_search(text, kOneOfMany)) << id << ": " << text;
  }
}

// The sizes must be equal, so a list that is too long fails like a short one.
TEST_F(TaskTables, ANewPlayerDrawsFullLists) {
  const PlayerTaskProxy& tasks = *DB().PlayerTaskProxy;
  EXPECT_EQ(tasks.DailyDatas.size(), static_cast<size_t>(AppConst::DailyTaskCount));
  EXPECT_EQ(tasks.WeekDatas.size(), static_cast<size_t>(AppConst::WeekTaskCount));
  EXPECT_EQ(tasks.MonthDatas.size(), static_cast<size_t>(AppConst::MonthTaskCount));
}

}  // namespace
}  // namespace kestrow

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "base/json/json.h"
#include "battle/session/game_play.h"
#include "core/events/event_name.h"
#include "driver/scenarios.h"
#include "engine/io/file_system.h"
#include "engine/io/folders.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

/// The chapters below that found no stage in the built stage table, and so would drop out of the list unseen.
std::set<int>& ChaptersWithoutStages() {
  static std::set<int> chapters;
  return chapters;
}

/// The stages of a chapter in the built stage table, in ascending order. The table is read when the tests are listed,
/// before any engine runs.
std::vector<int> StagesOf(int chapterId) {
  static const std::map<int, std::vector<int>> chapters = [] {
    std::map<int, std::vector<int>> stages;
    const FileContent table = FileSystem().Read(FindContentFolder() + "/Config/CfgChapterStage.json");
    if (!table) return stages;
    const Json rows = Json::Parse(table.bytes);
    for (const auto& [id, row] : rows["Dic"].Members()) {
      stages[row.At("chapterId").AsInt()].push_back(row.At("id").AsInt());
    }
    for (auto& [chapter, ids] : stages) std::ranges::sort(ids);
    return stages;
  }();
  const auto chapter = chapters.find(chapterId);
  if (chapter != chapters.end()) return chapter->second;
  ChaptersWithoutStages().insert(chapterId);
  return {};
}

/// Each stage of a chapter after the highway, fought by the autoplayer in the gear that a player has when he gets
/// there and with the skills that the chapter's earlier stages offer on the way.
class ChapterStage : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(ChapterStage, IsClearedWithinAMinuteAndLeavesNobodyAlive) {
  mVeteranStage = VeteranStageFor(GetParam(), kRoomStage);
  Enter(GetParam());
  TakeSkillsOfEarlierStages();
  EventCounter cleared(EventName::EVENT_MISSION_CLEAR);
  const float start = Time::Now();
  PlayUntil([&] { return cleared.count > 0; }, 120);
  EXPECT_LT(Time::Now() - start, 60);
  EXPECT_GT(Time::Now() - start, 15);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
}

const auto kById = [](const auto& info) { return std::to_string(info.param); };
INSTANTIATE_TEST_SUITE_P(Harbour, ChapterStage, testing::ValuesIn(StagesOf(1003)), kById);
INSTANTIATE_TEST_SUITE_P(Clinic, ChapterStage, testing::ValuesIn(StagesOf(1004)), kById);
INSTANTIATE_TEST_SUITE_P(Delta, ChapterStage, testing::ValuesIn(StagesOf(1006)), kById);
INSTANTIATE_TEST_SUITE_P(Coast, ChapterStage, testing::ValuesIn(StagesOf(1009)), kById);
INSTANTIATE_TEST_SUITE_P(Dam, ChapterStage, testing::ValuesIn(StagesOf(1005)), kById);
INSTANTIATE_TEST_SUITE_P(Refinery, ChapterStage, testing::ValuesIn(StagesOf(1008)), kById);
INSTANTIATE_TEST_SUITE_P(Citadel, ChapterStage, testing::ValuesIn(StagesOf(1010)), kById);
INSTANTIATE_TEST_SUITE_P(Quarantine, ChapterStage, testing::ValuesIn(StagesOf(1007)), kById);
INSTANTIATE_TEST_SUITE_P(ZombieEvent, ChapterStage, testing::ValuesIn(StagesOf(1997)), kById);

// The lists above are made when the tests are listed, before this runs.
TEST(ChapterStages, EveryChapterFoughtHereHasItsStagesInTheBuiltTable) {
  EXPECT_THAT(ChaptersWithoutStages(), testing::IsEmpty()) << "chapters without a row in Config/CfgChapterStage.json";
}

// The festival is not cleared: it counts a minute down, and its monsters are shot or escape before that.
TEST_F(BattleTest, TheFestivalCountsDownAndLeavesNoMonsterBehind) {
  Enter(1998001);
  EventCounter over(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH), escaped(EventName::EVENT_ENEMY_RUN_AWAY),
      scored(EventName::EVENT_KILL_ACTIVE_ENEMY);
  PlayUntil([&] { return over.count > 0; }, 90);
  EXPECT_EQ(Stage().GetAliveEnemyCount(), 0);
  EXPECT_EQ(escaped.count + scored.count, 16);
}

}  // namespace
}  // namespace kestrow

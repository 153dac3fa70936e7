// Holds every stage's enemies and layout to what the spawner and the AIs presume.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/enemies/ai/ai_types.h"
#include "battle/enemies/enemy_table_reader.h"
#include "battle/enemies/spawning/enemy_plan.h"
#include "battle/enemies/spawning/spawn_point_manager.h"
#include "battle/session/game_play_mode.h"
#include "battle/session/stage/scene_config.h"
#include "battle/session/stage/scene_points.h"
#include "data/tables/enemy_rows.h"
#include "data/tables/stage_rows.h"
#include "data/tables/text_rows.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/template.h"
#include "support/game/player_data_test.h"

namespace kestrow {
namespace {

/// One enemy group that a stage may draw, in one scene that it may draw.
struct Staging {
  const ChapterStageData& row;
  EnemyPlan plan;
  Ref<Node> layout;

  GamePlayMode Mode() const { return static_cast<GamePlayMode>(row.gamePlay); }
  bool IsOnTheRoad() const { return GamePlayModeUtil::GetTargetKind(Mode()) == GamePlayTargetKind::Vehicle; }

  size_t CountPoints(int createType) const {
    return std::ranges::count_if(layout->GetComponentsInChildren<SpawnPoint>(),
                                 [&](const Ref<SpawnPoint>& point) { return point->CreateType == createType; });
  }

  /// The persons of all its steps of which that is true.
  size_t CountPersons(const std::function<bool(const EnemyTableReader&)>& test) const {
    size_t count = 0;
    for (const EnemyStepData& step : plan.steps) {
      count += std::ranges::count_if(step.EnemyList, [&](int id) { return test(EnemyTableReader(id)); });
    }
    return count;
  }
};

class StagesTest : public PlayerDataTest {
 protected:
  static Ref<Node> Load(std::string_view address) {
    const auto source = Assets::Load<Template>(std::string(address.substr(address.find(':') + 1)));
    return source ? source->Root() : nullptr;
  }

  void ForEachStaging(const std::function<void(const Staging&)>& check) {
    for (const auto& [id, row] : Tables().CfgChapterStage.Dic) {
      SCOPED_TRACE(fmt::format("stage {}", id));
      const std::vector<int> groups = EnemyStepLoader::LoadLib(row.enemyLibId);
      EXPECT_FALSE(groups.empty());
      const Json scenes = ToJson(Tables().CfgSceneGroup.At(row.sceneGroupId));
      for (const auto& [column, scene] : scenes.Members()) {
        if (column == "id" || scene.AsInt() == 0) continue;
        const Ref<Node> layout = Load(SceneConfig::AddressOf(scene.AsInt()));
        for (const int group : groups)
          check({row, EnemyStepLoader::LoadGroup(Tables().CfgEnemyGroup.At(group)), layout});
      }
    }
  }
};

TEST_F(StagesTest, EveryStepHoldsSomebodyAndComesInItsMode) {
  ForEachStaging([](const Staging& stage) {
    const bool advances = GamePlayModeUtil::IsTimeLimit(stage.Mode()) || stage.Mode() == GamePlayMode::Zombie;
    EXPECT_TRUE(advances ? !stage.plan.steps.empty() : stage.plan.steps.size() == 1);
    for (const EnemyStepData& step : stage.plan.steps) EXPECT_FALSE(step.EnemyList.empty());
    EXPECT_GT(stage.CountPoints(0), 0u) << "general spawn points";
  });
}

TEST_F(StagesTest, OnTheRoadEverySeatIsTakenAndEveryoneHasOneOrFlies) {
  ForEachStaging([this](const Staging& stage) {
    const auto flies = [](int id) { return AITraitsOf(EnemyTableReader(id).AIType()).flies; };
    for (const EnemyStepData& step : stage.plan.steps) {
      std::multiset<int> seats, riders;
      for (const int id : step.VehicleList) {
        for (const auto& seat : SpawnPointManager::LoadOnCarByCar(*Load(EnemyTableReader(id).enemyModel()))) {
          EXPECT_TRUE(seat->GetComponent<AIStopPoint>()) << "a passenger without a stop point would try to walk";
          seats.insert(seat->CreateType);
        }
      }
      for (const int id : step.EnemyList) {
        if (stage.IsOnTheRoad() && (!seats.empty() || !flies(id))) riders.insert(EnemyTableReader(id).createType());
      }
      EXPECT_EQ(seats, riders);
    }
    EXPECT_TRUE(!stage.IsOnTheRoad() || std::ranges::all_of(stage.plan.fixed.EnemyList, flies));
  });
}

// A thrower with nothing to throw would wait out his throws for ever.
TEST_F(StagesTest, EveryRobotThrowerHasABombRobotToThrow) {
  const std::set<std::string> rightThrowers{"hovercraftR", "hovercraftLR", "hovercraftRN"};
  for (const auto& [id, row] : Tables().CfgEnemy.Dic) {
    if (row.AIType == "buynlarge" || rightThrowers.contains(row.AIType)) {
      EXPECT_NE(EnemyUtil::FindWallE(EnemyUtil::ParseIds(row.targetSummon)), 0) << id;
    }
  }
}

// A summoned soldier fights from his seat until he is let go; without a stop point he would look for a way on foot.
TEST_F(StagesTest, EveryShipHasASeatWithAStopPointForEachSoldierItSummons) {
  for (const auto& [id, row] : Tables().CfgEnemy.Dic) {
    if (row.AIType != "transportShip" && !row.AIType.starts_with("hovercraft")) continue;
    SCOPED_TRACE(id);
    const auto seats = SpawnPointManager::LoadOnCarByCar(*Load(row.enemyModel));
    EXPECT_GE(seats.size(), EnemyUtil::RemoveWallE(EnemyUtil::ParseIds(row.targetSummon)).size());
    EXPECT_FALSE(seats.empty());
    for (const auto& seat : seats) EXPECT_TRUE(seat->GetComponent<AIStopPoint>());
  }
}

// A skiff that came in on a general point would stand on dry land, and one on the road has no water to float on.
TEST_F(StagesTest, SkiffsFloatOnlyOnTheirOwnPointsOfStagesOnFoot) {
  ForEachStaging([](const Staging& stage) {
    std::map<int, size_t> skiffsByPoint;
    for (const EnemyStepData& step : stage.plan.steps) {
      for (const int id : step.EnemyList) {
        const EnemyTableReader row(id);
        if (row.AIType() == "hovercraftLN" || row.AIType() == "hovercraftRN") ++skiffsByPoint[row.createType()];
      }
    }
    for (const auto& [point, skiffs] : skiffsByPoint) {
      EXPECT_FALSE(stage.IsOnTheRoad());
      EXPECT_GE(stage.CountPoints(point), skiffs);
    }
  });
}

// The progress tables have no row past the 34th step, and the hints of locked chip slots quote a chapter's number
// from the start of its name.
TEST_F(StagesTest, AChapterHasAtMost34StagesAndAMainChaptersNameBeginsWithItsNumber) {
  std::map<int, int> steps;
  for (const auto& [id, row] : Tables().CfgChapterStage.Dic) ++steps[id / kStepsPerChapter];
  for (const auto& [id, row] : Tables().CfgChapter.Dic) {
    SCOPED_TRACE(fmt::format("chapter {}", id));
    EXPECT_LE(steps[id], 34);
    if (id - 1000 > 100) continue;  // outside the numbered line
    const LanguageData& name = Tables().CfgLanguage.At(row.nameKey);
    for (const std::string* text : {&name.Chinese, &name.Chinese2, &name.English})
      EXPECT_THAT(*text, testing::StartsWith(fmt::format("{}. ", id - 1000)));
  }
}

// The chapter arrows step by one, and the chip slots open on completing 1004 to 1008: the numbered chapters run
// from 1001 without a gap, through 1008 at least, and each one's stages run from step 1 without a gap.
TEST_F(StagesTest, TheNumberedChaptersAndTheirStagesRunWithoutAGap) {
  std::map<int, std::set<int>> steps;
  for (const auto& [id, row] : Tables().CfgChapterStage.Dic) steps[id / kStepsPerChapter].insert(id % kStepsPerChapter);
  std::set<int> numbered;
  for (const auto& [id, row] : Tables().CfgChapter.Dic)
    if (id - 1000 <= 100) numbered.insert(id);
  ASSERT_FALSE(numbered.empty());
  EXPECT_EQ(*numbered.begin(), 1001);
  EXPECT_GE(*numbered.rbegin(), 1008);
  EXPECT_EQ(static_cast<int>(numbered.size()), *numbered.rbegin() - 1000) << "a numbered chapter is missing";
  for (const int id : numbered) {
    SCOPED_TRACE(fmt::format("chapter {}", id));
    ASSERT_FALSE(steps[id].empty());
    EXPECT_EQ(*steps[id].begin(), 1);
    EXPECT_EQ(static_cast<int>(steps[id].size()), *steps[id].rbegin()) << "a stage is missing";
  }
}

// On a vehicle stage only drones navigate: one who walks to a stop point would search without his agent for good.
TEST_F(StagesTest, NobodyWhoWalksToCoverIsSentOntoTheRoad) {
  ForEachStaging([](const Staging& stage) {
    if (!stage.IsOnTheRoad()) return;
    EXPECT_EQ(stage.CountPersons([](const EnemyTableReader& row) {
      const AITraits traits = AITraitsOf(row.AIType());
      return traits.takesCover && !traits.flies;
    }),
              0u);
  });
}

TEST_F(StagesTest, EveryoneWhoTakesCoverFindsAStopPoint) {
  ForEachStaging([](const Staging& stage) {
    const size_t takers =
        stage.CountPersons([](const EnemyTableReader& row) { return AITraitsOf(row.AIType()).takesCover; });
    EXPECT_TRUE(stage.IsOnTheRoad() || takers <= stage.layout->GetComponentsInChildren<AIStopPoint>().size());
  });
}

TEST_F(StagesTest, ABossStageHasOneBossAPointForHimAndAnIntervalForHisEscort) {
  ForEachStaging([](const Staging& stage) {
    const bool isBossStage = static_cast<StageType>(stage.row.stageType) == StageType::Boss;
    const size_t bosses = stage.CountPersons([&](const EnemyTableReader& row) {
      if (row.enemyType() != EnemyType::Boss) return false;
      EXPECT_TRUE(row.createType() > 0 && stage.CountPoints(row.createType()) > 0);
      return true;
    });
    EXPECT_EQ(bosses, isBossStage ? 1u : 0u);
    EXPECT_TRUE(!isBossStage || stage.row.EnemyFixedTime > 0);
  });
}

// Vehicle stages let only drones navigate, and these do nothing but walk up to the cover or across the field.
TEST_F(StagesTest, TheZombiesAndTheBeastsComeOnlyOnStagesOnFoot) {
  ForEachStaging([](const Staging& stage) {
    if (!stage.IsOnTheRoad()) return;
    EXPECT_EQ(stage.CountPersons([](const EnemyTableReader& row) {
      return std::set<std::string>{"zombie01", "zombieBoom", "zombieThrow", "holidayMonster"}.contains(row.AIType());
    }),
              0u);
  });
}

// A box that never gets down never removes itself, and holds the zombie mode's step back for good; a beast whose point
// lies beyond the firing zone would search for it again and again and never escape.
TEST_F(StagesTest, TheEventStagesHaveTheirLandingPointsCratesAndTargetPoint) {
  ForEachStaging([](const Staging& stage) {
    const auto count = [&]<class T>(T*) { return stage.layout->GetComponentsInChildren<T>().size(); };
    if (!stage.plan.bonus.empty()) {
      EXPECT_GT(count(static_cast<AirdropDestination*>(nullptr)), 0u);
    }
    if (stage.Mode() == GamePlayMode::ActivityYear) {
      std::set<AirdropType> crates;
      for (const auto& crate : stage.layout->GetComponentsInChildren<AirdropPoint>()) crates.insert(crate->Type);
      EXPECT_EQ(crates.size(), 2u);
      EXPECT_GT(count(static_cast<AirdropDestination*>(nullptr)), 0u);
    }
    if (stage.CountPersons([](const EnemyTableReader& row) { return row.AIType() == "holidayMonster"; }) > 0) {
      const auto points = stage.layout->GetComponentsInChildren<AITargetPoint>();
      ASSERT_FALSE(points.empty());
      for (const auto& point : points) EXPECT_LE(std::abs(point->GetNode()->Position().x), 4);
    }
  });
}

TEST_F(StagesTest, EveryGiftBoxSinksToTheGround) {
  for (const auto& [id, row] : Tables().CfgEnemy.Dic) {
    if (row.AIType != "GiftBox") continue;
    const std::string address = row.enemyAnimation.substr(row.enemyAnimation.find(':') + 1);
    const auto controller = Assets::Load<AnimatorController>(address);
    ASSERT_TRUE(controller) << id;
    float lowest = 1e9f;
    for (const auto& clip : controller->clips) {
      for (const FieldTrack& track : clip->fields) {
        if (track.field == "sinkHeight") lowest = std::min(lowest, track.curve.values.back().x);
      }
    }
    EXPECT_LE(lowest, 0) << id;
  }
}

}  // namespace
}  // namespace kestrow

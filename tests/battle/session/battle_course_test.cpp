// A battle from stage to stage: its pauses, its file, and stages that are not whole.

#include <gmock/gmock.h>

#include "battle/enemies/enemy.h"
#include "battle/progression/player_battle_proxy.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/camera/camera_manager.h"
#include "battle/session/entry/game_init_param.h"
#include "battle/session/entry/game_play_serializer.h"
#include "battle/session/health_bar_single_manager.h"
#include "battle/session/player/person_control.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/scene_points.h"
#include "core/config/app_const.h"
#include "core/resources/obj_cache.h"
#include "data/game_db.h"
#include "data/save/storage_util.h"
#include "data/tables/game_config_manager.h"
#include "data/tables/stage_rows.h"
#include "engine/assets/template.h"
#include "engine/nav/nav_agent.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/game/battle_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BattleCourseTest : public BattleTest {
 protected:
  void PlayToStep(int step) {
    // A step can be current before it has begun, so both are awaited; otherwise a test could act
    // on a stage still being set up.
    PlayUntil([step] { return Stage().CurStep() == step && Stage().IsBegin; });
  }
  static const PlayerBattleProxy& Books() { return *DB().PlayerBattleProxy; }

  /// Where everything outside the interface is.
  static std::map<int, Vec3> Positions() {
    // Keyed by node id, so a node with several components has one entry and can be matched with a
    // later snapshot. The interface is left out because its windows move during a pause.
    std::map<int, Vec3> positions;
    for (const auto& part : Scenes::FindAllOfType<Component>()) {
      const Node& node = *part->GetNode();
      if (node.Layer() != Layers::kInterface) positions[node.Id()] = node.Position();
    }
    return positions;
  }
};

TEST_F(BattleCourseTest, TheSoldierAndTheCameraGoOnFromFootToRoadAndBack) {
  Enter(kRoomStage, Unbeatable);
  // Taken on the first step and checked on the third: the same soldier and camera must last
  // through both changes of stage, not be replaced by new ones.
  const Ref<Player> soldier = Game::Soldier();
  const Ref<CameraManager> camera = CameraManager::Instance();
  int goldShown = 0;
  Events().Register(EventName::EVENT_MISSION_GOLD, [&](int gold) { goldShown += gold; });
  EventCounter wins(EventName::EVENT_MISSION_WIN), completions(EventName::EVENT_MISSION_COMPLETE);

  // The gold is compared after completion, when the coins have been collected and announced.
  PlayUntil([&] { return completions.count > 0; });
  EXPECT_GT(goldShown, 0);
  EXPECT_EQ(Books().GetStageDropGoldNum(), goldShown) << "the coins add up to what was earned";
  Game::GotoNextStage();
  PlayToStep(2);
  EXPECT_TRUE(Stage().IsVehicleStage());
  PlayToStep(3);
  EXPECT_TRUE(soldier && camera);
  // Steps 1 and 2 are over when step 3 begins, so each event has come twice and two skills have
  // been chosen.
  EXPECT_EQ(wins.count, 2);
  EXPECT_EQ(completions.count, 2);
  EXPECT_EQ(Books().GetSkillSelectIdList().size(), 2u);
}

TEST_F(BattleCourseTest, ABoatsSprayAndFoamRestWhileItLiesAtTheStation) {
  Enter(kRoomStage, Unbeatable);
  Game::GotoNextStage();
  Await([] { return static_cast<bool>(Scenes::FindOfType<MainVehicle>()); });
  const Ref<MainVehicle> boat = Scenes::FindOfType<MainVehicle>();
  // The vehicle is turned into a boat, and given its spray and water, as soon as it is found and
  // before step 2 is awaited, so the stage begins with them in place.
  boat->Type = MainVehicleType::Boat;
  const Ref<Node> spray = Node::Create("smoke");
  spray->SetParent(boat->GetNode());
  const Ref<WaterSurface> water = Node::Create("water")->AddComponent<WaterSurface>();
  Stage().ShelterManager->WaterList.push_back(water);
  const auto isUnderWay = [&] { return spray->IsActive() && water->FoamSpeed == 1; };

  PlayToStep(2);
  EXPECT_TRUE(ObjCache::GetObj<Template>("r:template/vehicle_chuan_00_yanti"));
  EXPECT_FALSE(Soldier().GetShelterIsDead());
  EXPECT_TRUE(isUnderWay());
  // The boat goes from under way to lying still and back. Spray and foam are switched together, so
  // the foam must be 0 as soon as the spray is off.
  PlayUntil([&] { return !spray->IsActive(); });
  EXPECT_EQ(water->FoamSpeed, 0);
  PlayUntil(isUnderWay, 30);
  PlayToStep(3);
}

TEST_F(BattleCourseTest, ASoldierWhoFallsWithTheLastEnemyLeavesOnceHeIsRevived) {
  Enter(1001001);
  // Without this wait, enemies still to come would appear after the others were killed and the
  // stage would not be clear.
  Await([] { return Stage().IsAllEnemySpawned(); });
  Drive().Wait(1);
  StrikeDown();
  for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) enemy->Dead();
  Drive().Wait(6);
  ASSERT_TRUE(Soldier().Dead && !Stage().IsPause) << "the first chapter runs on while it talks to the fallen";
  // Clearing the stage while he is down must not count as his win; the next step is reached once
  // he is up again.
  EXPECT_FALSE(Soldier().IsWin());
  PlayToStep(2);
}

TEST_F(BattleCourseTest, LootIsCollectedThoughTheLastEnemyDroppedNone) {
  Enter(kRoomStage, Unbeatable);
  Await([] { return Stage().IsAllEnemySpawned(); });
  Drive().Wait(1);
  // One enemy is spared, so the others drop their loot while the stage is still uncleared.
  const Ref<Enemy> last = AnEnemy();
  for (const Ref<Enemy>& enemy : Stage().GetAliveEnemy()) {
    if (enemy != last) enemy->Dead();
  }
  Drive().Wait(2);
  // Registered only now, after the other drops have settled, so it counts just the coins that come
  // in once the stage is clear.
  EventCounter coins(EventName::EVENT_MISSION_GOLD);
  // Destroying the enemy bypasses Dead and with it the drop, so the check for a clear stage is
  // made by hand.
  last->Destroy();
  HealthBarSingleManager::Instance()->CheckStageClear();
  Drive().Wait(2);
  EXPECT_GT(coins.count, 0);
}

TEST_F(BattleCourseTest, AnEventStageIssuesItsOwnGunAndHealth) {
  Enter(kRoomStage);
  // Copied before the table is changed, for comparison: an event stage replaces gun, health, power
  // and defence but keeps the worn buffs.
  const GameInputProperty worn = Stage().InitParam->InputProperty;
  for (const auto& [mode, hp] : {std::pair<GamePlayMode, float>{GamePlayMode::ActivityYear, AppConst::DefaultHP},
                                 {GamePlayMode::Zombie, 1000}}) {
    // The row is edited in place, and the second pass overwrites the mode of the first. Both modes
    // hand out the same gun and differ in health.
    const_cast<ChapterStageData&>(Tables().CfgChapterStage.At(kRoomStage)).gamePlay = static_cast<int>(mode);
    const auto issued = GameInputProperty::OfWornEquipment(Stage().CurChapterId(), Stage().CurStep());
    EXPECT_TRUE(issued.CheckValid());
    EXPECT_EQ(issued.Hp, hp);
    EXPECT_EQ(issued.Power, 0);
    EXPECT_EQ(issued.Defend, 0);
    EXPECT_EQ(issued.WeaponList.at(0).ItemId, AppConst::YearActivityWeaponId);
    EXPECT_GT(issued.WeaponList.at(0).Attack, 0);
    EXPECT_EQ(issued.BuffList, worn.BuffList);
  }
}

TEST_F(BattleCourseTest, EverythingStandsStillInAPause) {
  Enter(kVehicleStage);
  EventCounter shots(EventName::EVENT_FIRE);
  // Waits for a few shots, so that the pause catches bullets and vehicles in motion.
  PlayUntil([&] { return shots.count > 3; });
  Drive().Tap("PauseButton");
  Drive().Until("PauseWin");
  // A second pause on top of the button's own. One tap on continue must undo both, or time would
  // stay stopped.
  Stage().Pause();

  const auto before = Positions();
  Drive().Wait(2);
  // A spell in the background must not be made up for in movement on return.
  Drive().Away(30);
  const auto after = Positions();
  for (const auto& [id, position] : before) {
    // Nodes that are gone from the second snapshot are passed over; those in both may differ by
    // rounding only.
    if (after.contains(id)) {
      ASSERT_LT(Distance(position, after.at(id)), 0.001f) << "node " << id;
    }
  }
  Drive().Tap("ContinueButton");
  // Leaving the app while the window closes pauses the battle anew, which is why a second tap is
  // needed.
  Drive().Away(1);
  Drive().Wait(1);
  ASSERT_TRUE(Game::IsPaused()) << "again, while the window was closing";
  Drive().Tap("ContinueButton");
  Await([] { return Time::Scale() == 1; }, 5);
}

TEST_F(BattleCourseTest, ABattleThatWasKilledResumesAtItsStep) {
  Enter(kRoomStage, Unbeatable);
  // The wound is there to be recognised: full health after the relaunch would mean that it was not
  // restored from the file.
  Soldier().HPChange(AddHpType::None, -400'000);
  PlayToStep(2);
  GamePlaySerializer file;
  ASSERT_TRUE(file.Load());
  const std::vector<int> skills = Books().GetSkillSelectIdList();
  const std::vector<BaseItem> drops = Books().GetCurDropItemList();
  // With empty lists the comparisons after the relaunch would prove nothing.
  ASSERT_FALSE(skills.empty() || drops.empty());
  // Play goes on past the save, so the battle must come back as it was when step 2 began, not as
  // it was when killed.
  Drive().Wait(5);
  Kill();

  Launch();
  // Game::Stage() is null until the battle is loaded, so it is tested before the stage is used.
  PlayUntil([] { return Game::Stage() && Stage().IsBegin; });
  EXPECT_EQ(Stage().CurStageId(), kVehicleStage);
  EXPECT_LT(Soldier().GetBloodPercent(), 0.9f);
  EXPECT_EQ(Books().GetSkillSelectIdList(), skills);
  EXPECT_EQ(Books().GetCurDropItemList(), drops);
  GamePlaySerializer rewritten;
  ASSERT_TRUE(rewritten.Load());
  // Resuming saves the step again. The same content shows that nothing was lost or added on the
  // way through the file.
  EXPECT_EQ(rewritten.Data.ToJson().Dump(), file.Data.ToJson().Dump());
}

TEST_F(BattleCourseTest, ABattleEnteredBySkippingSavesItsLaterSteps) {
  Enter(kRoomStage);
  // Set before the move to step 2, so that the save made there is the one under test.
  Game::CurGameParam()->IsSkipStage = true;
  Game::GotoNextStage();
  PlayToStep(2);
  GamePlaySerializer file;
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.Data.StepId, 2);
}

TEST_F(BattleCourseTest, AFileThatCouldNotBeFoughtWithIsNotOffered) {
  Enter(kRoomStage);
  GamePlaySerializer sound;
  ASSERT_TRUE(sound.Load());
  using Data = GamePlaySerializer::SerializerData;
  // Each entry spoils one field of a fresh copy of a good save, so a refusal can be put down to
  // that field.
  const std::pair<const char*, void (*)(Data&)> faults[] = {
      {"no health", [](Data& data) { data.CurHp = 0; }},
      {"no main weapon", [](Data& data) { data.InputProperty.WeaponList.clear(); }},
      {"unknown weapon type", [](Data& data) { data.InputProperty.WeaponList[0].WeaponType = 9; }},
      {"unknown skin", [](Data& data) { data.InputProperty.SkinList.emplace_back(); }},
      {"unknown skill", [](Data& data) { data.SkillIdList = {-5}; }},
      {"unknown step", [](Data& data) { data.StepId = 99; }},
  };
  // Writes the save in its wrapper of version and data, then reads it back with a new serializer.
  const auto loads = [](const Json& version, const Data& data) {
    StorageUtil::Save(GamePlaySerializer::FileName,
                      Json::Object({{"version", version}, {"data", data.ToJson()}}).Dump());
    return GamePlaySerializer().Load();
  };
  for (const auto& [name, spoil] : faults) {
    Data data = sound.Data;
    spoil(data);
    EXPECT_FALSE(loads("1", data)) << name;
  }
  // The version must be a string, but its value is not compared: the number 1 is refused and "any"
  // accepted. The faults above therefore fail on their data.
  EXPECT_FALSE(loads(1, sound.Data));
  EXPECT_TRUE(loads("any", sound.Data));

  // The good save just written is the one offered; answering no deletes it.
  Game::RestoreGame([](bool, int, int, Game::RestoreAnswer restore) { restore(false); });
  EXPECT_FALSE(StorageUtil::Exists(GamePlaySerializer::FileName));
  StorageUtil::Save(GamePlaySerializer::FileName, "{");
  EXPECT_FALSE(GamePlaySerializer().Load());
  // Exactly one error, from the file that is not JSON. The spoilt saves were refused without one.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("load battle.data error")));
}

TEST_F(BattleCourseTest, AStageWithoutItsMarkersStillEnds) {
  Enter(kRoomStage, Unbeatable);
  Scenes::FindOfType<FinishPoint>()->GetNode()->DestroyNow();
  Scenes::FindOfType<SlotMachinePoint>()->GetNode()->DestroyNow();
  PlayToStep(2);
  // One error for each missing marker, in the order they are needed: first the machine, then the
  // way out.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("skill machine"), HasSubstr("finish point")));
}

TEST_F(BattleCourseTest, ARunThatCanComeNoNearerItsGoalStillEnds) {
  Enter(kRoomStage, Unbeatable);
  // Once he runs for the skill machine, something holds him where he is, as a crowd at the ground's edge can.
  const auto legs = [] { return Scenes::FindOfType<PersonControl>()->GetNode()->GetComponent<NavAgent>(); };
  PlayUntil([&] { return legs() && legs()->IsEnabled(); });
  legs()->speed = 0.f;
  // Spelled out because PlayToStep takes no time limit, and a soldier at speed 0 has to be let
  // through within 60.
  PlayUntil([] { return Stage().CurStep() == 2 && Stage().IsBegin; }, 60);
  EXPECT_EQ(Stage().CurStep(), 2);
}

/// The parameter spoils the stage after `kRoomStage`, whose scene row it is handed.
class BrokenStageTest : public BattleTest, public ::testing::WithParamInterface<void (*)(SceneData&)> {};

TEST_P(BrokenStageTest, LeadsBackToTheHall) {
  Enter(kRoomStage);
  // The row is spoilt before GotoNextStage loads it; the room stage already running is not
  // affected.
  GetParam()(const_cast<SceneData&>(Tables().CfgScene.At(kVehicleStage)));
  Game::GotoNextStage();
  Drive().Until("HallWin");
  Drive().Wait(2);
  // Other errors may accompany it, but the failed load itself must be reported once, not tried
  // over and over.
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("cannot be loaded")).Times(1));
  EXPECT_FALSE(Drive().IsShown("BattleWin"));
  // No actor of the abandoned battle may be left in the hall.
  EXPECT_TRUE(Game::Level().Actors().empty());
  // The failed step never replaced the save, so the battle is taken up from the room stage.
  PlayUntil([] { return Game::Stage() && Stage().IsBegin; });
  EXPECT_EQ(Stage().CurStageId(), kRoomStage) << "the last step that loaded is offered again";
}

// The first case leaves the scene row alone and moves the game to step 98, beyond the rows of the
// table. The others keep the row but name a scene that does not exist or a resource type without
// its bundle.
INSTANTIATE_TEST_SUITE_P(NoRowNoSceneNoBundle, BrokenStageTest,
                         ::testing::Values([](SceneData&) { Game::CurGameParam()->StepId = 98; },
                                           [](SceneData& scene) { scene.resName = "nowhere"; },
                                           [](SceneData& scene) { scene.resType = 1; }));

}  // namespace
}  // namespace kestrow

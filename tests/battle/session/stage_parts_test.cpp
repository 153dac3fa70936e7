// The pieces of a stage, each without a battle around it.

#include <gmock/gmock.h>

#include "battle/enemies/strike.h"
#include "battle/session/actors/game_level.h"
#include "battle/session/actors/human.h"
#include "battle/session/game_play_timer.h"
#include "battle/session/result_waiter.h"
#include "battle/session/stage/auto_rotate.h"
#include "battle/session/stage/cover/shelter_manager.h"
#include "battle/session/stage/cover/shlter.h"
#include "battle/session/stage/cover/shlter_be_shoot.h"
#include "battle/session/stage/path_com.h"
#include "battle/session/stage/road/main_vehicle.h"
#include "battle/session/stage/road/plate_manger.h"
#include "battle/session/stage/scene_config.h"
#include "battle/session/stage/scene_points.h"
#include "core/events/event_manager.h"
#include "engine/assets/template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Needs only the engine: each test puts the piece it examines on bare nodes, and expected errors
// are collected with TakeErrors.
class StagePartsTest : public EngineTest {
 protected:
  template <class T>
  static Ref<T> Make(Ref<Node> parent = nullptr) {
    // Without a parent the node stands at the top of the scene, where the managers under test can
    // find it when they load.
    return Node::Create("part", parent)->AddComponent<T>();
  }
};

TEST_F(StagePartsTest, TheRegistryHidesDestroyedActorsAtOnce) {
  GameLevel level;
  const Ref<Actor> owner = level.CreateActor<Actor>(nullptr, false);
  const Ref<Human> first = level.CreateActor<Human>(owner, true), second = level.CreateActor<Human>(first, true);
  // Goes up two links, from the second to the first and on to the owner.
  EXPECT_EQ(&second->GetTopOwner(), owner.Get());
  const int id = first->ActorId;
  first->Destroy();
  // No frame has run since the destruction, so the registry must hide the actor by itself.
  EXPECT_EQ(level.GetActor(id), nullptr);
  EXPECT_THAT(level.GetActors<Human>(), ElementsAre(second));

  level.ClearAll();
  EXPECT_FALSE(owner || second);
  // An unknown id is only reported as an error, which has to be taken and matched here.
  level.RemoveActor(id);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("actor is not in dictionary")));
}

TEST_F(StagePartsTest, AClearSparesWhatItsCallerKeepsAndLiftsItOutOfTheScene) {
  GameLevel level;
  const Ref<Actor> kept = level.CreateActor<Actor>(nullptr, false);
  const Ref<Human> follower = level.CreateActor<Human>(kept, false, Node::Create("follower", Node::Create("scenery")));
  const Ref<Human> stranger = level.CreateActor<Human>(nullptr, false);
  // Noted beforehand, since the actor can no longer be asked after the clear.
  const int strangerId = stranger->ActorId;

  // True means keep. An actor without an owner is its own top owner, so this spares the kept one
  // along with its follower.
  level.ClearExcept([&](Actor& actor) { return &actor.GetTopOwner() == kept.Get(); });
  EXPECT_EQ(level.GetActor(kept->ActorId), kept.Get());
  EXPECT_THAT(level.GetActors<Human>(), ElementsAre(follower));
  // Its node hung below the scenery; lifted out, it no longer goes down with that.
  EXPECT_EQ(follower->GetNode()->Parent(), nullptr);
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(level.Actors().contains(strangerId));
}

TEST_F(StagePartsTest, AWaiterCountsEachItemOnce) {
  ResultWaiter waiter;
  const Action early = waiter.AddItem(), late = waiter.AddItem();
  // Counted twice, this would make up for the item still open, and the action would run as soon as
  // Wait is called.
  early(), early();
  int runs = 0;
  waiter.Wait([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  late(), late();
  EXPECT_EQ(runs, 1);
}

TEST_F(StagePartsTest, TheCountdownAnnouncesEverySecondAndEndsOnce) {
  std::vector<int> heard;
  Events().Register(EventName::EVENT_GAME_PLAY_COUNT_DOWN_TIME, [&](int left) { heard.push_back(left); });
  Events().Register(EventName::EVENT_GAME_PLAY_COUNT_DOWN_FINISH, [&] { heard.push_back(-1); });
  GamePlayTimer timer;
  timer.Init(GamePlayMode::ActivityYear);
  timer.Begin();
  timer.Tick(2.5f);
  // The seconds left are rounded up: 60 - 2.5 = 57.5 is announced as 58.
  EXPECT_THAT(heard, ElementsAre(60, 59, 58));
  // Leaves half a second, so the next tick passes zero and the one after it must add nothing. The
  // -1 stands for the finish event.
  timer.Tick(57);
  heard.clear();
  timer.Tick(1), timer.Tick(1);
  EXPECT_THAT(heard, ElementsAre(0, -1));
}

TEST_F(StagePartsTest, ALayoutGivesOneFinishAndNowAndThenOneExplosive) {
  Template layout("layout");
  // The unnamed pointer only carries the type, so that a call can choose the kind of point without
  // spelling out the lambda's template argument.
  const auto list = [&]<class Point>(const char* name, Point*) {
    const Ref<Node> records = Node::Create(name, layout.Root());
    for (int i = 0; i < 3; ++i) Make<Point>(records);
  };
  list("FinishPointList", static_cast<FinishPoint*>(nullptr));
  list("ExploderList", static_cast<ExploderPoint*>(nullptr));
  list("SlotMachinePointList", static_cast<SlotMachinePoint*>(nullptr));
  // Only the first build has the skill roll, and the slot machines counted below are exactly its
  // three.
  for (int build = 0; build < 200; ++build) SceneConfig::Build(*layout.Root(), /*hasSkillRoll=*/build == 0);
  EXPECT_EQ(Scenes::FindAllOfType<FinishPoint>().size(), 200u);
  EXPECT_EQ(Scenes::FindAllOfType<SlotMachinePoint>().size(), 3u);
  // About one build in five keeps an explosive. The margin is some three standard deviations, as
  // the square root of 200 x 0.2 x 0.8 is about 5.7.
  EXPECT_NEAR(static_cast<double>(Scenes::FindAllOfType<ExploderPoint>().size()), 40, 18);
}

TEST_F(StagePartsTest, CoverIsShotDownLookByLookAndFallsWithEitherHalf) {
  const Ref<Node> node = Assets::Load<Template>("Places/cover")->Instantiate();
  const Ref<Shlter> cover = node->AddComponent<Shlter>();
  // Looked up anew at each call, because a half that is shot down shows another node with its own
  // health.
  const auto shown = [&](const char* half) { return node->Find(half)->GetComponentInChildren<BeShoot>(); };
  cover->UpdateBlood(5000);
  EXPECT_EQ(shown("01")->CurHp, 1949);

  cover->UpdateBlood(1000);
  shown("01")->BeHitted({}, 500);
  EXPECT_EQ(cover->CURRENTHP, 500);
  EXPECT_EQ(shown("01")->GetNode()->Name(), "shelter_60");
  EXPECT_EQ(shown("01")->CurHp, 290) << "the surplus is not carried over";

  cover->Reinforce(1000);
  // More than a plain addition, which would give 500 + 1000 = 1500: the damage is made good as
  // well, back to the full 1000 and then 1000 on top.
  EXPECT_EQ(cover->CURRENTHP, 2000);
  EXPECT_EQ(shown("02")->CurHp, 780 + 1000);
  // Far more than the two hits can take, so the cover can fall only because one half has reached
  // its last look.
  cover->CURRENTHP = 100'000;
  for (int look = 0; look < 2; ++look) shown("01")->BeHitted({}, 2000);
  EXPECT_EQ(shown("01")->GetNode()->Name(), "shelter_0");
  EXPECT_EQ(cover->CURRENTHP, 0);
}

TEST_F(StagePartsTest, ABrokenPartSpoilsTheStopPointsBehindIt) {
  for (const int id : {3, 4, 5}) Make<AIStopPoint>()->Id = id;
  ShelterManager places;
  // Collects the stop points from the scene, so they have to exist before this call.
  places.Load();
  const Ref<MeshPoint> wall = Make<MeshPoint>();
  wall->StopPointIdList = {3, 5};
  // The part hangs below the wall, whose list names the stop points that fall with it.
  const Ref<ShlterBeShoot> part = Make<ShlterBeShoot>(wall->GetNode());
  part->CurHp = 10;
  part->BeHitted({}, 9);
  EXPECT_FALSE(places.EnemyStopPointList[0]->IsInvalid);
  part->BeHitted({}, 1);
  // The last point of health breaks the part: 3 and 5 are spoiled, while 4, which is not listed,
  // stays valid.
  for (const auto& point : places.EnemyStopPointList) EXPECT_EQ(point->IsInvalid, point->Id != 4);
  // Already broken, so a second attempt reports that nothing changed.
  EXPECT_FALSE(part->SetBroken());
}

TEST_F(StagePartsTest, TheRoadStaysWholeAndStopsWithTheStationUnderTheVehicle) {
  for (int i = 0; i < 8; ++i) Make<PlatePoint>();
  const Ref<PlatePoint> station = Make<PlatePoint>();
  station->Type = PlateType::PetrolStation;
  ShelterManager places;
  PlateManger road(places);
  road.Load();
  const Ref<Node> wreck = Node::Create("del", road.Ring().front()->GetNode());
  road.StartMove();
  int arrivals = 0;
  for (int step = 0; step < 1500; ++step) {
    // By now the plates have been moving for a while, so the station is called from the middle of
    // a run.
    if (step == 700) road.GotoPetroStation([&] { ++arrivals; });
    road.FixedStep();
    // Checked at every step, so that a gap cannot open even for a moment when a plate moves from
    // one end to the other.
    for (size_t i = 1; i < road.Ring().size(); ++i) {
      const Node &near = *road.Ring()[i - 1]->GetNode(), &far = *road.Ring()[i]->GetNode();
      ASSERT_TRUE(far.IsActive());
      ASSERT_NEAR(far.Position().z - near.Position().z, PlateManger::Dis, 0.05f);
    }
  }
  EXPECT_FALSE(wreck);
  EXPECT_EQ(arrivals, 1);
  EXPECT_NEAR(station->GetNode()->Position().z, 0, 0.01f);
}

TEST_F(StagePartsTest, AMissingStationCountsAsReached) {
  ShelterManager places;
  bool hasArrived = false;
  // The road is a temporary that is gone after this statement, so the callback has to run within
  // the call.
  PlateManger(places).GotoPetroStation([&] { hasArrived = true; });
  EXPECT_TRUE(hasArrived);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StagePartsTest, TheVehicleRollsInToItsPlaceWhateverTimePassesMeanwhile) {
  const Ref<MainVehicle> vehicle = Make<MainVehicle>();
  int arrivals = 0, departures = 0;
  vehicle->Prepare();
  vehicle->Appear([&] { ++arrivals; });
  RunSeconds(1.3f);
  ASSERT_EQ(vehicle->State(), MainVehicle::MoveState::Braking);
  // Real time jumps while the vehicle brakes. Movement measured by that clock would throw it off
  // its place.
  mEngine->SkipRealTime(30);
  RunSeconds(2);
  EXPECT_NEAR(vehicle->GetNode()->Position().z, 0, 0.001f);
  vehicle->Rush([&] { ++departures; });
  RunSeconds(3);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(departures, 1);
}

TEST_F(StagePartsTest, PropsTurnOnGameTime) {
  const Ref<Node> prop = Make<AutoRotate>()->GetNode();
  RunSeconds(1);
  Time::SetScale(0);
  RunSeconds(1);
  // One second of turning gives 20 degrees. The second at scale zero adds nothing, where real time
  // would have made it 40.
  EXPECT_NEAR(prop->Euler().y, 20, 0.5f);
}

TEST_F(StagePartsTest, APathIsFollowedRoundAndRound) {
  const Ref<BezierCurve> square = Make<BezierCurve>();
  square->points = {{{0, 0, 0}}, {{4, 0, 0}}, {{4, 0, 4}}, {{0, 0, 4}}};
  square->resolution = 1;
  // Adds the fourth side, which makes a round 16 long instead of 12.
  square->close = true;
  const Ref<PathCom> path = square->GetNode()->AddComponent<PathCom>();
  const Ref<Node> runner = Node::Create("runner");
  path->Init(runner, 0.5f);
  int rounds = 0;
  for (int step = 0; step < 4; ++step) path->DoUpdateMove({});
  // Four steps of 0.5 make 2, half of the first side.
  EXPECT_NEAR(Distance(runner->Position(), Vec3(2, 0, 0)), 0, 0.001f);
  for (int step = 0; step < 70; ++step) path->DoUpdateMove([&] { ++rounds; });
  // A round takes 32 steps of 0.5, so the 74 steps in all pass the start at 32 and 64.
  EXPECT_EQ(rounds, 2);
}

}  // namespace
}  // namespace kestrow

/*
 * Builds navigation meshes over a flat floor with box obstacles and sends agents across it. Most
 * tests place the obstacles first, build, and then run frames while they watch the agents'
 * positions; others ask for paths without walking them. Agents usually travel between two points
 * 10 metres apart on either side of the origin, where a wall can stand in their way. The last test
 * leaves meshes aside and compares the list of sources with a walk through the scene.
 */
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

/// A floor of 20 by 20 metres round the origin.
class NavTest : public EngineTest {
 protected:
  // The ground is declared further down, but it is ready here: member initialisers run before the
  // constructor's body.
  NavTest() { mGround->AddComponent<NavMeshSource>()->floor = {20, 20}; }

  void AddWall(float width) {
    const Ref<BoxCollider> wall = Node::Create("wall", mGround)->AddComponent<BoxCollider>();
    // Centred on the origin, the wall spans half its width to either side in x and 0.25 to either
    // side in z.
    wall->size = {width, 4, 0.5f};
  }
  void Build() { Service<NavWorld>().Build(kZero, kBox); }
  static Ref<NavAgent> AgentAt(Vec3 position) {
    const Ref<NavAgent> agent = Node::Create("agent")->AddComponent<NavAgent>();
    agent->Warp(position);
    return agent;
  }
  static Vec3 PlaceOf(const Ref<NavAgent>& agent) { return agent->GetNode()->Position(); }

  const Vec3 kBox{30, 10, 30};
  const Vec3 kNear{0, 0, -5};
  const Vec3 kFar{0, 0, 5};
  Ref<Node> mGround = Node::Create("ground");
};

TEST_F(NavTest, AnAgentWalksRoundAWallAtItsSpeedAndStopsOnItsGoal) {
  AddWall(6);
  Build();
  const Ref<NavAgent> agent = AgentAt(kNear);
  ASSERT_TRUE(agent->SetDestination(kFar));
  for (int frame = 0; frame < 400; ++frame) {
    const Vec3 before = PlaceOf(agent);
    RunFrames();
    const Vec3 at = PlaceOf(agent);
    // One frame is a sixtieth of a second; the 5% allows for rounding and small corrections.
    ASSERT_LE(Distance(before, at), agent->speed / 60 * 1.05f);
    // The bounds are those of the wall 6 metres wide: 3 in x and 0.25 in z.
    ASSERT_FALSE(std::abs(at.x) < 3 && std::abs(at.z) < 0.25f) << "inside the wall";
  }
  EXPECT_LT(Distance(PlaceOf(agent), kFar), 0.1f);
  EXPECT_FALSE(agent->HasPath());
}

TEST_F(NavTest, PathsAmongScatteredPropsAreNearlyStraight) {
  for (const Vec3& at :
       {Vec3(-2.9f, 0, -4), Vec3(2.3f, 0, -1), Vec3(-1, 0, 2), Vec3(4, 0, 2), Vec3(0, 0, -7), Vec3(-5, 0, 5)}) {
    const Ref<BoxCollider> prop = Node::Create("prop", mGround)->AddComponent<BoxCollider>();
    prop->center = at;
    prop->size = {1.2f, 2, 0.7f};
  }
  Build();
  for (float fromX = -6; fromX <= 6; ++fromX) {
    for (float toX = -6; toX <= 6; ++toX) {
      const Vec3 from{fromX, 0, -9}, to{toX, 0, 8};
      Vec3 at = from;
      float length = 0;
      for (const Vec3& corner : Service<NavWorld>().Mesh()->FindPath(from, to).corners)
        length += Distance(std::exchange(at, corner), corner);
      // Without a path the point would still be the start, at least 17 metres away, and a length
      // of 0 would pass the next check.
      ASSERT_LT(Distance(at, to), 0.1f);
      EXPECT_LT(length, 1.15f * Distance(from, to)) << fromX << " to " << toX;
    }
  }
}

TEST_F(NavTest, PathsSayHowFarTheyGet) {
  const Ref<NavAgent> agent = AgentAt(kNear);
  EXPECT_FALSE(agent->SetDestination(kFar)) << "there is no mesh yet";
  Build();
  EXPECT_EQ(agent->CalculatePath(kFar), NavPathStatus::Complete);
  // This point lies far off the floor, which ends 10 metres from the origin.
  EXPECT_EQ(agent->CalculatePath({0, 0, 40}), NavPathStatus::Invalid);

  // A wall of 30 metres cuts the floor of 20 in two, so the far side can no longer be reached.
  AddWall(30);
  Service<NavWorld>().BuildAsync(kZero, kBox);
  EXPECT_EQ(agent->CalculatePath(kFar), NavPathStatus::Complete) << "the old mesh serves meanwhile";
  RunSeconds(0.5f);
  EXPECT_EQ(agent->CalculatePath(kFar), NavPathStatus::Partial);
  Service<NavWorld>().BuildAsync(kZero, kBox);
  // A build from unchanged sources must not even begin.
  EXPECT_FALSE(Service<NavWorld>().IsBuilding()) << "nothing has changed";
}

TEST_F(NavTest, AStoppedOrPausedAgentKeepsItsWalkForLater) {
  Build();
  const Ref<NavAgent> agent = AgentAt(kNear);
  agent->SetDestination(kFar);
  RunSeconds(0.5f);
  const auto expectStill = [&] {
    const Vec3 before = PlaceOf(agent);
    RunSeconds(1);
    EXPECT_EQ(PlaceOf(agent), before);
  };
  Time::SetScale(0);
  expectStill();
  Time::SetScale(1);
  agent->SetStopped(true);
  // The agent may take a moment to brake, whereas the paused game above has to hold it at once;
  // only then is an exact comparison fair.
  RunSeconds(0.5f);
  expectStill();
  agent->SetStopped(false);
  // No new destination is given: the agent resumes the walk it had.
  RunSeconds(4);
  EXPECT_LT(Distance(PlaceOf(agent), kFar), 0.1f);
}

TEST_F(NavTest, AgentsThatMeetHeadOnPassEachOther) {
  Build();
  const Ref<NavAgent> one = AgentAt(kNear), other = AgentAt(kFar);
  one->SetDestination(kFar);
  other->SetDestination(kNear);
  // Starts at the distance between the two agents, which walk the same line towards each other.
  float closest = 10;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    closest = std::min(closest, Distance(PlaceOf(one), PlaceOf(other)));
  }
  EXPECT_GT(closest, 0.15f);
  EXPECT_LT(Distance(PlaceOf(one), kFar), 0.1f);
  EXPECT_LT(Distance(PlaceOf(other), kNear), 0.1f);
}

// The mesh's triangles come in the order of the sources, so the sources must be found as a walk down the scene would.
TEST_F(NavTest, SourcesAreListedInTheOrderOfTheTreeWithoutInactiveOrDestroyedOnes) {
  // The reference order: a fresh search of the scene.
  const auto walked = [] {
    std::vector<NavMeshSource*> found;
    for (const Ref<NavMeshSource>& source : Scenes::FindAllOfType<NavMeshSource>()) found.push_back(source.Get());
    return found;
  };
  const Ref<Node> late = Node::Create("late", mGround), early = Node::Create("early", mGround);
  late->AddComponent<NavMeshSource>();
  const Ref<NavMeshSource> deep = Node::Create("deep", early)->AddComponent<NavMeshSource>();
  early->AddComponent<NavMeshSource>();
  early->AddComponent<NavMeshSource>();
  // Moves this node behind its sibling, so the order in the tree differs from the order of
  // creation. The ground is moved behind the other root below for the same reason.
  late->SetSiblingIndex(INT32_MAX);
  const Ref<Node> otherRoot = Node::Create("other");
  otherRoot->AddComponent<NavMeshSource>();
  mGround->SetSiblingIndex(INT32_MAX);
  // One each on the ground, late, deep and other, and two on early.
  ASSERT_EQ(NavMeshSource::InTree().size(), 6u);
  EXPECT_EQ(NavMeshSource::InTree(), walked());

  early->SetActive(false);
  // Switching early off hides its own two sources and the one on its child.
  EXPECT_EQ(NavMeshSource::InTree().size(), 3u);
  EXPECT_EQ(NavMeshSource::InTree(), walked());
  early->SetActive(true);
  deep->GetNode()->DestroyNow();
  // A root that becomes a child takes its source to a new place in the order.
  otherRoot->SetParent(late);
  EXPECT_EQ(NavMeshSource::InTree().size(), 5u);
  EXPECT_EQ(NavMeshSource::InTree(), walked());
}

}  // namespace
}  // namespace kestrow

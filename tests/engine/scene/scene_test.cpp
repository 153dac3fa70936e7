/*
 * Drives nodes, components, scenes, signals, time and touches through the calls a game would make,
 * and checks what each call does at once and what waits for the next frame. Most tests hang a
 * Probe on a node: its hooks write to the shared log gCalls or raise counters, and a handler can
 * be put in to act from inside a frame. TakeCalls empties the log, so each expectation on it
 * covers only the calls since the one before.
 */
#include <gmock/gmock.h>

#include "base/signal.h"
#include "engine/scene/device/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using SceneTest = EngineTest;

std::vector<std::string> gCalls;
std::vector<std::string> TakeCalls() { return std::exchange(gCalls, {}); }

struct Probe : Component {
  void Note(const std::string& hook) { gCalls.push_back(GetNode()->Name() + "." + hook); }
  // Clone copies the fields listed here and points references inside the copied tree at their
  // copies. The counters are left out, so they start from zero in a clone.
  void Describe(Fields& f) override {
    f("target", target);
    f("others", others);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  // The count goes up before the handler runs, so a handler sees its own frame included. A probe
  // with no handler set just counts.
  void OnFrame() override { ++frames, onFrame(); }
  void OnFixedStep() override { ++fixedSteps; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Count() { ++counted; }

  Ref<Node> target;
  std::vector<Ref<Probe>> others;
  Action onFrame;
  int frames = 0, fixedSteps = 0, counted = 0;
};

// Without a parent the node becomes a root. The create and enable hooks have already run by the
// time this returns, if the node is active.
Ref<Probe> MakeProbe(const std::string& name, Ref<Node> parent = nullptr) {
  return Node::Create(name, parent)->AddComponent<Probe>();
}

TEST_F(SceneTest, HooksRunInsideTheCallsThatCauseThem) {
  const Ref<Node> parent = MakeProbe("a")->GetNode();
  MakeProbe("b", parent);
  EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
  RunFrames(2);
  // Start waits for the first frame and comes once, although two frames ran.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start"));
  parent->SetActive(false);
  parent->SetActive(true);
  RunFrames();
  // Switching the parent off and on reaches the child too, parent first, and does not bring a
  // second start.
  EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable"));
  parent->Clone()->SetName("copy");
  // In a clone the child is created before its parent, but enabling goes from the parent down. The
  // names are still the old ones because SetName is called only after Clone has returned.
  EXPECT_THAT(TakeCalls(), ElementsAre("b.create", "a.create", "a.enable", "b.enable"));
  parent->Destroy();
  // Destroy only marks the node; the reference holds until the frame has run.
  EXPECT_TRUE(parent);
  RunFrames();
  EXPECT_FALSE(parent);
  // The clone's starts come before the destruction, and the whole tree is disabled before the
  // first node in it is destroyed.
  EXPECT_THAT(TakeCalls(), ElementsAre("copy.start", "b.start", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(SceneTest, StaleRefTestsFalseThrowsAndStaysAKey) {
  const Ref<Node> node = Node::Create("gone");
  const std::map<Ref<Node>, int> scores{{node, 7}};
  node->DestroyNow();
  RunFrames();
  // A new node made after the old one is gone must not be taken for it, even if it reuses the same
  // storage.
  const Ref<Node> successor = Node::Create("takes the slot");
  EXPECT_FALSE(node);
  EXPECT_THROW(node->Name(), DeadRefError);
  // The dead reference keeps its place in the map's order, so its entry can still be found.
  EXPECT_EQ(scores.at(node), 7);
  EXPECT_FALSE(scores.contains(successor));
}

TEST_F(SceneTest, HandlerMayDestroyItsOwnNodeAndGoOn) {
  const Ref<Probe> probe = MakeProbe("a");
  int framesSeenAfterwards = 0;
  // The raw pointer is needed because a Ref would throw once the node is destroyed, while the
  // handler still reads the component afterwards.
  probe->onFrame = [&, self = probe.Get()] {
    self->GetNode()->DestroyNow();
    framesSeenAfterwards = self->frames;
  };
  RunFrames(3);
  EXPECT_FALSE(probe);
  // One means that the handler ran in the first of the three frames and never again.
  EXPECT_EQ(framesSeenAfterwards, 1);
}

TEST_F(SceneTest, ExceptionEndsOnlyItsOwnCallback) {
  MakeProbe("bad")->onFrame = [] { throw std::runtime_error("boom"); };
  const Ref<Probe> good = MakeProbe("good");
  RunFrames(2);
  EXPECT_EQ(good->frames, 2);
  // One error for each of the two frames: throwing neither switches the component off nor keeps it
  // from being called again.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom"), HasSubstr("boom")));
}

TEST_F(SceneTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
  const Ref<Probe> outsider = MakeProbe("outside");
  const Ref<Probe> root = MakeProbe("root");
  const Ref<Probe> child = MakeProbe("child", root->GetNode());
  root->target = child->GetNode();
  root->others = {child, outsider};
  root->counted = 5;
  const Ref<Node> copy = root->GetNode()->Clone();
  const Ref<Probe> copied = copy->GetComponent<Probe>();
  EXPECT_TRUE(copied->target == copy->Find("child"));
  EXPECT_TRUE(copied->others[0] == copy->Find("child")->GetComponent<Probe>());
  // The outsider is not part of the copied tree, so the copy refers to the same probe as the root
  // does.
  EXPECT_TRUE(copied->others[1] == outsider);
  EXPECT_EQ(copied->counted, 0);
}

TEST_F(SceneTest, DelegatesCompareByObjectAndMethodAndDieWithTheObject) {
  const Ref<Probe> first = MakeProbe("a"), second = MakeProbe("b");
  Signal<> signal;
  signal.Add(first, &Probe::Count);
  signal.Add(second, &Probe::Count);
  // This delegate is built afresh and still removes the one added above, since the two name the
  // same object and method.
  signal.Remove({first, &Probe::Count});
  signal();
  EXPECT_EQ(first->counted, 0);
  EXPECT_EQ(second->counted, 1);
  // Lets the count be read after the destruction, where `second` would throw. No frame runs in
  // between.
  const Probe* memory = second.Get();
  second->DestroyNow();
  signal();
  EXPECT_EQ(memory->counted, 1);
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndFramesDoNot) {
  const Ref<Probe> probe = MakeProbe("a");
  RunSeconds(1);
  // A fixed step is 0.02 s of scaled time, so one second holds 50 of them beside its 60 frames.
  EXPECT_EQ(probe->fixedSteps, 50);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(probe->fixedSteps, 50);
  EXPECT_EQ(probe->frames, 120);
  EXPECT_FLOAT_EQ(Time::Now(), 1);
  EXPECT_FLOAT_EQ(Time::RealNow(), 2);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsWhatItIsToldTo) {
  const Ref<Node> parent = Node::Create("parent"), node = Node::Create("node");
  parent->SetLocalPose({10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
  EXPECT_LT(Distance(parent->Forward(), kRight), 1e-5f);
  node->SetPosition({0, 0, 1});
  node->SetParent(parent, Keep::LocalPose);
  // The local point (0, 0, 1) is doubled by the scale to (0, 0, 2), turned by 90 degrees to (2, 0,
  // 0) and moved by 10 to x = 12.
  EXPECT_LT(Distance(node->Position(), {12, 0, 0}), 1e-4f);
  // By default the world pose is kept, so the new local values take over the old parent's position
  // and scale.
  node->SetParent(nullptr);
  EXPECT_LT(Distance(node->LocalPosition(), {12, 0, 0}), 1e-4f);
  EXPECT_LT(Distance(node->LocalScale(), Vec3(2)), 1e-5f);
  // Angles come back between 0 and 360, so -30 is read as 330.
  EXPECT_LT(Distance(ToEuler(FromEuler({-30, 200, 10})), {330, 200, 10}), 1e-3f);
  // A positive turn about x tips the forward direction down.
  EXPECT_LT((FromEuler({30, 0, 0}) * kForward).y, 0);
}

std::string RootNames() {
  std::string names;
  for (const Ref<Node>& root : Scenes::Roots()) names += root->Name();
  return names;
}

// Roots that leave from the front, the middle and the end, past the point where their places are reclaimed, must leave
// the others in order, and a root's index and moves must count only the roots that are there.
TEST_F(SceneTest, RootsKeepTheirOrderAsOthersComeAndGo) {
  // Roots that are there before the test are kept as a prefix, so the checks don't depend on how
  // many there are.
  const std::string before = RootNames();
  const Ref<Node> holder = Node::Create("holder");
  std::vector<Ref<Node>> roots;
  for (char name = 'a'; name <= 'j'; ++name) roots.push_back(Node::Create(std::string(1, name)));
  const int first = roots[0]->SiblingIndex();
  roots[0]->SetParent(holder);
  roots[4]->SetParent(holder);
  roots[9]->DestroyNow();
  EXPECT_EQ(RootNames(), before + "holderbcdfghi");
  EXPECT_EQ(roots[1]->SiblingIndex(), first);
  // The list from `first` on is now b, c, d, f, so f has moved up from place 5 to place 3.
  EXPECT_EQ(roots[5]->SiblingIndex(), first + 3);
  roots[8]->SetSiblingIndex(first);
  EXPECT_EQ(RootNames(), before + "holderibcdfgh");
  for (const int index : {1, 2, 3, 5}) roots[index]->SetParent(holder);
  // Coming back as a root puts e at the end, not at its old place.
  roots[4]->SetParent(nullptr);
  EXPECT_EQ(RootNames(), before + "holderighe");
  EXPECT_EQ(roots[4]->SiblingIndex(), first + 3);
  // Six nodes went to the holder, a, e, b, c, d and f, and e has left again.
  EXPECT_EQ(holder->ChildCount(), 5);
}

std::string ChildNames(const Node& parent) {
  std::string names;
  for (const Ref<Node>& child : parent.Children()) names += child->Name();
  return names;
}

// Children that leave a long list from near its front, its middle and its end, until it is empty, must leave the others
// in order and by index, and new ones must join at the end.
TEST_F(SceneTest, ChildrenKeepTheirOrderAsOthersLeave) {
  const Ref<Node> parent = Node::Create("parent");
  std::vector<Ref<Node>> children;
  for (char name = 'a'; name <= 'h'; ++name) children.push_back(Node::Create(std::string(1, name), parent));
  children[1]->SetParent(nullptr);
  children[0]->DestroyNow();
  children[6]->SetParent(nullptr);
  children[3]->SetParent(nullptr);
  EXPECT_EQ(ChildNames(*parent), "cefh");
  EXPECT_EQ(parent->Child(1)->Name(), "e");
  EXPECT_EQ(children[5]->SiblingIndex(), 2);
  // Four children are left, so 3 is the last valid index.
  EXPECT_THROW(parent->Child(4), std::out_of_range);
  children[7]->SetSiblingIndex(0);
  children[1]->SetParent(parent);
  EXPECT_EQ(ChildNames(*parent), "hcefb");
  for (const int index : {2, 4, 5, 1}) children[index]->SetParent(nullptr);
  EXPECT_EQ(ChildNames(*parent), "h");
  children[7]->SetParent(nullptr);
  EXPECT_EQ(parent->ChildCount(), 0);
  // A list that has been emptied must take children again.
  children[3]->SetParent(parent);
  EXPECT_EQ(ChildNames(*parent), "d");
}

// The world rotation is kept between calls, so each way of moving a node or one above it must reach the nodes below.
TEST_F(SceneTest, WorldRotationFollowsEveryChangeAbove) {
  const Ref<Node> top = Node::Create("top"), middle = Node::Create("middle", top), leaf = Node::Create("leaf", middle);
  const Ref<Node> other = Node::Create("other");
  other->SetLocalEuler({0, 0, 90});
  leaf->SetLocalEuler({0, 30, 0});
  const auto expectTurn = [&](Vec3 forward, const char* after) {
    EXPECT_LT(Distance(leaf->Forward(), forward), 1e-5f) << after;
    const Quat chain = (leaf->Parent() ? leaf->Parent()->Rotation() : Quat(1, 0, 0, 0)) * leaf->LocalRotation();
    // Compared without tolerance: the kept rotation must equal, to the bit, the parent's rotation
    // times the local one.
    EXPECT_EQ(leaf->Rotation(), chain) << after;
  };
  expectTurn(FromEuler({0, 30, 0}) * kForward, "at first");
  top->SetLocalEuler({0, 60, 0});
  // The turns about y add up: 60 from the top and 30 of its own make 90, which faces right.
  expectTurn(kRight, "the top turned");
  middle->SetLocalPose(kZero, FromEuler({0, -90, 0}), kOne);
  // 60 - 90 + 30 leaves no turn at all.
  expectTurn(kForward, "the middle turned back");
  middle->SetParent(other, Keep::LocalPose);
  expectTurn(FromEuler({0, 0, 90}) * FromEuler({0, -90, 0}) * FromEuler({0, 30, 0}) * kForward, "a new parent");
  leaf->SetRotation(FromEuler({0, 45, 0}));
  expectTurn(FromEuler({0, 45, 0}) * kForward, "set in the world");
  other->SetLocalRotation(Quat(1, 0, 0, 0));
  // The leaf's local rotation was worked out under a parent turned by 90 degrees. With that turn
  // gone, the leaf's world rotation loses it as well.
  EXPECT_LT(Distance(leaf->Forward(), FromEuler({0, 0, -90}) * FromEuler({0, 45, 0}) * kForward), 1e-5f);
}

TEST_F(SceneTest, SingleLoadEndsLaterAndSparesPersistentRoots) {
  UseContent(
      {{"Scenes/A.xml", "<scene><node name='rock'/></scene>"}, {"Scenes/B.xml", "<scene><node name='tree'/></scene>"}});
  const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
  Scenes::KeepAcrossLoads(kept);
  const Operation load = Scenes::Load("A");
  EXPECT_FALSE(load.IsDone());
  // Asked for while the single load is still pending; clearing the old scene must not take B's
  // nodes along.
  Scenes::Load("B", SceneLoad::Additive);
  RunFrames();
  EXPECT_TRUE(load.IsDone() && kept && !lost && Scenes::Find("rock") && Scenes::Find("tree"));
  Scenes::Unload("B");
  // Unload acts at once, with no frame in between, and removes only the nodes of B.
  EXPECT_TRUE(Scenes::Find("rock") && !Scenes::Find("tree"));
}

TEST_F(SceneTest, QuickTapIsSeenInTwoFrames) {
  // Press and release both come before a frame has run. The phases are handed out one per frame,
  // so code that looks once a frame cannot miss the tap.
  Input::Press({5, 5});
  Input::Release();
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    RunFrames();
    EXPECT_EQ(Input::Finger().value().phase, phase);
  }
  RunFrames();
  EXPECT_FALSE(Input::Finger());
}

}  // namespace
}  // namespace kestrow

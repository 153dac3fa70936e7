/*
 * Checks animation on two levels. AnimatorTest loads controllers from XML and runs whole frames,
 * watching fields, messages and states through a Beacon beside the animator. PoseTest builds clips
 * in code and advances the animator directly, so that bone positions can be compared with worked
 * numbers.
 */
#include "engine/anim/animator.h"

#include "engine/anim/clip_player.h"
#include "engine/assets/template.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

// Records what an animator does to its node: the animated value, how often fields were written,
// and the messages heard, each followed by a space.
struct Beacon : Component {
  void Describe(Fields& f) override { f("glow", glow); }
  void OnFieldsChanged() override { ++changes; }
  void OnMessage(const Message& message) override { heard += std::string(message.name) + " "; }

  float glow = 0;
  int changes = 0;
  std::string heard;
};
KESTROW_COMPONENT(Beacon);

class AnimatorTest : public EngineTest {
 protected:
  // The references are fetched anew with each build, since they belong to the instance just made.
  void Build(const std::string& controller) {
    UseContent(
        {{"c.xml", controller}, {"t.xml", R"(<node><Beacon/><Animator controller="c"/><node name="Panel"/></node>)"}});
    mRoot = Assets::Load<Template>("t")->Instantiate();
    mAnimator = mRoot->GetComponent<Animator>();
    mBeacon = mRoot->GetComponent<Beacon>();
  }

  Ref<Node> mRoot;
  Ref<Animator> mAnimator;
  Ref<Beacon> mBeacon;
};

// Shut has no clip and is where the animator begins. Open leaves for Shut when its clip has run to
// its end. The trigger leads to Open from any state; mode 2 leads to Hum, except from Open. A
// state without a clip attribute uses the clip of its own name.
constexpr char kDoor[] = R"(<controller>
  <trigger name="open"/> <int name="mode"/>
  <clip name="Open" length="0.5">
    <track field="Beacon.glow" keys="0: 2; 0.5: 4"/> <track node="Panel" field="scale" keys="0: 0; 0.5: 1"/>
    <event time="0" name="Begin"/> <event time="0.5" name="End"/>
  </clip>
  <clip name="Hum" loop="true" length="0.25"><event time="0.1" name="Tick"/></clip>
  <state name="Shut" clip=""/>
  <state name="Open"><to state="Shut" exit="1"/></state>
  <state name="Hum"/>
  <any state="Open" when="open"/> <any state="Hum" when="mode==2" except="Open"/>
</controller>)";

TEST_F(AnimatorTest, ATriggerPlaysAClipOnceWithItsFieldsAndEvents) {
  Build(kDoor);
  mAnimator->SetTrigger("open");
  // An unknown trigger and a layer that does not exist are ignored.
  mAnimator->SetTrigger("unknown");
  mAnimator->SetLayerWeight(7, 1);
  // 15 frames are 0.25 seconds, half of the clip, so glow is halfway from 2 to 4. The fields are
  // reported once per frame, and End at 0.5 has not yet come.
  RunFrames(15);
  EXPECT_NEAR(mBeacon->glow, 3, 1e-4);
  EXPECT_EQ(mBeacon->changes, 15);
  EXPECT_EQ(mBeacon->heard, "Begin ");

  RunSeconds(1);
  EXPECT_EQ(mBeacon->heard, "Begin End ");
  EXPECT_EQ(mAnimator->StateName(), "Shut");
  EXPECT_EQ(mRoot->Find("Panel")->LocalScale(), kOne);
}

TEST_F(AnimatorTest, LoopsRepeatTheirEventsAndThoseAddedLaterAtTheAnimatorsSpeed) {
  Build(kDoor);
  mAnimator->AddEvent("Hum", 0.2f, "Tock");
  mAnimator->SetInteger("mode", 2);
  mAnimator->SetSpeed(2);
  // At double speed 15 frames cover 0.5 seconds of the clip, two rounds of 0.25 with both events
  // in each.
  RunFrames(15);
  EXPECT_EQ(mBeacon->heard, "Tick Tock Tick Tock ");
  EXPECT_EQ(mAnimator->ClipLength("Hum"), 0.25f);
  // Clip names are case sensitive, and an unknown clip has length 0.
  EXPECT_EQ(mAnimator->ClipLength("hum"), 0);
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorRunsWhileTheGameStands) {
  Build(kDoor);
  Time::SetScale(0);
  mAnimator->Play("Open");
  EXPECT_EQ(mBeacon->glow, 2) << "the first frame shows at once";
  RunFrames(40);
  EXPECT_EQ(mBeacon->glow, 2);
  mAnimator->SetRealTime(true);
  // 40 frames are about 0.67 seconds, enough to pass the clip's end at 0.5.
  RunFrames(40);
  EXPECT_EQ(mBeacon->glow, 4);
}

TEST_F(AnimatorTest, DisablingFreezesDeactivatingRewindsAndAHandlerMayDestroy) {
  Build(kDoor);
  mAnimator->Play("Open");
  mAnimator->SetEnabled(false);
  RunSeconds(1);
  EXPECT_EQ(mAnimator->StateName(), "Open");
  mAnimator->SetEnabled(true);
  mRoot->SetActive(false);
  mRoot->SetActive(true);
  EXPECT_EQ(mAnimator->StateName(), "Shut");

  // The handler destroys the animator's own node while the animator is delivering the event. The
  // reference then reads as empty.
  mAnimator->OnEvent.Add([&](const ClipEvent&) { mRoot->DestroyNow(); });
  mAnimator->Play("Open");
  RunSeconds(1);
  EXPECT_FALSE(mRoot);
}

// The state has no clip of its own name, so the whole controller fails to load, with a single
// error.
TEST_F(AnimatorTest, AControllerThatNamesAMissingClipIsRefused) {
  UseContent({{"c.xml", R"(<controller><state name="Run"/></controller>)"}});
  EXPECT_FALSE(Assets::Load<AnimatorController>("c"));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AnimatorTest, AClipPlayerStartsItsDefaultClip) {
  UseContent({{"c.xml", kDoor}, {"t.xml", R"(<node><Beacon/><ClipPlayer clips="c" play="Open"/></node>)"}});
  const Ref<Node> root = Assets::Load<Template>("t")->Instantiate();
  EXPECT_TRUE(root->GetComponent<ClipPlayer>()->IsPlaying());
  RunSeconds(1);
  EXPECT_FALSE(root->GetComponent<ClipPlayer>()->IsPlaying());
  EXPECT_EQ(root->GetComponent<Beacon>()->glow, 4);
}

/// Two bones, `hip` > `arm`, and clips that each hold some of them at one x.
class PoseTest : public EngineTest {
 protected:
  PoseTest() {
    // The arm's rest position, set before the controller is attached. A bone that the playing clip
    // lacks returns to this -1.
    mArm->SetLocalPosition({-1, 0, 0});
    ClipSet set;
    set.clips = {Hold("low", {"hip", "arm"}, 2), Hold("high", {"hip", "arm"}, 10), Hold("hipOnly", {"hip"}, 6)};
    const auto controller = AnimatorController::OfClips(set);
    // The second layer has the same states as the first but moves only the arm.
    controller->layers.push_back(controller->layers[0]);
    controller->layers[1].mask = {"arm"};
    mAnimator->SetController(controller);
  }

  static std::shared_ptr<const Clip> Hold(std::string name, std::vector<std::string> bones, float x) {
    auto clip = std::make_shared<Clip>();
    clip->name = name;
    clip->length = 1;
    // A single key at time 0 keeps the bone at x for the whole clip, so only blending can change
    // the result.
    for (const std::string& bone : bones) clip->bones.push_back({bone, BoneTrack::Position, {{0}, {Vec4(x, 0, 0, 0)}}});
    return clip;
  }

  // Advances the animator without running frames and returns the local x of hip and arm.
  Vec2 After(float seconds) {
    mAnimator->Advance(seconds);
    return {mHip->LocalPosition().x, mArm->LocalPosition().x};
  }

  Ref<Node> mRoot = Node::Create("figure");
  Ref<Node> mHip = Node::Create("hip", mRoot);
  Ref<Node> mArm = Node::Create("arm", mHip);
  Ref<Animator> mAnimator = mRoot->AddComponent<Animator>();
};

TEST_F(PoseTest, StatesBlendAndAnInterruptedBlendGoesOnFromWhereItWas) {
  // Under an upper layer, and as the top layer, which keeps what it shows in another way.
  for (const float upperWeight : {1.f, 0.f}) {
    mAnimator->SetLayerWeight(1, upperWeight);
    mAnimator->Play("low");
    EXPECT_EQ(After(0), Vec2(2, 2)) << upperWeight;
    mAnimator->CrossFade("high", 1);
    // A quarter of the way from 2 to 10.
    EXPECT_EQ(After(0.25f), Vec2(4, 4)) << upperWeight;
    mAnimator->CrossFade("hipOnly", 1);
    EXPECT_EQ(After(0), Vec2(4, 4)) << upperWeight;
    mAnimator->CrossFade("low", 1);
    EXPECT_EQ(After(0), Vec2(4, 4)) << upperWeight << ": a blend interrupted before any frame starts where it was";
    EXPECT_EQ(After(1), Vec2(2, 2)) << upperWeight;
    mAnimator->CrossFade("hipOnly", 1);
    EXPECT_EQ(After(1), Vec2(6, -1)) << upperWeight << ": a bone that the clip lacks goes back to rest";
  }
}

TEST_F(PoseTest, AnUpperLayerMovesOnlyItsMaskByItsWeight) {
  mAnimator->Play("low", 0);
  mAnimator->Play("high", 1);
  mAnimator->SetLayerWeight(0, 0);
  mAnimator->SetLayerWeight(1, 0.5f);
  // The hip keeps 2, as the mask leaves it out and the base layer's weight of 0 has no effect. The
  // arm gets 2 + (10 - 2) * 0.5 = 6.
  EXPECT_EQ(After(0), Vec2(2, 6));
}

TEST_F(PoseTest, TracksWithKeysOfTheirOwnFollowTheirOwnKeys) {
  auto clip = std::make_shared<Clip>();
  clip->name = "sway";
  clip->length = 1;
  clip->loops = true;
  clip->bones.push_back(
      {"hip", BoneTrack::Position, {{0, 0.25f, 0.5f, 0.75f, 1}, {Vec4(0), Vec4(1), Vec4(4), Vec4(2), Vec4(0)}}});
  clip->bones.push_back({"arm", BoneTrack::Position, {{0, 1}, {Vec4(3), Vec4(5)}}});
  clip->bones.push_back({"hip", BoneTrack::Scale, {{0, 0.5f, 1}, {Vec4(1), Vec4(2), Vec4(1)}, Easing::OutQuad}});
  ClipSet set;
  set.clips = {clip};
  mAnimator->SetController(AnimatorController::OfClips(set));
  mAnimator->Play("sway");
  float time = 0;
  // The steps land between different keys of the three tracks and run past the end of the clip
  // into a second round.
  for (const float step : {0.1f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}) {
    time += step;
    const Vec2 shown = After(step);
    const float clipTime = Repeat(time, 1.0f);
    EXPECT_EQ(shown, Vec2(clip->bones[0].curve.Sample(clipTime).x, clip->bones[1].curve.Sample(clipTime).x)) << time;
    EXPECT_EQ(mHip->LocalScale().x, clip->bones[2].curve.Sample(clipTime).x) << time;
  }
}

TEST_F(PoseTest, AHandReachesItsGoalWithoutStretchingTheArm) {
  const Ref<Node> hand = Node::Create("hand", mArm);
  // Both parts of the arm are 1 long, so the hand reaches 2 from the hip. The first goal is 1.3
  // away and can be met; the second is 5 away, so the arm ends straight, with the hand at 2 in
  // that direction.
  hand->SetLocalPosition({0, -1, 0});
  const Ref<Node> goal = Node::Create("goal");
  goal->SetPosition({0.3f, 0.4f, 1.2f});
  ReachFor(*hand, *goal, 1);
  EXPECT_LT(Distance(hand->Position(), goal->Position()), 1e-3);

  goal->SetPosition({0, 5, 0});
  ReachFor(*hand, *goal, 1);
  EXPECT_LT(Distance(hand->Position(), Vec3(0, 2, 0)), 1e-2);
}

}  // namespace
}  // namespace kestrow

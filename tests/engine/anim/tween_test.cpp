/*
 * Runs tweens from 0 to 10 frame by frame and reads what their callbacks leave in the fixture. The
 * setter records the latest value and the completion callback counts, so a test can tell a landing
 * from a silent end. The easing functions are sampled directly, without a tween.
 */
#include "engine/anim/tween.h"

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Start(float seconds) {
    return Tween::Value(mOwner, 0.0f, 10, seconds, [this](float value) { mValue = value; })
        .Ease(Easing::Linear)
        .OnComplete([this] { ++mCompletions; });
  }

  Ref<Node> mOwner = Node::Create("owner");
  // Lies outside 0 to 10, so it shows that the setter has not run yet.
  float mValue = -1;
  int mCompletions = 0;
};

TEST_F(TweenTest, WaitsItsDelayThenLandsExactlyAndCompletesOnce) {
  const Tween tween = Start(1).Delay(0.5f);
  // At 60 frames a second this is 0.483 s, just inside the delay; frame 60 is then half way and
  // frame 90 the end.
  RunFrames(29);
  EXPECT_EQ(mValue, -1);
  RunFrames(31);
  EXPECT_NEAR(mValue, 5, 1e-3);
  RunFrames(30);
  EXPECT_EQ(mValue, 10);
  EXPECT_FALSE(tween);
  RunFrames(5);
  EXPECT_EQ(mCompletions, 1);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrOrphaned) {
  Start(1).Kill();
  RunFrames(2);
  EXPECT_EQ(mValue, -1);
  Start(1);
  RunFrames(30);
  mOwner->DestroyNow();
  RunSeconds(1);
  EXPECT_NEAR(mValue, 5, 1e-3);
  EXPECT_EQ(mCompletions, 0);
}

TEST_F(TweenTest, ARealTimeYoyoComesBackWhileTheGameStands) {
  Time::SetScale(0);
  Start(0.5f).Loops(2, true).RealTime();
  // 0.75 s is half way through the second, backward leg.
  RunFrames(45);
  EXPECT_NEAR(mValue, 5, 1e-3);
  RunFrames(15);
  EXPECT_EQ(mValue, 0);
  EXPECT_EQ(mCompletions, 1);
}

TEST(Easing, EveryCurveRunsWithoutAJumpFromZeroToOne) {
  for (const auto& [easing, name] : EnumEntries<Easing>()) {
    // Step jumps by design, so no bound on neighbouring samples fits it.
    if (easing == Easing::Step) continue;
    for (int i = 0; i < 1000; ++i)
      EXPECT_NEAR(Ease(easing, i / 1000.0f), Ease(easing, (i + 1) / 1000.0f), 0.05) << name;
  }
}

}  // namespace
}  // namespace kestrow

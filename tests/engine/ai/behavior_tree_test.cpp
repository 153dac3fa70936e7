/*
 * Drives behaviour trees by hand and compares the order in which their actions ran. Actions append
 * letters to one trace, the clock moves only in Run, and Run hands over the trace and empties it.
 * Plant comes first, then the starting keys, then Start, which already runs the tree once.
 */
#include "engine/ai/behavior_tree.h"

#include <gtest/gtest.h>

#include "support/engine/engine_test.h"

namespace kestrow::bt {
namespace {

constexpr float kFrame = 1.0f / 60;

class BehaviorTreeTest : public EngineTest {
 protected:
  NodePtr Note(char letter) {
    return Do([this, letter] { mTrace += letter; });
  }
  // Notes its letter when it is entered and then keeps running, so a letter in the trace marks a
  // change of branch.
  NodePtr Hold(char letter) { return Sequence(Note(letter), WaitUntilStopped()); }
  NodePtr Is(const char* key, int value, NodePtr child) { return When(key, Operator::Equal, value, std::move(child)); }

  void Plant(NodePtr child) { mTree = std::make_unique<Root>(std::move(child), mClock); }
  void Set(const char* key, Blackboard::Value value) { mTree->Board().Set(key, value); }

  /// What the actions noted in that many frames, and before them.
  std::string Run(int frames) {
    // With 0 frames nothing moves, and only what Start or a write caused at once is returned.
    for (int i = 0; i < frames; ++i) mClock.Update(kFrame);
    return std::exchange(mTrace, "");
  }

  AiClock mClock;
  // Declared after the clock, so it is destroyed while the clock still exists.
  std::unique_ptr<Root> mTree;
  std::string mTrace;
};

TEST_F(BehaviorTreeTest, PlainActionsTakeOneStepAFrameWithTheServiceBeforeEach) {
  const auto step = [&](int from, char letter) {
    return Is("step", from, Sequence(Do([this, from] { Set("step", from + 1); }), Note(letter)));
  };
  Plant(Every(
      0.1f, [&] { mTrace += '.'; }, Selector(step(0, 'a'), step(1, 'b'), step(2, 'c'))));
  Set("step", 0);
  mTree->Start();
  EXPECT_EQ(Run(0), ".a");
  // After step 2 no branch matches, so the third frame shows the service alone.
  EXPECT_EQ(Run(3), ".b.c.");
}

TEST_F(BehaviorTreeTest, AHeldBranchIsServedEveryTenthOfASecond) {
  Plant(Every(
      0.1f, [&] { mTrace += '.'; }, WaitUntilStopped()));
  mTree->Start();
  // The dot is from the start: five frames are 0.083 seconds, and seven are 0.117, past the next
  // tenth.
  EXPECT_EQ(Run(5), ".");
  EXPECT_EQ(Run(2), ".");
}

TEST_F(BehaviorTreeTest, AWriteIsStoredAtOnceAndNoticedAtTheNextUpdate) {
  Plant(Selector(When("hp", Operator::Smaller, 1, Hold('d')), Is("state", 0, Hold('a')), Is("state", 1, Hold('b'))));
  Set("state", 0);
  mTree->Start();
  EXPECT_EQ(Run(2), "a") << "an unwritten key fails its condition";

  Set("state", 1);
  EXPECT_EQ(mTree->Board().Get<int>("state"), 1);
  EXPECT_EQ(Run(0), "");
  EXPECT_EQ(Run(1), "b") << "the running branch gives way to a later one";

  Set("state", 0);
  Set("state", 1);
  EXPECT_EQ(Run(2), "") << "observers judge the value at delivery";

  Set("hp", 0.0f);
  EXPECT_EQ(Run(2), "") << "a float is no int";
  Set("hp", 0);
  EXPECT_EQ(Run(1), "d") << "an earlier branch takes over";
}

TEST_F(BehaviorTreeTest, StoppedBetweenTwoRunsItStartsAgainFromTheTop) {
  Plant(Note('a'));
  mTree->Start();
  mTree->Stop();
  EXPECT_EQ(mTree->CurrentState(), State::StopRequested);
  EXPECT_EQ(Run(3), "a");
  mTree->Start();
  // One from Start and one from the frame after it.
  EXPECT_EQ(Run(1), "aa");
}

TEST_F(BehaviorTreeTest, AnActionMayStopOrRestartItsOwnTree) {
  bool restart = true;
  // The first pass stops and restarts the tree, the second only stops it. Hold('x') is never
  // reached.
  Plant(Sequence(Note('a'), Do([&] {
                   mTree->Stop();
                   if (std::exchange(restart, false)) mTree->Start();
                 }),
                 Hold('x')));
  mTree->Start();
  EXPECT_EQ(Run(4), "aa");
  EXPECT_EQ(mTree->CurrentState(), State::Inactive);
}

TEST_F(BehaviorTreeTest, TimersEndWithTheirTree) {
  Plant(Every(
      0.1f, [&] { mTrace += '.'; }, Is("state", 0, Hold('a'))));
  Set("state", 0);
  mTree->Start();
  mTree.reset();
  EXPECT_EQ(Run(20), ".a");
}

}  // namespace
}  // namespace kestrow::bt

/*
 * Starts coroutines of a Runner component on one node, advances the engine by a set number of
 * frames, and reads what the coroutines left in the component. `steps` counts how far they got,
 * `kept` records the order in which they ended, and `witness` shows through its use count whether
 * a coroutine's locals are still alive. StartRoutine runs the first step at once, so later steps
 * are counted in frames from there.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

struct Runner : Component {
  Routine WaitThenCount(Wait wait) {
    // This copy lives in the coroutine's own frame, so `witness` has a use count above 1 for as
    // long as that frame exists.
    const std::shared_ptr<int> local = witness;
    ++steps;
    co_await wait;
    ++steps;
  }
  Routine SwitchItselfOff() {
    co_await NextFrame();
    GetNode()->SetActive(false);
    // Still counted, as the step that switched the node off runs on to its next wait; the count
    // after that wait is never reached.
    ++steps;
    co_await NextFrame();
    ++steps;
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("inner");
  }
  Routine Nest(Operation load) {
    co_await load;
    co_await WaitThenCount(NextFrame());
    co_await Fail();
    steps = -1;
  }

  /// Keeps `value` in a small frame, or spread over a large one, for that many frames, and then notes what it kept.
  Routine Keep(int value, int frames) {
    const int small = value;
    for (const Wait next = NextFrame(); frames > 0; --frames) co_await next;
    kept.push_back(small);
  }
  Routine KeepLarge(int value, int frames) {
    std::array<int, 300> large{};
    large.fill(value);
    for (const Wait next = NextFrame(); frames > 0; --frames) co_await next;
    // A damaged array is noted as a negative value, which cannot match the expected list.
    kept.push_back(std::ranges::count(large, value) == std::ssize(large) ? value : -value);
  }

  int steps = 0;
  std::vector<int> kept;
  std::shared_ptr<int> witness = std::make_shared<int>();
};

struct RoutineTest : EngineTest {
  Ref<Runner> runner = Node::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, WaitsEndInTheRightFrame) {
  const std::pair<Wait, int> cases[] = {{NextFrame(), 1}, {Seconds(0), 1}, {Seconds(0.5f), 30}, {RealSeconds(1), 60}};
  for (const auto& [wait, frames] : cases) {
    runner->steps = 0;
    const RoutineHandle handle = runner->StartRoutine(runner->WaitThenCount(wait));
    RunFrames(frames - 1);
    EXPECT_EQ(runner->steps, 1);
    RunFrames();
    EXPECT_EQ(runner->steps, 2);
    EXPECT_FALSE(handle);
  }
}

TEST_F(RoutineTest, RoutinesThatEndAndBeginSideBySideKeepTheirOwnLocals) {
  std::vector<int> expected;
  for (int wave = 0; wave < 3; ++wave) {
    for (int i = 1; i <= 6; ++i) {
      const int value = wave * 10 + i;
      // Odd i waits i frames and even i waits 7 - i, so 1 and 6 end after one frame, 3 and 4 after
      // three, 2 and 5 after five.
      runner->StartRoutine(i % 2 ? runner->Keep(value, i) : runner->KeepLarge(value, 7 - i));
    }
    RunFrames(7);
  }
  for (int wave = 0; wave < 3; ++wave) {
    for (const int i : {1, 6, 3, 4, 2, 5}) expected.push_back(wave * 10 + i);
  }
  EXPECT_EQ(runner->kept, expected);
}

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
  Time::SetScale(0);
  for (const Wait wait : {NextFrame(), EndOfFrame(), RealSeconds(0.1f), Seconds(0.1f), NextFixedStep()}) {
    runner->StartRoutine(runner->WaitThenCount(wait));
  }
  RunSeconds(1);
  // All five run their first step at the start; the scaled Seconds and NextFixedStep never go on.
  EXPECT_EQ(runner->steps, 5 + 3);
}

TEST_F(RoutineTest, DeactivationEndsItForGoodAndFreesItsLocals) {
  runner->StartRoutine(runner->WaitThenCount(NextFrame()));
  runner->GetNode()->SetActive(false);
  // Only the runner's own pointer is left, before any frame has run.
  EXPECT_EQ(runner->witness.use_count(), 1);
  runner->GetNode()->SetActive(true);
  RunFrames(2);
  EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, OneStoppedByItsOwnStepGoesOnToItsNextWait) {
  runner->StartRoutine(runner->SwitchItselfOff());
  RunFrames(3);
  EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, AwaitsLoadsAndRoutinesAndPassesTheirExceptionsOn) {
  const Operation load;
  runner->StartRoutine(runner->Nest(load));
  RunFrames(5);
  EXPECT_EQ(runner->steps, 0);
  load.Finish();
  RunFrames(5);
  // Both steps come from the nested WaitThenCount; the exception from Fail then ends Nest before
  // it can set -1.
  EXPECT_EQ(runner->steps, 2);
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("inner")));
}

}  // namespace
}  // namespace kestrow

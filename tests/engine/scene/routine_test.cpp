#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace kestrow {
namespace {

struct Runner : Component {
  Routine WaitThenCount(Wait wait) {
    const std::shared_ptr<int> local = witness;
    ++steps;
    co_await wait;
    ++steps;
  }
  Routine SwitchItselfOff() {
    co_await NextFrame();
    GetNode()->SetActive(false);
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

  int steps = 0;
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

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
  Time::SetScale(0);
  for (const Wait wait : {NextFrame(), EndOfFrame(), RealSeconds(0.1f), Seconds(0.1f), NextFixedStep()}) {
    runner->StartRoutine(runner->WaitThenCount(wait));
  }
  RunSeconds(1);
  EXPECT_EQ(runner->steps, 5 + 3);
}

TEST_F(RoutineTest, DeactivationEndsItForGoodAndFreesItsLocals) {
  runner->StartRoutine(runner->WaitThenCount(NextFrame()));
  runner->GetNode()->SetActive(false);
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
  EXPECT_EQ(runner->steps, 2);
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("inner")));
}

}  // namespace
}  // namespace kestrow

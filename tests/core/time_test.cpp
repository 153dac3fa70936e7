/*
 * Exercises frame tickers, delayed calls, timers and step chains on a clock that the tests move
 * themselves. Scheduled callbacks append words to one shared list; a test then runs frames or
 * seconds and compares the whole list, so a missing, extra or misplaced call fails it. Anything
 * scheduled must be registered before the time that should trigger it is run.
 */
#include "engine/scene/time.h"
#include "core/core_test.h"
#include "core/events/event_manager.h"
#include "core/time/coroutine_util.h"
#include "core/time/exec.h"
#include "core/time/ticker.h"
#include "core/time/timeout.h"
#include "core/time/timer_manager.h"
#include "engine/scene/device/application.h"

namespace kestrow {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

class TimeTest : public CoreTest {
 protected:
  // The returned action holds a copy of the word but a bare pointer to the fixture, so it must not
  // run after the test has ended.
  Action Note(std::string word) {
    return [this, word] { mNotes.push_back(word); };
  }
  static TimerManager& Timers() { return TimerManager::Instance(); }

  std::vector<std::string> mNotes;
};

TEST_F(TimeTest, TickerChangesTakeEffectAtTheNextTick) {
  const Ticker::Tickable removed = [&](float) { mNotes.emplace_back("removed"); };
  // In the first frame this ticker ends "removed" and begins "added", yet "removed" still runs in
  // that frame and "added" waits for the next. Three frames therefore give one "removed" and two
  // "added". Returning false ends this ticker, or it would add another one in every frame.
  Ticker::TickWhile([&](float) {
    Ticker::EndTick(removed);
    Ticker::BeginTick([&](float) { mNotes.emplace_back("added"); });
    return false;
  });
  Ticker::BeginTick(removed);
  RunFrames(3);
  EXPECT_THAT(mNotes, ElementsAre("removed", "added", "added"));
}

TEST_F(TimeTest, OnlyRealTimeTimersRunWhileTheGameIsPaused) {
  // A zero delay needs no scaled time to pass, so this note appears although the scale drops to 0
  // before the first frame is run.
  Timeout::Start(0, Note("at once"));
  Timeout::Start(1, Note("timeout"));
  Timeout::Start(1, Note("stopped")).Stop();
  CoroutineUtil::StartDelayExec(1.2f, Note("delayed"));
  Timers().Register(1.4f, Note("scaled"));
  Timers().Register(1.6f, Note("real"), {.useRealTime = true});
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_THAT(mNotes, ElementsAre("at once", "real"));
  Time::SetScale(1);
  RunSeconds(5);
  // The paused timers kept their full delays: they fire in the order 1, 1.2 and 1.4 seconds once
  // the scale is back.
  EXPECT_THAT(mNotes, ElementsAre("at once", "real", "timeout", "delayed", "scaled"));
}

TEST_F(TimeTest, ALoopedTimerSkipsMissedPeriodsAndPausedTime) {
  const Timer timer = Timers().Register(1, Note("tick"), {.isLooped = true, .useRealTime = true});
  RunSeconds(2.5f);
  // Ticks came at 1 and 2 seconds. The 100 skipped seconds bring one late tick rather than a
  // hundred, and the next period counts from that tick, so about 0.5 seconds of it remain at the
  // pause. That is why 0.4 seconds after resuming add nothing and 0.2 more do.
  mEngine->SkipRealTime(100);
  RunSeconds(0.5f);
  EXPECT_THAT(mNotes, SizeIs(3));
  timer.Pause();
  RunSeconds(3);
  timer.Resume();
  RunSeconds(0.4f);
  EXPECT_THAT(mNotes, SizeIs(3));
  RunSeconds(0.2f);
  EXPECT_THAT(mNotes, SizeIs(4));
}

TEST_F(TimeTest, ClearedOrphanedAndStoppedWaitsNeverRun) {
  Timers().Register(0.1f, Note("cleared"));
  Timers().Clear();
  auto owner = std::make_unique<Tracked>();
  Timers().Register(0.1f, Note("orphan"), {.owner = owner.get()});
  owner.reset();
  CoroutineUtil::StartDelayExec(0.1f, Note("stopped"));
  CoroutineUtil::StopAllCoroutines();
  // Registered after both clearing calls, this one must run: they drop what is pending and leave
  // the manager usable.
  Timers().Register(0.1f, Note("later"));
  RunSeconds(1);
  EXPECT_THAT(mNotes, ElementsAre("later"));
}

TEST_F(TimeTest, ACompletionThatThrowsFiresOnceAndStarvesNobody) {
  Timers().Register(0.1f, [] { throw std::runtime_error("broken"); });
  Timers().Register(0.1f, Note("behind it"));
  RunSeconds(1);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  EXPECT_THAT(mNotes, ElementsAre("behind it"));
}

TEST_F(TimeTest, ReturningReportsTheSecondsAway) {
  // The result is dropped; the call makes sure that the manager exists before the application
  // leaves.
  Timers();
  for (const std::string_view name :
       {EventName::EVENT_APPLICATION_RESUME, EventName::EVENT_CHECK_POP_AD_BY_APPLICATION_RESUME}) {
    Events().Register(name, [&](double seconds) { mNotes.push_back(fmt::format("{:.0f}", seconds)); });
  }
  RunSeconds(2);
  Application::Leave();
  mEngine->SkipRealTime(40);
  Application::Return();
  // Two handlers yield three notes, so one of the events is raised twice for a single return. The
  // value is the 40 seconds away, without the 2 seconds run before leaving.
  EXPECT_THAT(mNotes, ElementsAre("40", "40", "40"));
}

TEST_F(TimeTest, AChainStopsAtAFailureAndCanRepeatThatStep) {
  bool isMended = false;
  // The result is read through the pointer when the step runs, so mending it later changes the
  // outcome of a repeat. A null pointer means that the step succeeds.
  const auto step = [&](std::string name, const bool* result) -> Exec::Step {
    return [this, name, result](Exec::Done done) {
      mNotes.push_back(name);
      done(!result || *result);
    };
  };
  const auto exec = Exec::Create();
  exec->asyncAnd({step("a", nullptr), step("b", &isMended), step("c", nullptr)},
                 [&](bool ok, int index) { mNotes.push_back(fmt::format("{} at {}", ok, index)); });
  isMended = true;
  // Together these two calls repeat "b" without going back to "a", and then carry on to "c".
  exec->again();
  exec->next();
  EXPECT_THAT(mNotes, ElementsAre("a", "b", "false at 1", "b", "c", "true at 2"));
}

TEST_F(TimeTest, ASimpleChainKeepsItselfAliveAndReportsItsProgress) {
  const SimpleExec::Step later = [](SimpleExec::Done done) { CoroutineUtil::StartDelayExec(0.1f, done); };
  // No handle is kept here, so the chain has to hold itself until its last delayed step reports.
  // The share is the finished steps over all steps: 1/2, then 2/2.
  SimpleExec::Run(
      {later, later}, [&](float share) { mNotes.push_back(fmt::format("{}", share)); }, Note("done"));
  RunSeconds(1);
  EXPECT_THAT(mNotes, ElementsAre("0.5", "1", "done"));
}

}  // namespace
}  // namespace kestrow

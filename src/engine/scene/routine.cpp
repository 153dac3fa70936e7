#include "engine/scene/routine.h"

#include <optional>

#include "engine/io/console.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace kestrow {

struct Operation::State {
  bool isDone = false;
  std::vector<Action> waiting;
};

Operation::Operation() : mState(std::make_shared<State>()) {}

Operation Operation::Finished() {
  Operation operation;
  operation.Finish();
  return operation;
}

bool Operation::IsDone() const { return mState->isDone; }

void Operation::Then(Action action) const {
  if (IsDone()) {
    action();
  } else {
    mState->waiting.push_back(std::move(action));
  }
}

void Operation::Finish() const {
  mState->isDone = true;
  for (const Action& action : std::exchange(mState->waiting, {})) Contain(action);
}

/// One started routine. It is retired when it ends or is stopped.
struct RoutineTask : Tracked {
  std::optional<Routine> root;
  /// The innermost of the routines that await each other.
  Routine::Frame current;
  Wait::Kind waitKind = Wait::Kind::Frame;
  int64_t waitFrame = 0;
  double dueTime = 0;
  std::optional<Operation> operation;
  bool isRunning = false;

  bool IsDue(RoutineScheduler::Point point) const {
    using Point = RoutineScheduler::Point;
    // Sixty sixtieths must count as a second, whichever way their sum was rounded.
    constexpr double kSlack = 1e-6;
    if (waitKind == Wait::Kind::FixedStep) return point == Point::FixedStep;
    if (waitKind == Wait::Kind::EndOfFrame) return point == Point::EndOfFrame;
    if (point != Point::Frame) return false;
    if (operation) return operation->IsDone();
    if (waitFrame == Time::Frame()) return false;
    if (waitKind == Wait::Kind::Frame) return true;
    return (waitKind == Wait::Kind::Seconds ? Time::NowPrecise() : Time::RealNowPrecise()) + kSlack >= dueTime;
  }
};

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  if (!promise.caller) return std::noop_coroutine();
  return promise.task->current = promise.caller;
}

Routine::Frame Routine::promise_type::AwaitRoutine::await_suspend(Frame frame) const noexcept {
  callee.promise().caller = frame;
  callee.promise().task = frame.promise().task;
  return frame.promise().task->current = callee;
}

void Routine::promise_type::AwaitRoutine::await_resume() const {
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->operation.reset();
  task->waitKind = wait.kind;
  task->waitFrame = Time::Frame();
  task->dueTime = (wait.kind == Wait::Kind::Seconds ? Time::NowPrecise() : Time::RealNowPrecise()) + wait.seconds;
  return {};
}

Routine::promise_type::AwaitOperation Routine::promise_type::await_transform(const Operation& operation) {
  task->waitKind = Wait::Kind::Frame;
  task->operation = operation;
  return AwaitOperation(operation.IsDone());
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  RoutineTask& task = *mTasks.emplace_back(std::make_unique<RoutineTask>());
  task.current = routine.mFrame;
  task.current.promise().task = &task;
  task.root.emplace(std::move(routine));
  const RoutineHandle handle = &task;
  std::erase(owner.mRoutines, nullptr);
  owner.mRoutines.push_back(handle);
  Resume(task);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  auto& task = static_cast<RoutineTask&>(*handle);
  task.Retire();
  if (!task.isRunning) task.root.reset();
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.isRunning = true;
  task.current.resume();
  task.isRunning = false;
  const Routine::Frame root = task.root->mFrame;
  if (root.done()) {
    task.Retire();
    if (root.promise().error) Contain([&] { std::rethrow_exception(root.promise().error); });
  }
  if (task.IsRetired()) task.root.reset();
}

void RoutineScheduler::ResumeDue(Point point) {
  for (size_t i = 0, count = mTasks.size(); i < count; ++i) {
    RoutineTask& task = *mTasks[i];
    if (!task.IsRetired() && task.IsDue(point)) Resume(task);
  }
}

void RoutineScheduler::Sweep() {
  std::erase_if(mTasks, [](const auto& task) { return task->IsRetired(); });
}

}  // namespace kestrow

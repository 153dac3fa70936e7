/*
 * Runs coroutines across frames, with one task for each started routine. `Start` runs a routine up
 * to its first wait; awaiting a wait or an operation writes into the task what it waits for, and
 * `ResumeDue` goes on with the tasks that are due. Awaiting another routine makes that one the
 * task's current frame, and its end passes control back to the caller. An ended task is only
 * retired, and stays in the list until `Sweep` frees it. Coroutine frames and tasks draw their
 * memory from the same pool.
 */
#include "engine/scene/routine.h"

#include <array>
#include <cstddef>
#include <new>
#include <optional>
#include <utility>

#include "engine/io/console.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

/// Blocks of memory by size, in steps of `kGrain`, kept as they are given back and handed out again before any is
/// allocated. Routines run on the main thread alone. Under the address sanitizer every block is its own allocation, so
/// that a use after its end is still caught.
class Recycler {
 public:
  void* Take(std::size_t size) {
    const std::size_t kind = KindOf(size);
    if (kind >= kKinds || kIsChecked) return ::operator new(size);
    Spare*& first = mSpare[kind];
    // Allocates the full size of the kind, not the size asked for, so that the block fits any
    // later request of that kind.
    if (!first) return ::operator new((kind + 1) * kGrain);
    return std::exchange(first, first->next);
  }

  void Give(void* block, std::size_t size) noexcept {
    const std::size_t kind = KindOf(size);
    if (kind >= kKinds || kIsChecked) return ::operator delete(block);
    // The link lives in the returned block itself, so giving back allocates nothing. `size` must
    // be the one passed to `Take`, or the block lands among the wrong kind.
    mSpare[kind] = new (block) Spare{mSpare[kind]};
  }

 private:
  struct Spare {
    Spare* next;
  };
  static constexpr std::size_t kGrain = 64, kKinds = 16;
#ifdef __SANITIZE_ADDRESS__
  static constexpr bool kIsChecked = true;
#else
  static constexpr bool kIsChecked = false;
#endif
  // Sizes 1 to 64 give 0 and 65 to 128 give 1; 1024 gives 15, the last kind that is kept. Size 0
  // is handled apart because `size - 1` would wrap around.
  static std::size_t KindOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

  std::array<Spare*, kKinds> mSpare{};
};

/// Never destroyed, so that its blocks stay reachable and a routine ended during the exit still has somewhere to go.
Recycler& Spares() {
  static Recycler& spares = *new Recycler;
  return spares;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return Spares().Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { Spares().Give(frame, size); }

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
  // Set before the actions run, so that a `Then` called from one of them runs at once. The list is
  // swapped out first, and a second `Finish` finds it empty.
  mState->isDone = true;
  for (const Action& action : std::exchange(mState->waiting, {})) Contain(action);
}

/// One started routine. It is retired when it ends or is stopped.
struct RoutineTask : Tracked {
  static void* operator new(std::size_t size) { return Spares().Take(size); }
  static void operator delete(void* task, std::size_t size) noexcept { Spares().Give(task, size); }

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
    // These two kinds ignore `waitFrame`, so such a wait can end in the frame that began it.
    if (waitKind == Wait::Kind::FixedStep) return point == Point::FixedStep;
    if (waitKind == Wait::Kind::EndOfFrame) return point == Point::EndOfFrame;
    if (point != Point::Frame) return false;
    // Tested ahead of the frame check: an operation that ends later in the same frame need not
    // cost another one.
    if (operation) return operation->IsDone();
    if (waitFrame == Time::Frame()) return false;
    if (waitKind == Wait::Kind::Frame) return true;
    return (waitKind == Wait::Kind::Seconds ? Time::NowPrecise() : Time::RealNowPrecise()) + kSlack >= dueTime;
  }
};

std::coroutine_handle<> Routine::promise_type::ResumeCaller::await_suspend(Frame frame) const noexcept {
  const promise_type& promise = frame.promise();
  // Without a caller this was the root, and the no-op handle returns control to `Resume`.
  // Otherwise the caller goes on directly.
  if (!promise.caller) return std::noop_coroutine();
  return promise.task->current = promise.caller;
}

Routine::Frame Routine::promise_type::AwaitRoutine::await_suspend(Frame frame) const noexcept {
  callee.promise().caller = frame;
  // The callee gets the task here, before it first runs, because its own waits are written through
  // that pointer.
  callee.promise().task = frame.promise().task;
  return frame.promise().task->current = callee;
}

void Routine::promise_type::AwaitRoutine::await_resume() const {
  // An exception that ended the callee comes out of the caller's `co_await`, where the caller may
  // catch it.
  if (callee.promise().error) std::rethrow_exception(callee.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  // An operation left over from an earlier await would be tested by `IsDue` in place of the time.
  task->operation.reset();
  task->waitKind = wait.kind;
  task->waitFrame = Time::Frame();
  task->dueTime = (wait.kind == Wait::Kind::Seconds ? Time::NowPrecise() : Time::RealNowPrecise()) + wait.seconds;
  return {};
}

Routine::promise_type::AwaitOperation Routine::promise_type::await_transform(const Operation& operation) {
  // Resets the kind as well: after a fixed-step wait, `IsDue` would otherwise answer before it
  // looked at the operation.
  task->waitKind = Wait::Kind::Frame;
  task->operation = operation;
  return AwaitOperation(operation.IsDone());
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  // Each task has its own allocation, so this reference holds even if the routine starts others
  // and the list grows.
  RoutineTask& task = *mTasks.emplace_back(std::make_unique<RoutineTask>());
  task.current = routine.mFrame;
  task.current.promise().task = &task;
  task.root.emplace(std::move(routine));
  const RoutineHandle handle = &task;
  std::erase(owner.mRoutines, nullptr);
  // Listed with its owner before the first run, since the routine may already end or be stopped
  // during it.
  owner.mRoutines.push_back(handle);
  Resume(task);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle) return;
  auto& task = static_cast<RoutineTask&>(*handle);
  task.Retire();
  // A running coroutine must not be destroyed under its own feet. When a routine stops itself,
  // `Resume` frees the frames once control is back.
  if (!task.isRunning) task.root.reset();
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.isRunning = true;
  task.current.resume();
  task.isRunning = false;
  const Routine::Frame root = task.root->mFrame;
  // Asks the root, not `current`: the end of an inner routine goes straight on into its caller and
  // does not end the task.
  if (root.done()) {
    task.Retire();
    if (root.promise().error) Contain([&] { std::rethrow_exception(root.promise().error); });
  }
  if (task.IsRetired()) task.root.reset();
}

void RoutineScheduler::ResumeDue(Point point) {
  // Goes by index with the count fixed beforehand, since a routine may start others. Those have
  // already run to their first wait and are not visited in this pass.
  for (size_t i = 0, count = mTasks.size(); i < count; ++i) {
    RoutineTask& task = *mTasks[i];
    if (!task.IsRetired() && task.IsDue(point)) Resume(task);
  }
}

void RoutineScheduler::Sweep() {
  // Shifts the list, so it must not be called from inside a routine while `ResumeDue` is counting
  // through it.
  std::erase_if(mTasks, [](const auto& task) { return task->IsRetired(); });
}

}  // namespace kestrow

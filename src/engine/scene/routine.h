#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/delegate.h"

namespace kestrow {

/// Work that ends in some later frame, such as a load. Copies share one state. A routine may `co_await` it.
class Operation {
 public:
  /// A new operation is running until `Finish` is called.
  Operation();
  static Operation Finished();

  bool IsDone() const;
  /// Runs `action` when the operation ends; at once if it has.
  void Then(Action action) const;
  void Finish() const;

 private:
  struct State;
  std::shared_ptr<State> mState;
};

/// What a routine waits for. Made by the functions below.
struct Wait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };

  Kind kind = Kind::Frame;
  float seconds = 0;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// Ends in the first later frame by which that much scaled time has passed, so even 0 yields a frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }

/// Names a started routine, so that it can be stopped. It tests false once the routine has ended.
using RoutineHandle = Ref<Tracked>;

struct RoutineTask;

/// A sequence in time, written as a coroutine and started with `Component::StartRoutine`. It may `co_await` a `Wait`,
/// an `Operation` or another `Routine`.
///
/// Take parameters by value, and never write one as a capturing lambda. GCC 12 destroys temporaries inside `co_await`
/// twice, so put no lambda or braced value there: name the wait first.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
    };
    struct AwaitOperation : std::suspend_always {
      explicit AwaitOperation(bool done) : isDone(done) {}
      bool await_ready() const noexcept { return isDone; }
      bool isDone;
    };
    struct AwaitRoutine : std::suspend_always {
      explicit AwaitRoutine(Frame frame) : callee(frame) {}
      Frame await_suspend(Frame frame) const noexcept;
      void await_resume() const;
      Frame callee;
    };

    /// A frame's memory is kept for the next routine once it ends, so that starting one allocates nothing in a battle
    /// that has run as many side by side before.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait wait);
    AwaitOperation await_transform(const Operation& operation);
    AwaitRoutine await_transform(const Routine& routine) { return AwaitRoutine(routine.mFrame); }

    RoutineTask* task = nullptr;
    Frame caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (mFrame) mFrame.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : mFrame(frame) {}

  Frame mFrame;
};

}  // namespace kestrow

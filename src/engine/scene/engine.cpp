/*
 * Owns the running world: the constructor stores the configuration and makes the basic services,
 * `Step` advances the clocks and runs the frame's work in a fixed order, and the destructor takes
 * everything down. Work, objects to be freed and service drops gather in one shared state, which
 * is emptied at the end so that another engine can start. `Contain` surrounds each posted or
 * subscribed action.
 */
#include "engine/scene/engine.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "base/random.h"
#include "engine/io/console.h"
#include "engine/io/file_system.h"
#include "engine/io/memory.h"
#include "engine/scene/device/application.h"
#include "engine/scene/device/input.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace kestrow {
namespace {

constexpr double kFrameSeconds = 1.0 / Time::kFramesPerSecond;
constexpr double kFixedSeconds = 0.02;

struct EngineState {
  bool isRunning = false;
  EngineConfig config;
  // Sized by the last phase, so a phase added after `Audio` has to take its place here.
  std::array<std::vector<Action>, static_cast<size_t>(Phase::Audio) + 1> phases;
  std::vector<Action> posted;
  std::vector<std::unique_ptr<Tracked>> buried;
  std::vector<void (*)()> serviceDrops;
};

EngineState& State() {
  static EngineState& state = *new EngineState;  // Static destructors may still ask whether an engine runs.
  return state;
}

struct SeededRandom {
  SeededRandom() { random.Seed(Engine::Config().seed); }
  Random random;
};

void Run(Phase phase) {
  const std::vector<Action>& work = State().phases[static_cast<size_t>(phase)];
  // Goes by index and runs a copy, because an action may subscribe another and so move the
  // vector's elements. One added to this phase still runs in the same pass.
  for (size_t i = 0; i < work.size(); ++i) Contain(Action(work[i]));
}

// A destructor may bury further objects; they land in the fresh list and are freed by the next
// round.
void FreeBuried() {
  while (!State().buried.empty()) std::exchange(State().buried, {});
}

}  // namespace

Engine::Engine(EngineConfig config) {
  if (State().isRunning) throw std::logic_error("an engine is already running");
  State().config = std::move(config);
  State().isRunning = true;
  GiveLargeBlocksBack();
  Time::mClocks = Time::kAtStart;
  // The first services made are the last dropped, so the others can count on these to the end.
  Application::Quitting();
  Service<World>();
  Service<RoutineScheduler>();
}

Engine::~Engine() {
  Application::BeginQuit();
  World& world = Service<World>();
  while (!world.roots.empty()) world.roots.back()->DestroyNow();
  EngineState& state = State();
  // Actions still waiting are dropped without being run.
  state.posted.clear();
  FreeBuried();
  for (auto& templates = world.templates; !templates.empty(); FreeBuried()) templates.back()->DestroyNow();
  while (!state.serviceDrops.empty()) {
    const auto drop = state.serviceDrops.back();
    // Removed before the call, so that a service first made during the drop is listed last and
    // dropped next.
    state.serviceDrops.pop_back();
    drop();
    FreeBuried();
  }
  state = {};
}

void Engine::Step() {
  using Point = RoutineScheduler::Point;
  World& world = Service<World>();
  RoutineScheduler& routines = Service<RoutineScheduler>();
  Time::Clocks& clocks = Time::mClocks;

  const float delta = Time::RealDelta() * clocks.scale;
  ++clocks.frame;
  clocks.real += kFrameSeconds;
  clocks.scaled += kFrameSeconds * clocks.scale;
  clocks.delta = delta;
  Input::BeginFrame();
  // The list is taken out first, so work posted by this work waits for the next frame.
  for (const Action& work : std::exchange(State().posted, {})) Contain(work);
  world.RunStarts();

  // Fixed hooks, physics and their routines see the fixed step as the delta; the frame's own comes
  // back after the loop.
  clocks.delta = Time::kFixedStep;
  // From zero at normal speed, the first frame reaches 0.0167 and has no step, and the second
  // reaches 0.0333 and has one; six frames make five steps. The small allowance keeps rounding
  // from delaying a step that is due exactly, as at 0.1.
  while (clocks.fixed + kFixedSeconds <= clocks.scaled + 1e-9) {
    clocks.fixed += kFixedSeconds;
    world.RunFixedHooks();
    Run(Phase::Physics);
    routines.ResumeDue(Point::FixedStep);
  }
  clocks.delta = delta;

  Run(Phase::Interface);
  world.RunFrameHooks();
  routines.ResumeDue(Point::Frame);
  Run(Phase::Navigation);
  Run(Phase::Animation);
  world.RunLateHooks();
  Run(Phase::Effects);
  world.RunDestroys();
  Run(Phase::Layout);
  Run(Phase::Audio);

  routines.ResumeDue(Point::EndOfFrame);
  // Takes what was destroyed during `Layout`, `Audio` or the end-of-frame routines, so that it
  // does not last into the next frame.
  world.RunDestroys();
  routines.Sweep();
  FreeBuried();
}

// The scaled clock stays, so the next frame has no fixed steps to catch up on.
void Engine::SkipRealTime(double seconds) { Time::mClocks.real += seconds; }

bool Engine::IsRunning() { return State().isRunning; }

const EngineConfig& Engine::Config() { return State().config; }

void Engine::Subscribe(Phase phase, Action work) {
  State().phases[static_cast<size_t>(phase)].push_back(std::move(work));
}

void Engine::Post(Action work) { State().posted.push_back(std::move(work)); }

void Engine::Bury(std::unique_ptr<Tracked> object) {
  object->Retire();
  // With no engine running there is no end of frame to wait for, and the object is freed on
  // return.
  if (IsRunning()) State().buried.push_back(std::move(object));
}

// `Service` calls this after the constructor, so a service made inside another's constructor is
// listed earlier and outlives it.
void detail::OnEngineEnd(void (*drop)()) { State().serviceDrops.push_back(drop); }

Random& SharedRandom() { return Service<SeededRandom>().random; }

FileSystem& Files() {
  static FileSystem disk;
  return State().config.files ? *State().config.files : disk;
}

double Time::WallClock() {
  const EngineConfig& config = Engine::Config();
  return config.wallClock ? config.wallClock() : config.startTime + mClocks.real;
}

int Time::ZoneOffset() { return Engine::Config().zoneOffset; }

}  // namespace kestrow

/*
 * Takes a component through its life: `Create` once, `Refresh` whenever something that decides
 * whether it is live may have changed, and `End` once. The flags are set before the hooks run, so
 * a hook may call back into these methods without running twice. Routines are handed to the
 * scheduler, and memory to the engine, which frees it later.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace kestrow {
namespace {

// Made on first use, since components register from static initializers, whose order across source
// files is not fixed. The keys are views, so a name must outlive the map, as a literal does.
std::map<std::string_view, Component::Factory>& Types() {
  static std::map<std::string_view, Component::Factory> types;
  return types;
}

Routine WaitAndRun(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

bool Component::RegisterType(std::string_view name, Factory factory) {
  if (!Types().emplace(name, factory).second) throw std::logic_error("Two components are called " + std::string(name));
  return true;
}

Component::Factory Component::FindType(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
  mIsEnabled = enabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (mIsEnding || !mNode || !mNode->IsActiveInTree()) return nullptr;
  return Service<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { Service<RoutineScheduler>().Stop(routine); }

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(mRoutines, {})) StopRoutine(routine);
}

RoutineHandle Component::After(Wait wait, Action action) { return StartRoutine(WaitAndRun(wait, std::move(action))); }

void Component::Destroy() { Service<World>().DestroyLater({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
  if (mIsEnding) return;
  End();
  if (mNode) Engine::FreeLater(mNode->Detach(*this));
}

void Component::Create() {
  if (mIsEnding || std::exchange(mIsCreated, true)) return;
  Contain([this] { OnCreate(); });
}

void Component::Refresh() {
  const auto shouldLive = [this] { return mIsEnabled && !mIsEnding && mNode && mNode->IsActiveInTree(); };
  // `OnCreate` may itself disable or destroy the component, so the condition is worked out again
  // afterwards.
  if (shouldLive()) Create();
  if (mIsLive == shouldLive()) return;
  mIsLive = !mIsLive;
  if (mIsLive) Service<World>().Enlist(*this);
  // If `OnEnable` calls `SetEnabled(false)`, the nested call finds the component live and runs
  // `OnDisable` before `OnEnable` has returned.
  Contain([this] { mIsLive ? OnEnable() : OnDisable(); });
}

void Component::End() {
  // From here on `Refresh` can only switch the component off, and `StartRoutine` refuses, even
  // from within `OnDisable` or `OnDestroy`.
  if (std::exchange(mIsEnding, true)) return;
  StopAllRoutines();
  Refresh();
  if (mIsCreated) Contain([this] { OnDestroy(); });
}

}  // namespace kestrow

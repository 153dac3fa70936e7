#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace kestrow {

class Component;

/// Runs the started routines, oldest first. Internal to the scene module.
class RoutineScheduler {
 public:
  enum class Point { FixedStep, Frame, EndOfFrame };

  RoutineScheduler();
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void ResumeDue(Point point);

  /// Frees the routines that have ended.
  void Sweep();

 private:
  static void Resume(RoutineTask& task);

  std::vector<std::unique_ptr<RoutineTask>> mTasks;
};

}  // namespace kestrow

#pragma once

#include "base/signal.h"
#include "engine/scene/node.h"

namespace kestrow {

/// A component of a pooled node. While idle, the node is inactive and has no parent.
class ReusableObj : public Component {
 public:
  /// Returns to the pool now, or after `waitTime` seconds of fixed steps, running `eachStep` on every one of them.
  void Free(float waitTime = 0, Action eachStep = {});
  void FreeObj();

  /// Called at the next free and then dropped. This is how an owner learns that a full pool took its object back.
  Signal<> OnFreeNotiry;

 protected:
  virtual void OnFree() {}

 private:
  friend class ReusePool;

  Routine FreeAfter(float waitTime, Action eachStep);

  bool mIsPooled = false;
  RoutineHandle mDelayedFree;
};

/// A pooled object that frees itself when it has been active for its life time, in game time. A subclass that
/// overrides `OnEnable`, `OnFrame` or `OnFree` calls the base.
class LifeTimeObj : public ReusableObj {
 public:
  /// Places the node below `parent` at scale 1, and sets the life time.
  void SetParam(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime);

  /// The game time of the last activation; 0 while it is not counting.
  float SpawnTime = 0;
  /// Negative: until it is freed.
  float LifeTime = 0;

 protected:
  void OnEnable() override;
  void OnFrame() override;
  void OnFree() override;

  virtual void OnLifeOver() { Free(); }
  /// Every frame, before the life time is looked at.
  virtual void OnUpdate() {}
};

}  // namespace kestrow

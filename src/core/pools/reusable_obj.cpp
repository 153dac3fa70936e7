/*
 * Gives objects back at once or after a delay, and tracks the life time of those that have one.
 * Freeing deactivates a pooled node, which is what lets its pool hand it out again.
 */
#include "core/pools/reusable_obj.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace kestrow {

void ReusableObj::Free(float waitTime, Action eachStep) {
  if (waitTime <= 0) return FreeObj();
  // A new delayed free replaces the one that is waiting.
  StopRoutine(mDelayedFree);
  mDelayedFree = StartRoutine(FreeAfter(waitTime, std::move(eachStep)));
}

Routine ReusableObj::FreeAfter(float waitTime, Action eachStep) {
  // The wait is rounded up to whole fixed steps: with a step of 0.02, a wait of 0.05 takes three.
  for (; waitTime > 0; waitTime -= Time::kFixedStep) {
    co_await NextFixedStep();
    eachStep();
  }
  FreeObj();
}

void ReusableObj::FreeObj() {
  // The callback is taken out before it runs, so it runs once even if it frees the object again.
  std::exchange(OnFreeNotiry, {})();
  OnFree();
  const Ref<Node> node = GetNode();
  if (!mIsPooled || !node) return;
  node->SetActive(false);
  // Leaving the parent keeps the copy from being destroyed along with it.
  node->SetParent(nullptr, Keep::LocalPose);
  Scenes::KeepAcrossLoads(node);
}

void LifeTimeObj::SetParam(Ref<Node> parent, Vec3 position, const Quat& rotation, float lifeTime) {
  GetNode()->SetParent(parent, Keep::LocalPose);
  GetNode()->SetLocalPose(position, rotation, kOne);
  LifeTime = lifeTime;
}

void LifeTimeObj::OnEnable() { SpawnTime = Time::Now(); }

void LifeTimeObj::OnFrame() {
  OnUpdate();
  // A negative life time has no end, and a spawn time of 0 means that the life is already over.
  if (LifeTime < 0 || SpawnTime <= 0 || Time::Now() <= SpawnTime + LifeTime) return;
  SpawnTime = 0;
  OnLifeOver();
}

void LifeTimeObj::OnFree() {
  SpawnTime = 0;
  LifeTime = 0;
}

}  // namespace kestrow

/*
 * Runs tweens from one service that advances them in the animation phase. Run stores a state there
 * and returns a handle to it, through which the chained calls set options before the first step.
 * Ending a tween just retires its state; Update erases retired ones after its loop, so a step or
 * completion may end tweens, its own included.
 */
#include "engine/anim/tween.h"

#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace kestrow {

struct Tween::State : Tracked {
  void Advance() {
    if (!owner) return Retire();
    elapsed += isRealTime ? Time::RealDelta() : Time::Delta();
    if (elapsed < 0) return;
    // Sixty sixtieths must count as a second, whichever way their sum was rounded.
    constexpr double kSlack = 1e-6;
    // A length of 0 or less finishes on the first step after the delay, even with endless loops.
    if (seconds <= 0 || (loops >= 0 && elapsed + kSlack >= double{seconds} * loops)) return Finish();
    // With 0.5 seconds a run, 0.7 elapsed is 1.4 runs: run 1 at 0.4, or at 0.6 when that run goes
    // backwards.
    const double runs = elapsed / seconds;
    Show(static_cast<int>(runs), static_cast<float>(runs - std::floor(runs)));
  }

  void Finish() {
    // Retiring comes first, so that a Complete called on the handle from within the step or
    // completion does nothing.
    Retire();
    if (!owner) return;
    // Two yoyo loops end on run 1, which goes backwards, so the last share is 0. The step may end
    // the owner, hence the second check.
    Show(loops - 1, 1);
    if (owner) onComplete();
  }

  void Show(int run, float progress) { step(kestrow::Ease(easing, isYoyo && run % 2 == 1 ? 1 - progress : progress)); }

  Owner owner;
  std::function<void(float)> step;
  Action onComplete;
  /// Below 0 during the delay.
  double elapsed = 0;
  float seconds = 0;
  int loops = 1;
  Easing easing = Easing::OutQuad;
  bool isYoyo = false;
  bool isRealTime = false;
};

struct Tween::Running : Tracked {
  Running() { Engine::Subscribe(Phase::Animation, {this, &Running::Update}); }

  void Update() {
    // Steps may add tweens, which can move the vector's storage: hence the index, and the fixed
    // count that leaves new ones for the next phase.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (!tweens[i]->IsRetired()) Contain([&] { tweens[i]->Advance(); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsRetired(); });
  }

  // Held by pointer so that states stay in place for their handles as the vector grows.
  std::vector<std::unique_ptr<State>> tweens;
};

Tween Tween::Run(Owner owner, float seconds, std::function<void(float)> step) {
  State& state = *Service<Running>().tweens.emplace_back(std::make_unique<State>());
  state.owner = owner;
  state.seconds = seconds;
  state.step = std::move(step);
  Tween tween;
  tween.mState = &state;
  return tween;
}

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
  // The start is read now, so a later Delay doesn't change it.
  return Value(node, node->Position(), to, seconds, [node](Vec3 value) { node->SetPosition(value); });
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
  return Value(node, node->LocalScale(), to, seconds, [node](Vec3 value) { node->SetLocalScale(value); });
}

Tween Tween::Rotate(Ref<Node> node, Vec3 to, float seconds) {
  return Value(node, node->LocalEuler(), to, seconds, [node](Vec3 value) { node->SetLocalEuler(value); });
}

void Tween::KillAll(Owner owner) {
  for (const auto& tween : Service<Running>().tweens) {
    if (tween->owner == owner) tween->Retire();
  }
}

Tween Tween::Ease(Easing easing) const {
  if (mState) mState->easing = easing;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Replaces the elapsed time, so on a running tween it also starts the runs over.
  if (mState) mState->elapsed = -seconds;
  return *this;
}

Tween Tween::RealTime() const {
  if (mState) mState->isRealTime = true;
  return *this;
}

Tween Tween::Loops(int count, bool yoyo) const {
  if (!mState) return *this;
  mState->loops = count;
  mState->isYoyo = yoyo;
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (mState) mState->onComplete = std::move(action);
  return *this;
}

void Tween::Kill() const {
  if (mState) mState->Retire();
}

void Tween::Complete() const {
  if (mState) mState->Finish();
}

}  // namespace kestrow

/*
 * Fires one-shot timers from a clock that the engine's navigation phase advances; each set timer
 * knows its slot in the clock's list and can cancel itself without a search.
 */
#include "engine/ai/ai_clock.h"

#include "base/random.h"
#include "engine/io/console.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

struct MainClock : AiClock {
  MainClock() {
    Engine::Subscribe(Phase::Navigation, {this, [this] { Update(Time::Delta()); }});
  }
};

}  // namespace

AiClock& AiClock::Main() { return Service<MainClock>(); }

void AiClock::Update(float deltaTime) {
  mElapsed += deltaTime;
  for (size_t slot = 0, count = mTimers.size(); slot < count; ++slot) {
    AiTimer* timer = mTimers[slot];
    if (!timer || timer->mDue > mElapsed) continue;
    // Cancelled before the call, so that the action can set its own timer again.
    timer->Cancel();
    Contain(timer->mAction);
  }
  std::erase(mTimers, nullptr);
  // Erasing the nulls shifts the others, and Cancel relies on mSlot.
  for (size_t slot = 0; slot < mTimers.size(); ++slot) mTimers[slot]->mSlot = slot;
}

void AiTimer::Set(float delay, float variance) {
  Cancel();
  if (!mClock) return;
  if (variance > 0) delay += (SharedRandom().Value() - 0.5f) * variance;
  mDue = mClock->mElapsed + delay;
  mSlot = mClock->mTimers.size();
  mIsSet = true;
  mClock->mTimers.push_back(this);
}

void AiTimer::Cancel() {
  // Nulling the slot instead of erasing it keeps the other timers' slots valid, also during the
  // loop in Update.
  if (std::exchange(mIsSet, false) && mClock) mClock->mTimers[mSlot] = nullptr;
}

}  // namespace kestrow

/*
 * Two chains that drive themselves: `next` starts a step, and the completion handed to that step
 * calls `next` again. `mCurIndex` is the step started last, -1 before the first. Steps that
 * complete at once nest their calls, so the stack grows with them.
 */
#include "core/time/exec.h"

namespace kestrow {

void Exec::asyncAnd(std::vector<Step> steps, Finish onFinish) {
  mSteps = std::move(steps);
  mOnFinish = std::move(onFinish);
  mLastResult = true;
  next();
}

void Exec::next() {
  // A step or the finish action may drop the last outside reference to the chain, or reset it.
  const auto self = shared_from_this();
  if (mLastResult && mCurIndex + 1 < std::ssize(mSteps)) {
    // Copied, because a step that calls `reset` clears `mSteps` and would destroy the function
    // while it runs.
    const Step step = mSteps.at(++mCurIndex);
    step([self](bool ok) { self->onFinishOne(ok); });
  } else if (const Finish finish = mOnFinish) {
    finish(mLastResult, mCurIndex);
  }
}

void Exec::again() {
  // After step 2 fails the index drops to 1, and `next` raises it to 2 again.
  --mCurIndex;
  mLastResult = true;
}

void Exec::reset() {
  mSteps.clear();
  mOnFinish = nullptr;
  mLastResult = false;
  mCurIndex = -1;
}

void Exec::onFinishOne(bool ok) {
  mLastResult = ok;
  next();
}

void SimpleExec::Run(std::vector<Step> steps, Progress onProgress, Done onFinish) {
  const std::shared_ptr<SimpleExec> chain(new SimpleExec);
  chain->mSteps = std::move(steps);
  chain->mOnProgress = std::move(onProgress);
  chain->mOnFinish = std::move(onFinish);
  chain->next();
}

void SimpleExec::next() {
  const auto self = shared_from_this();
  if (mCurIndex + 1 < std::ssize(mSteps)) {
    mSteps[++mCurIndex]([self] { self->OnFinishAny(); });
  } else if (mOnFinish) {
    mOnFinish();
  }
}

void SimpleExec::OnFinishAny() {
  // The first of four steps reports 0.25, the last 1.
  if (mOnProgress) mOnProgress(static_cast<float>(mCurIndex + 1) / static_cast<float>(mSteps.size()));
  next();
}

}  // namespace kestrow

/*
 * Deals one batch of tasks at a time out to the workers and the starting thread through one atomic
 * counter. `Start` publishes the batch, a free thread claims a task in `Take`, and `Run` marks it
 * with the batch's number, which `HasRun` compares with the current one; a new batch thus makes
 * the old marks stale without clearing them. `Start`, `Await` and `Finish` belong to one thread,
 * as they read the batch without a lock.
 */
#include "engine/render/worker_pool.h"

#include <algorithm>

namespace kestrow {
namespace {

/// Checks of a result before sleeping on it: a task of the gathering takes some microseconds, a sleep and a wake-up
/// about as long.
constexpr int kChecksBeforeSleep = 1000;

// Batch 3, task 5 gives 0x0000000300000005, so one compare-and-swap both checks the batch and
// claims the task.
uint64_t NextOf(uint32_t batch, uint32_t task) { return (uint64_t{batch} << 32) | task; }

}  // namespace

WorkerPool::WorkerPool(size_t workers) {
  mThreads.reserve(workers);
  for (size_t thread = 1; thread <= workers; ++thread) mThreads.emplace_back([this, thread] { Work(thread); });
}

WorkerPool::~WorkerPool() {
  Finish();
  {
    const std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  mThreads.clear();
}

uint32_t WorkerPool::Start(size_t count, Task task, void* context) {
  Finish();
  if (count > mRoom) {
    // No worker reads the marks once the last batch has run.
    mRoom = std::max(count, mRoom + mRoom / 2);
    mRanIn = std::make_unique<std::atomic<uint32_t>[]>(mRoom);
    // The last batch's number means "not run yet", as the new batch takes the next one.
    for (size_t i = 0; i < mRoom; ++i) mRanIn[i].store(mBatch.number, std::memory_order_relaxed);
  }
  {
    const std::lock_guard lock(mMutex);
    mBatch = {task, context, static_cast<uint32_t>(count), mBatch.number + 1};
    mNext.store(NextOf(mBatch.number, 0));
  }
  mAllRun = false;
  // A single task is not worth a wake-up: unless a worker still awake takes it, this thread runs
  // it in `Await` or `Finish`.
  if (count > 1) mWake.notify_all();
  return mBatch.number;
}

void WorkerPool::Await(size_t index) {
  uint32_t taken = 0;
  while (!HasRun(static_cast<uint32_t>(index)) && Take(mBatch, taken)) Run(mBatch, taken, 0);
  WaitFor(index);
}

void WorkerPool::WaitFor(size_t index) {
  const auto task = static_cast<uint32_t>(index);
  for (int check = 0; check < kChecksBeforeSleep; ++check) {
    if (HasRun(task)) return;
  }
  std::unique_lock lock(mMutex);
  mWaiting.fetch_add(1);
  mRan.wait(lock, [&] { return HasRun(task); });
  mWaiting.fetch_sub(1);
}

void WorkerPool::Finish() {
  if (mAllRun) return;
  for (uint32_t task = 0; task < mBatch.count; ++task) Await(task);
  mAllRun = true;
}

void WorkerPool::Work(size_t thread) {
  uint32_t seen = 0;
  for (;;) {
    Batch batch;
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [&] { return mStopping || mBatch.number != seen; });
      if (mStopping) return;
      batch = mBatch;
      seen = batch.number;
    }
    uint32_t taken = 0;
    while (Take(batch, taken)) Run(batch, taken, thread);
  }
}

bool WorkerPool::Take(const Batch& batch, uint32_t& index) {
  uint64_t next = mNext.load();
  for (;;) {
    // A worker holding a copy of an old batch stops here, even when the task number has started
    // again from 0.
    if (next >> 32 != batch.number || static_cast<uint32_t>(next) >= batch.count) return false;
    if (mNext.compare_exchange_weak(next, next + 1)) break;
  }
  index = static_cast<uint32_t>(next);
  return true;
}

void WorkerPool::Run(const Batch& batch, uint32_t index, size_t thread) {
  batch.task(batch.context, index, thread);
  // Sequentially consistent with the waiter's count, so that one of the two sees the other.
  mRanIn[index].store(batch.number);
  if (mWaiting.load() > 0) {
    // A waiter holds the mutex from its count until it sleeps, so the notification can't fall
    // between its last check and its sleep.
    const std::lock_guard lock(mMutex);
    mRan.notify_all();
  }
}

bool WorkerPool::HasRun(uint32_t index) const { return mRanIn[index].load() == mBatch.number; }

}  // namespace kestrow

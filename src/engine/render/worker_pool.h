#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrow {

/// A few threads that take numbered tasks in order while the thread that started them goes on with other work, and
/// helps once it needs a result. It starts no thread and allocates nothing while a batch runs, only when a batch
/// outgrows every earlier one.
class WorkerPool {
 public:
  /// Runs task `index` of the batch on thread `thread`: 0 is the one that started the batch, 1 to `Workers()` the
  /// workers, so that each may keep scratch room of its own.
  using Task = void (*)(void* context, size_t index, size_t thread);

  explicit WorkerPool(size_t workers);
  /// Waits for the batch first.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  size_t Workers() const { return mThreads.size(); }

  /// Hands out tasks 0 to `count` - 1, once the last batch has run, and gives the new batch's number. `context` must
  /// last until the batch has run.
  uint32_t Start(size_t count, Task task, void* context);
  /// The number of the last batch started.
  uint32_t Current() const { return mBatch.number; }

  /// Returns once task `index` has run, meanwhile running on this thread, as thread 0, tasks that no worker has taken.
  /// Only the thread that started the batch may call it.
  void Await(size_t index);

  /// Returns once every task of the batch has run; at once when it is known to have.
  void Finish();

 private:
  struct Batch {
    Task task = nullptr;
    void* context = nullptr;
    uint32_t count = 0;
    uint32_t number = 0;
  };

  void Work(size_t thread);
  /// Returns once task `index` has run, taking no task.
  void WaitFor(size_t index);
  /// Takes the next task of the batch, if it is still the current one and has tasks left.
  bool Take(const Batch& batch, uint32_t& index);
  void Run(const Batch& batch, uint32_t index, size_t thread);
  bool HasRun(uint32_t index) const;

  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mRan;
  bool mStopping = false;
  /// The current batch, under the mutex for the workers; the starting thread reads it freely.
  Batch mBatch;
  bool mAllRun = true;
  /// The batch's number above, and the next task to take below.
  std::atomic<uint64_t> mNext{0};
  /// For each task, the number of the batch in which it last ran.
  std::unique_ptr<std::atomic<uint32_t>[]> mRanIn;
  size_t mRoom = 0;
  std::atomic<int> mWaiting{0};
  std::vector<std::jthread> mThreads;
};

}  // namespace kestrow

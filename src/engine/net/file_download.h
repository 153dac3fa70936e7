#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace kestrow {

/// Fetches an address into a file, as one segment on a thread of its own, over checked https or from this device only.
/// It starts when it is made and stops when it is destroyed. Once the reply has begun and is known to fit, a missing
/// folder is made, and an existing file replaced by one of the whole size, which is then filled.
class FileDownload {
 public:
  enum class State { Working, Ended, EndedWithError };

  /// A file larger than `freeBytes` fails with "Disk full".
  FileDownload(std::string url, std::string path, int64_t freeBytes);

  State GetState() const { return mState; }
  /// Only after `EndedWithError`.
  const std::string& LastError() const { return mError; }
  int64_t Transferred() const { return mTransferred; }
  /// 0 until it is known.
  int64_t FileSize() const { return mFileSize; }

 private:
  void Work(std::stop_token stop, const std::string& url, const std::string& path, int64_t freeBytes);

  std::atomic<State> mState = State::Working;
  std::atomic<int64_t> mTransferred = 0;
  std::atomic<int64_t> mFileSize = 0;
  std::string mError;
  /// Last, so that it has ended before the rest goes.
  std::jthread mWorker;
};

}  // namespace kestrow

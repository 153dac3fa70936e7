#pragma once

#include <list>
#include <memory>
#include <string>

#include "core/singletons.h"

namespace kestrow {

class FileDownload;

namespace DownloadKit {

struct DownloadItem {
  bool IsError() const { return !ErrorMsg.empty(); }

  /// With its time stamp.
  std::string Url;
  std::string Path;
  /// Set when it has failed for good.
  std::string ErrorMsg = {};
  /// Restarts so far.
  int DownloadCount = 0;
};

/// Fetches files two at a time, in the order asked for, and restarts a failed one twice. Each is reported once, from
/// the frame ticker.
class Downloader : public SingleManger<Downloader> {
 public:
  using Callback = Delegate<void(const DownloadItem&)>;

  struct Progress {
    int64_t transferred = 0;
    int64_t total = 0;
  };

  Downloader();
  ~Downloader() override;

  /// Adds a time stamp to the address, so that no cache answers.
  void Download(const std::string& url, std::string path, Callback callback);
  /// For an address that is queued already, that is logged and `callback` never runs.
  void Add(DownloadItem item, Callback callback);
  /// Stops everything, with no report.
  void Clear();

  /// Of the running transfers together.
  Progress GetProgress() const;
  bool IsAllFinish() const;

 private:
  struct Job;

  void StartWaitingJobs();
  void Tick();

  /// The running ones come first.
  std::list<Job> mJobs;
};

}  // namespace DownloadKit
}  // namespace kestrow

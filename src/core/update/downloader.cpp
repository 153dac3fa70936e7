#include "core/update/downloader.h"

#include <algorithm>
#include <ranges>

#include "base/seam.h"
#include "core/log.h"
#include "core/time/ticker.h"
#include "core/update/update_platform.h"
#include "core/util/date_time_util.h"
#include "engine/net/file_download.h"

namespace kestrow::DownloadKit {
namespace {

constexpr int kMaxWorkingCount = 2;
constexpr int kTryCount = 2;

}  // namespace

struct Downloader::Job {
  void Start() {
    transfer.reset();
    transfer = std::make_unique<FileDownload>(item.Url, item.Path, Seam<UpdatePlatform>::Get().GetAvailableDiskSpace());
  }

  /// Restarts a transfer that has failed and may try again.
  bool IsOver() {
    if (!transfer || transfer->GetState() == FileDownload::State::Working) return false;
    if (transfer->GetState() == FileDownload::State::Ended) return true;
    if (item.DownloadCount < kTryCount) {
      ++item.DownloadCount;
      Start();
      return false;
    }
    item.ErrorMsg = "download error:" + transfer->LastError();
    Log::Error("[Downloader] download error. msg: {}, url: {}", item.ErrorMsg, item.Url);
    return true;
  }

  DownloadItem item;
  Callback callback;
  std::unique_ptr<FileDownload> transfer = {};
};

Downloader::Downloader() {
  Ticker::BeginTick({this, [this](float) { Tick(); }});
}

Downloader::~Downloader() = default;

void Downloader::Download(const std::string& url, std::string path, Callback callback) {
  Add({fmt::format("{}?t={}", url, DateTimeUtil::GetDeviceDateTime().Ticks()), std::move(path)}, std::move(callback));
}

void Downloader::Add(DownloadItem item, Callback callback) {
  if (std::ranges::any_of(mJobs, [&](const Job& job) { return job.item.Url == item.Url; })) {
    Log::Error("[Downloader] Add. duplicate url = {}", item.Url);
    callback = {};
  }
  mJobs.push_back({std::move(item), std::move(callback)});
  StartWaitingJobs();
}

void Downloader::Clear() { mJobs.clear(); }

bool Downloader::IsAllFinish() const { return mJobs.empty(); }

void Downloader::StartWaitingJobs() {
  for (Job& job : mJobs | std::views::take(kMaxWorkingCount)) {
    if (!job.transfer) job.Start();
  }
}

void Downloader::Tick() {
  std::list<Job> over;
  for (auto job = mJobs.begin(); job != mJobs.end();) {
    const auto current = job++;
    if (current->IsOver()) over.splice(over.end(), mJobs, current);
  }
  StartWaitingJobs();
  for (const Job& job : over) job.callback(job.item);
}

Downloader::Progress Downloader::GetProgress() const {
  Progress progress;
  for (const Job& job : mJobs) {
    if (!job.transfer) break;
    progress.transferred += job.transfer->Transferred();
    progress.total += job.transfer->FileSize();
  }
  return progress;
}

}  // namespace kestrow::DownloadKit

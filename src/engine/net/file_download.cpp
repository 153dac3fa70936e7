#include "engine/net/file_download.h"

#include <filesystem>
#include <fstream>

#include "engine/net/transfer.h"

namespace kestrow {
namespace {

constexpr char kCannotWrite[] = "The file can't be written";

}  // namespace

FileDownload::FileDownload(std::string url, std::string path, int64_t freeBytes) {
  Transfer::Prepare();
  mWorker = std::jthread(std::bind_front(&FileDownload::Work, this), std::move(url), std::move(path), freeBytes);
}

void FileDownload::Work(std::stop_token stop, const std::string& url, const std::string& path, int64_t freeBytes) {
  std::error_code shownByOpening;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByOpening);
  std::ofstream file(path, std::ios::binary);

  const auto receive = [&](std::string_view piece, int64_t size) {
    const int64_t transferred = mTransferred + std::ssize(piece);
    if (std::max(size, transferred) > freeBytes) throw std::runtime_error("Disk full");
    if (!file.write(piece.data(), std::ssize(piece))) throw std::runtime_error(kCannotWrite);
    mFileSize = std::max<int64_t>(size, 0);
    mTransferred = transferred;
  };
  std::optional<std::string> error = Transfer{{.url = url, .isSecureOnly = true}, std::nullopt, receive}.Perform(stop);
  file.close();
  if (!error && !file) error = kCannotWrite;
  mError = error.value_or("");
  mState = error ? State::EndedWithError : State::Ended;
}

}  // namespace kestrow

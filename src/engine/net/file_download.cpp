/*
 * Streams a reply to disk on a worker thread while other threads read the progress from atomics.
 * The constructor starts `Work`, whose `receive` runs inside `Transfer::Perform` for each piece:
 * it checks the space, makes the file on the first piece, and writes. `mState` is set last, after
 * `mError`, so a reader who sees the end state may read the error.
 */
#include "engine/net/file_download.h"

#include <filesystem>
#include <fstream>

#include "engine/net/transfer.h"

namespace kestrow {
namespace {

constexpr char kCannotWrite[] = "The file can't be written";

/// Replaces the file by one of that size. Whatever goes wrong shows when it is written to.
std::ofstream MakeFile(const std::filesystem::path& path, int64_t size) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  // Opening has just cut the file to nothing, so its size can only be set afterwards.
  std::filesystem::resize_file(path, static_cast<uintmax_t>(size), ignored);
  return file;
}

}  // namespace

FileDownload::FileDownload(std::string url, std::string path, int64_t freeBytes) {
  Transfer::Prepare();
  mWorker = std::jthread(std::bind_front(&FileDownload::Work, this), std::move(url), std::move(path), freeBytes);
}

void FileDownload::Work(std::stop_token stop, const std::string& url, const std::string& path, int64_t freeBytes) {
  std::optional<std::ofstream> file;
  const auto receive = [&](std::string_view piece, int64_t size) {
    const int64_t transferred = mTransferred + std::ssize(piece);
    // The size is -1 when unknown, so the bytes received count too: with 100 free, the piece that
    // reaches 101 fails.
    if (std::max(size, transferred) > freeBytes) throw std::runtime_error("Disk full");
    mFileSize = std::max<int64_t>(size, 0);
    if (!file) file = MakeFile(path, mFileSize);
    if (!file->write(piece.data(), std::ssize(piece))) throw std::runtime_error(kCannotWrite);
    mTransferred = transferred;
  };
  std::optional<std::string> error = Transfer{{.url = url, .isSecureOnly = true}, std::nullopt, receive}.Perform(stop);
  // An empty reply has brought no piece.
  if (!error && !file) file = MakeFile(path, 0);
  if (file) file->close();
  // Closing flushes the buffer, so a last failed write shows only here.
  if (!error && !*file) error = kCannotWrite;
  mError = error.value_or("");
  mState = error ? State::EndedWithError : State::Ended;
}

}  // namespace kestrow

/*
 * Reads, writes and lists files through POSIX calls and std::filesystem, turning failures into
 * return values. WriteWhole is built from the smaller overridable steps Create, Append, Sync,
 * Close, Rename and SyncFolder, and their order is what protects the old file.
 */
#include "engine/io/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace kestrow {

namespace fs = std::filesystem;

FileContent FileSystem::Read(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return {errno == ENOENT ? FileContent::Status::Missing : FileContent::Status::Unreadable, {}};
  FileContent content{FileContent::Status::Ok, {}};
  // Room for the whole file at once: a string that doubles as it grows holds up to twice a large file (the music)
  // for a moment, and the peak is what stays resident.
  struct stat facts {};
  // The size is just a hint for the reservation; the loop below reads until the end, whatever the
  // file's length turns out to be.
  if (::fstat(file, &facts) == 0 && facts.st_size > 0) content.bytes.reserve(static_cast<size_t>(facts.st_size));
  char block[1 << 16];
  // Zero means the end of the file and leaves the loop. A negative count enters it: an interrupted
  // read is tried again, and another error discards what was read so far.
  while (const ssize_t count = ::read(file, block, sizeof block)) {
    if (count > 0) {
      content.bytes.append(block, static_cast<size_t>(count));
    } else if (errno != EINTR) {
      content = {FileContent::Status::Unreadable, {}};
      break;
    }
  }
  ::close(file);
  return content;
}

bool FileSystem::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool FileSystem::WriteWhole(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // The temporary file sits in the target's own folder, since a rename can't cross file systems.
  // For "saves/a.json" it is "saves/.a.json.tmp".
  const std::string temporary = folder / ("." + target.filename().string() + ".tmp");
  const int file = Create(temporary);
  if (file < 0) return false;
  const bool written = Append(file, bytes) && Sync(file);
  // Close comes first in the condition so that the descriptor is released even when writing
  // failed. The data is synced before the rename; otherwise a crash could leave the new name on
  // incomplete content. If syncing the folder fails, the answer is false although the new file is
  // already in place.
  if (Close(file) && written && Rename(temporary, path)) return SyncFolder(folder);
  Remove(temporary);
  return false;
}

bool FileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool FileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return !error;
}

std::vector<std::string> FileSystem::List(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  // An error ends the walk, and the files found up to then are still returned.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) files.push_back(entry->path().lexically_relative(folder));
  }
  std::ranges::sort(files);
  return files;
}

int64_t FileSystem::FreeBytes(const std::string& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  return error ? 0 : static_cast<int64_t>(space.available);
}

int FileSystem::Create(const std::string& path) {
  ::unlink(path.c_str());  // A leftover would keep its old mode.
  // O_EXCL makes the call fail if something has appeared at this path since the unlink.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
}

bool FileSystem::Append(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(file, bytes.data(), bytes.size());
    if (count > 0) {
      // A write may take fewer bytes than it was given; the loop goes on with the rest.
      bytes.remove_prefix(static_cast<size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

bool FileSystem::Sync(int file) { return ::fsync(file) == 0; }

bool FileSystem::Close(int file) { return ::close(file) == 0; }

bool FileSystem::SyncFolder(const std::string& folder) {
  const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0) return false;
  const bool synced = ::fsync(file) == 0;
  ::close(file);
  return synced;
}

}  // namespace kestrow

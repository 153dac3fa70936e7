#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kestrow {

struct FileContent {
  enum class Status { Ok, Missing, Unreadable };

  Status status = Status::Missing;
  std::string bytes;

  explicit operator bool() const { return status == Status::Ok; }
};

/// The one door to the disk. Nothing throws: failures are answered. Tests derive from it to fail single steps.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual FileContent Read(const std::string& path);
  virtual bool Exists(const std::string& path);

  /// Replaces the file so that a crash or a failure at any moment leaves the whole old or the whole new one: writes a
  /// temporary file of mode 0600, syncs it, renames it and syncs the folder.
  bool WriteWhole(const std::string& path, std::string_view bytes);

  /// True also when there was no such file.
  virtual bool Remove(const std::string& path);
  /// Replaces `to` if it exists.
  virtual bool Rename(const std::string& from, const std::string& to);

  /// Makes the missing parents too.
  virtual bool MakeFolder(const std::string& path);
  /// The files at any depth below a folder, relative to it and sorted.
  virtual std::vector<std::string> List(const std::string& folder);
  virtual int64_t FreeBytes(const std::string& folder);

 protected:
  /// Answers a descriptor, or a negative number.
  virtual int Create(const std::string& path);
  virtual bool Append(int file, std::string_view bytes);
  virtual bool Sync(int file);
  virtual bool Close(int file);
  virtual bool SyncFolder(const std::string& folder);
};

/// The running engine's file system; the real disk when no engine runs.
FileSystem& Files();

}  // namespace kestrow

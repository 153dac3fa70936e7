#pragma once

#include <string>

namespace kestrow {

/// Makes the data folder and keeps other copies of the game out of it. The system lets go when the process ends,
/// however it ends.
class DataFolderLock {
 public:
  /// Throws, with a line for the player, when the folder can't be written or is in use.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int mFile = -1;
};

}  // namespace kestrow

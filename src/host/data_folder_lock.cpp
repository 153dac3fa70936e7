#include "host/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/io/file_system.h"

namespace kestrow {

DataFolderLock::DataFolderLock(const std::string& folder) {
  if (Files().MakeFolder(folder) && ::access(folder.c_str(), W_OK) == 0) {
    mFile = ::open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }
  if (mFile < 0) throw std::runtime_error("the data folder " + folder + " can't be written");
  if (::flock(mFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(mFile);
    throw std::runtime_error("another copy of the game is using the data folder " + folder);
  }
}

DataFolderLock::~DataFolderLock() { ::close(mFile); }

}  // namespace kestrow

/*
 * Finds the program's content folder from the location of its executable, and makes temporary
 * folders that delete themselves.
 */
#include "engine/io/folders.h"

#include <cstdlib>
#include <filesystem>

namespace kestrow {

namespace fs = std::filesystem;

std::string FindContentFolder() {
  std::error_code error;
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  // For "/opt/bin/game" this tries "/opt/bin/data", then "/opt/share/kestrow".
  for (const fs::path& candidate : {home / "data", home.parent_path() / "share" / "kestrow"}) {
    if (fs::is_directory(candidate, error)) return candidate;
  }
  return {};
}

TemporaryFolder::TemporaryFolder() : mPath(fs::temp_directory_path() / "kestrow-XXXXXX") {
  // mkdtemp replaces the six X's in place, so mPath then holds the real name.
  if (!::mkdtemp(mPath.data())) throw std::runtime_error("can't make the folder " + mPath);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(mPath, ignored);
}

}  // namespace kestrow

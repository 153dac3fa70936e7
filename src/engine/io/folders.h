#pragma once

#include <string>

namespace kestrow {

/// The packaged content of the running program: "data" beside it, or "share/kestrow" of its install prefix. Empty when
/// there is neither.
std::string FindContentFolder();

/// A new, empty folder that is removed with all that is in it when this object dies.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return mPath; }

 private:
  std::string mPath;
};

}  // namespace kestrow

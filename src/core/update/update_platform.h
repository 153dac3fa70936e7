#pragma once

#include <cstdint>
#include <string>

namespace kestrow {

/// What the self-update needs of the device.
class UpdatePlatform {
 public:
  virtual ~UpdatePlatform() = default;

  /// In bytes, for the app's data folder.
  virtual int64_t GetAvailableDiskSpace() = 0;
  virtual void OpenBrowser(const std::string& url) = 0;
  virtual void InstallApk(const std::string& path) = 0;
};

}  // namespace kestrow

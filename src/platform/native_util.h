#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrow {

class DateTime;

/// Device services. All but the device id, the data folder and the system version need `Init` first.
struct NativeUtil {
  static void Init();

  /// The guest account's credential: never log it.
  static std::string GetDeviceId();
  /// The folder of the save files.
  static std::filesystem::path GetDataPath();
  static std::string GetVersion();
  static std::string GetiOSSystemVersion();
  static std::int64_t GetAvailableDiskSpace();

  /// Schedules a local notification, in place of any earlier one of that id. `when` is the time on the device's clock.
  static void AddNotify(int id, const std::string& title, const std::string& content, const DateTime& when);
  static void RemoveNotify(int id);
  static void ClearNotify();

  /// Hands the back key over.
  static void Escape();
  /// No edition that we ship has a review prompt.
  static void ShowStoreReview() {}
  /// Opens a web or app-store address. Any other is refused with a warning and false.
  static bool OpenBrowser(const std::string& url);
  /// Installs a package from the update folder. Any other path is refused with a warning and false.
  static bool InstallApk(const std::filesystem::path& path);
};

struct Vibrator {
  static void Vibrate(std::int64_t milliseconds);
};

}  // namespace kestrow

/*
 * Passes device requests on to the native side through the shared bridge, after `Init` has
 * constructed the two native classes that they address. The device id and the version are kept
 * once they have been answered, so later calls stay on this side. Web addresses and package paths
 * are checked here first, and a refused one does not reach the bridge.
 */
#include "platform/native_util.h"

#include <algorithm>
#include <array>

#include "base/date.h"
#include "base/rounding.h"
#include "base/text/text.h"
#include "core/log.h"
#include "engine/scene/device/application.h"
#include "platform/native/native_bridge.h"

namespace kestrow {
namespace {

// Answers kept for the life of the process. An empty string means not answered yet, so an empty
// answer is asked for again.
struct DeviceFacts : SingleManger<DeviceFacts> {
  std::string deviceId;
  std::string version;
};

NativeBridge& Bridge() { return NativeBridge::Instance(); }

bool IsBrowserAddress(const std::string& url) {
  constexpr std::array<std::string_view, 4> kSchemes = {"http://", "https://", "market://", "itms-apps://"};
  const std::string lower = ToLower(url);
  return std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Both paths are resolved first, so ".." and links are gone before the comparison. The file must
// lie directly in the folder, not in a subfolder, and a path that cannot be resolved counts as
// outside.
bool IsInUpdateFolder(const std::filesystem::path& path) {
  std::error_code fileError;
  std::error_code folderError;
  const auto file = std::filesystem::weakly_canonical(path, fileError);
  const auto folder = std::filesystem::weakly_canonical(NativeUtil::GetDataPath() / "install", folderError);
  return !fileError && !folderError && file.parent_path() == folder;
}

}  // namespace

void NativeUtil::Init() {
  Bridge().Construct(NativeClass::Util);
  Bridge().Construct(NativeClass::Vibrator);
}

std::string NativeUtil::GetDeviceId() {
  std::string& id = DeviceFacts::Instance().deviceId;
  if (id.empty() && Bridge().Side()) id = Bridge().Side()->DeviceId();
  return id;
}

std::filesystem::path NativeUtil::GetDataPath() { return Application::DataFolder(); }

std::string NativeUtil::GetVersion() {
  std::string& version = DeviceFacts::Instance().version;
  if (version.empty()) version = Bridge().Ask<std::string>(NativeClass::Util, "GetVersion");
  return version;
}

std::string NativeUtil::GetiOSSystemVersion() { return Bridge().Side() ? Bridge().Side()->IosSystemVersion() : ""; }

std::int64_t NativeUtil::GetAvailableDiskSpace() {
  return Bridge().Ask<std::int64_t>(NativeClass::Util, "GetAvailableDiskSpace", {GetDataPath().string()});
}

void NativeUtil::AddNotify(int id, const std::string& title, const std::string& content, const DateTime& when) {
  // The native side takes whole milliseconds: 12.3456 seconds become 12345.6 and are sent as
  // 12346.
  const auto milliseconds = SaturateCast<std::int64_t>(RoundHalfEven(when.UnixSeconds() * 1000));
  Bridge().Call(NativeClass::Util, "AddNotify", {std::int64_t{id}, title, content, milliseconds});
}

void NativeUtil::RemoveNotify(int id) { Bridge().Call(NativeClass::Util, "RemoveNotify", {std::int64_t{id}}); }

void NativeUtil::ClearNotify() { Bridge().Call(NativeClass::Util, "ClearNotify"); }

void NativeUtil::Escape() { Bridge().Call(NativeClass::Util, "Escape"); }

bool NativeUtil::OpenBrowser(const std::string& url) {
  if (!IsBrowserAddress(url)) {
    Log::Warning("Refused to open an address that is neither a web page nor a store page");
    return false;
  }
  Bridge().Call(NativeClass::Util, "OpenBrowser", {url});
  // True means that the request was handed over; the native side's answer is not read.
  return true;
}

bool NativeUtil::InstallApk(const std::filesystem::path& path) {
  if (!IsInUpdateFolder(path)) {
    Log::Warning("Refused to install a package from outside the update folder");
    return false;
  }
  Bridge().Call(NativeClass::Util, "InstallApk", {path.string()});
  return true;
}

void Vibrator::Vibrate(std::int64_t milliseconds) { Bridge().Call(NativeClass::Vibrator, "vibrate", {milliseconds}); }

}  // namespace kestrow

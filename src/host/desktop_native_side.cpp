#include "host/desktop_native_side.h"

#include <algorithm>
#include <utility>

#include "base/date.h"
#include "base/digest.h"
#include "base/random.h"
#include "core/config/client_config.h"
#include "core/log.h"
#include "data/save/storage_util.h"
#include "engine/io/file_system.h"
#include "engine/scene/time.h"

namespace kestrow {
namespace {

constexpr double kAdSeconds = 1;
constexpr size_t kDeviceIdBytes = 16;
constexpr char kDeviceFile[] = "device";

const std::string& TextAt(const std::vector<NativeValue>& args, size_t index) {
  return std::get<std::string>(args.at(index));
}

std::int64_t NumberAt(const std::vector<NativeValue>& args, size_t index) {
  return std::get<std::int64_t>(args.at(index));
}

/// Every SDK call carries its key last.
const std::string& KeyOf(const std::vector<NativeValue>& args) { return TextAt(args, args.size() - 1); }

}  // namespace

NativeValue DesktopNativeSide::Call(std::string_view className, std::string_view method,
                                    std::vector<NativeValue> args) {
  if (className == NativeClass::Ad) return CallAdNetwork(method, args);
  if (className == NativeClass::Util) return CallUtility(method, args);

  if (className == NativeClass::Account && method == "Login") {
    Post({KeyOf(args) + "AccountListener", "OnLoginSuccess", DeviceId()});
  } else if (className == NativeClass::Store && method == "UserAgree") {
    if (!std::exchange(mIsStoreReady, true)) Post({"MIListener", "OnSDKInitSuccess", ""});
  } else if (className == NativeClass::Vibrator) {
    Log::Debug("[desktop] would vibrate for {} ms", NumberAt(args, 0));
  }
  return {};
}

NativeValue DesktopNativeSide::CallAdNetwork(std::string_view method, const std::vector<NativeValue>& args) {
  if (method == "IsAvailble") return true;
  const std::string listener = KeyOf(args) + "Listener";
  if (method == "Load") Post({listener, "OnLoadFinish", TextAt(args, 0)});
  if (method == "Play") {
    Post({listener, "OnShow", TextAt(args, 0)});
    Post({listener, "OnClose", TextAt(args, 0)}, kAdSeconds);
  }
  return {};
}

NativeValue DesktopNativeSide::CallUtility(std::string_view method, const std::vector<NativeValue>& args) {
  if (method == "GetVersion") return ClientConfig::ShowVersion;
  if (method == "GetAvailableDiskSpace") return Files().FreeBytes(TextAt(args, 0));
  if (method == "AddNotify") {
    const DateTime when = DateTime::FromUnixSeconds(static_cast<double>(NumberAt(args, 3)) / 1000);
    Log::Debug("[desktop] would notify at {}: {}", when.ToString(), TextAt(args, 1));
  }
  if (method == "OpenBrowser") Log::Info("[desktop] would open {}", TextAt(args, 0));
  if (method == "InstallApk") Log::Info("[desktop] would install {}", TextAt(args, 0));
  return {};
}

void DesktopNativeSide::Post(NativeMessage message, double delay) {
  mPending.push_back({Time::RealNowPrecise() + delay, std::move(message)});
}

std::vector<NativeMessage> DesktopNativeSide::TakeMessages() {
  const auto due =
      std::ranges::stable_partition(mPending, [](const Pending& p) { return p.dueTime >= Time::RealNowPrecise(); });
  std::vector<NativeMessage> messages;
  for (Pending& pending : due) messages.push_back(std::move(pending.message));
  mPending.erase(due.begin(), due.end());
  return messages;
}

std::string DesktopNativeSide::DeviceId() {
  std::string id = StorageUtil::Load(kDeviceFile).value_or("");
  if (id.empty()) {
    id = mNewDeviceId.value_or(ToHex(SecureRandomBytes(kDeviceIdBytes)));
    StorageUtil::Save(kDeviceFile, id);
  }
  return id;
}

}  // namespace kestrow

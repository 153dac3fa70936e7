#pragma once

#include <optional>

#include "platform/native/native_side.h"

namespace kestrow {

/// Stands in for the phone on a desktop, and answers as a phone would, always in a later frame. It reaches no service:
/// every sign-in succeeds, every ad loads and closes a second after it was shown, and notifications, vibration, browser
/// pages and package installs are only logged. Its device id is random and kept in the data folder.
class DesktopNativeSide : public NativeSide {
 public:
  /// A run that has to be repeatable names the id that a new data folder gets.
  explicit DesktopNativeSide(std::optional<std::string> newDeviceId = {}) : mNewDeviceId(std::move(newDeviceId)) {}

  void Construct(std::string_view) override {}
  NativeValue Call(std::string_view className, std::string_view method, std::vector<NativeValue> args) override;
  std::vector<NativeMessage> TakeMessages() override;
  std::string DeviceId() override;

 private:
  struct Pending {
    double dueTime;
    NativeMessage message;
  };

  NativeValue CallAdNetwork(std::string_view method, const std::vector<NativeValue>& args);
  NativeValue CallUtility(std::string_view method, const std::vector<NativeValue>& args);
  void Post(NativeMessage message, double delay = 0);

  std::optional<std::string> mNewDeviceId;
  std::vector<Pending> mPending;
  bool mIsStoreReady = false;
};

}  // namespace kestrow

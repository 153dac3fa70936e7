#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestrow {

/// The classes of the native side that the game calls.
namespace NativeClass {
inline constexpr std::string_view Ad = "com.corvane.vastrel.sdk.ad.AdProxy";
inline constexpr std::string_view Account = "com.corvane.vastrel.sdk.account.AccountProxy";
inline constexpr std::string_view Statistics = "com.corvane.vastrel.sdk.statistics.StatisticsProxy";
inline constexpr std::string_view Store = "com.corvane.vastrel.sdk.mi.MICaller";
inline constexpr std::string_view Util = "com.corvane.vastrel.tools.NativeUtil";
/// The system's vibration service.
inline constexpr std::string_view Vibrator = "vibrator";
}  // namespace NativeClass

using NativeValue = std::variant<std::monostate, bool, std::int64_t, std::string>;

/// An answer of the native side, addressed to a listener by its name.
struct NativeMessage {
  std::string listener;
  std::string name;
  std::string text;
};

/// The one door to the phone: its SDKs and its device services. The desktop and the tests bring stand-ins.
class NativeSide {
 public:
  virtual ~NativeSide() = default;

  virtual void Construct(std::string_view className) = 0;
  virtual NativeValue Call(std::string_view className, std::string_view method, std::vector<NativeValue> args) = 0;
  /// Hands over the messages that have arrived since the last call. Asked once a frame, also while the game is paused.
  virtual std::vector<NativeMessage> TakeMessages() = 0;

  /// Identifies the device, and with it the guest account: a credential, never to be logged.
  virtual std::string DeviceId() = 0;
  /// Empty on anything but iOS.
  virtual std::string IosSystemVersion() { return {}; }
};

}  // namespace kestrow

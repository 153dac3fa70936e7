#pragma once

#include <string>
#include <string_view>

#include "core/analytics/event_param.h"

namespace kestrow {

enum class EVideoType;

/// What analytics needs of the platform.
class AnalyticsPlatform {
 public:
  virtual ~AnalyticsPlatform() = default;
  /// Makes the native object that all back ends share, in place of any earlier one.
  virtual void CreateProxy() = 0;
  virtual void CallProxy(std::string_view method, std::string key, std::string eventName, std::string json) = 0;
  virtual std::string DescribePlacement(EVideoType type) const = 0;
};

/// One analytics back end. It swallows its events until it is initialised; they are not queued.
class Statistics {
 public:
  explicit Statistics(std::string_view key) : Key(key) {}
  /// The back end of that key, made on first request.
  static Statistics& Instance(std::string_view key);

  void Init();
  bool IsEnable() const { return mIsEnabled; }
  void LogEvent(std::string_view eventName, const EventParam& param) const { Send("LogEvent", eventName, param); }
  void CustomEvent(std::string_view eventName, const EventParam& param) const { Send("CustomEvent", eventName, param); }

  const std::string Key;

 private:
  void Send(std::string_view method, std::string_view eventName, const EventParam& param) const;

  bool mIsEnabled = false;
};

/// The back end of the event catalogue.
struct VrelGStatistics {
  static constexpr std::string_view kKey = "VrelG";

  static void Send(std::string_view eventName, const EventParam& param = {});
  static void Cunstom(std::string_view eventName, const EventParam& param);
  static void SetUserUniqueId(std::string_view uniqueId);
  static void SetLevel(int level);
};

/// The back end that tracks conversions.
struct GDTStatistics {
  static constexpr std::string_view kKey = "GDTACTION";

  static void Send(std::string_view eventName, const EventParam& param = {});
  static void SetUserUniqueId(std::string_view uniqueId);
  static void TriggerRegister();
  static void TriggerLogin();
  static void TriggerCreateRole(std::string_view roleId);
  static void TriggerUpdateLevel(int level);
};

/// Back ends that no channel ships: they take the same calls as the others and report nothing.
struct VrelStatistics {
  static void TriggerSetUniqueId(std::string_view) {}
  static void TriggerRegister() {}
  static void TriggerLogin() {}
  static void TriggerCreateRole(std::string_view) {}
  static void TriggerUpdateLevel(int) {}
};

struct TDManager {
  static void Init() {}
};

}  // namespace kestrow
